// ItemNamePropagation: carries the typed or missing item names into the captions of the main
// window.
#pragma once

#include <QString>

namespace zlatkor {

class ItemNameTargets;

// Numbers: 1..12 a database, 0 the group name, 101 the button name; any other number
// changes nothing. The "01" variants act on group 2, the others on group 1.
class ItemNamePropagation {
public:
    explicit ItemNamePropagation(ItemNameTargets& targets) : m_targets(targets) {}

    // Puts the placeholder into the menu title (0), the button (101) or the menu entry (1..12).
    void JPNeni(int n) { neni(1, n); }
    void JPNeni01(int n) { neni(2, n); }
    // Puts the placeholder of database n into its chart and print entries.
    void JPNeniG(int n) { neniG(1, n); }
    void JPNeniG01(int n) { neniG(2, n); }
    // Puts `text` (the edit of database n) into its chart and print entries.
    void JPproG(int n, const QString& text) { proG(1, n, text); }
    void JPproG01(int n, const QString& text) { proG(2, n, text); }

    // Group 1 or 2 by number, for code that serves both groups.
    void neni(int group, int n);
    void neniG(int group, int n);
    void proG(int group, int n, const QString& text);

    // Reactions to a changed edit; group 0 (a table of neither group) changes nothing.
    void databaseNameChanged(int group, int n, const QString& text);
    void groupNameChanged(int group, const QString& text);
    void buttonNameChanged(int group, const QString& text);

private:
    ItemNameTargets& m_targets;
};

} // namespace zlatkor

// ItemNameTargets: the captions that show the names of the record databases (menus, buttons).
#pragma once

#include <QString>

namespace zlatkor {

// Implemented by the main window's menus. Group is 1 or 2, n is 1..12.
class ItemNameTargets {
public:
    virtual ~ItemNameTargets() = default;

    // Title of the group's database menu and of the group's print submenu.
    virtual void setGroupTitle(int group, const QString& text) = 0;
    // Caption of the group's large button ("Skupina dat. 1" / "Skupina dat. 2").
    virtual void setGroupButtonCaption(int group, const QString& text) = 0;
    // Entry that opens database n in the group's main menu.
    virtual void setDatabaseEntry(int group, int n, const QString& text) = 0;
    virtual QString databaseEntry(int group, int n) const = 0;
    // Entries of database n in the four chart submenus and in the print submenu.
    virtual void setChartAndPrintEntries(int group, int n, const QString& text) = 0;
};

} // namespace zlatkor

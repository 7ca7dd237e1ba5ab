// ChartMenu: the chart window's pop-up menu, also opened by the menu button of its bar.
#pragma once

#include <QMenu>

namespace zlatkor {

class ChartMenu : public QMenu {
    Q_OBJECT
public:
    enum Entry {
        Close,        // "Zavřít Graf", the default entry
        Back,         // "Zpět do grafu"
        Export,       // "Exportovat do BMP"
        Copy,         // "Kopírovat do schránky"
        Print,        // "Tisk..."
        StandardSize, // "Standardní velikost grafu"
        FullScreen,   // "Zobrazit přes celou obrazovku"
        Monochrome,   // "Zobrazit Monochromaticky"
        HideBar,      // "Skrýt panel tlačítek"
        Special,      // "Speciální funkce"
        Balance,      // "Zobrazit zůstatek"
        EntryCount
    };

    explicit ChartMenu(QWidget* parent = nullptr);

    QAction* entry(Entry which) const { return m_entries[which]; }
    // The three toggles. The menu shows check marks only while at least one of them is on.
    void setToggles(bool fullScreen, bool monochrome, bool barHidden);
    bool toggle(Entry which) const;
    // "Speciální funkce" with the separator before it; "Zobrazit zůstatek".
    void setSpecialShown(bool shown);
    void setBalanceShown(bool shown);

signals:
    void triggered(zlatkor::ChartMenu::Entry which);

private:
    QAction* add(Entry which, const QString& caption, const QString& name);

    QAction* m_entries[EntryCount] = {};
    QAction* m_specialSeparator = nullptr;
    bool m_on[EntryCount] = {};
};

} // namespace zlatkor

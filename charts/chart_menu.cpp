/*
 * Builds the chart's pop-up menu and reports each chosen entry through one signal that carries its
 * Entry value. The constructor creates the entries through add, which also files them in
 * m_entries, where the later setters find them. The menu does not act on a choice or change its
 * toggles itself: its owner passes the new state to setToggles.
 */
#include "charts/chart_menu.h"

#include "charts/chart_icons.h"

namespace zlatkor {

ChartMenu::ChartMenu(QWidget* parent) : QMenu(parent) {
    setObjectName(QStringLiteral("PopupMenu1"));
    QAction* close = add(Close, QStringLiteral("Zavřít Graf"), QStringLiteral("ZavritGraf1"));
    QFont bold = close->font();
    bold.setBold(true);
    close->setFont(bold);
    close->setIcon(chartIcon(ChartIcon::Close));
    add(Back, QStringLiteral("Zpět do grafu"), QStringLiteral("ZpetDoGrafu1"));
    addSeparator();
    add(Export, QStringLiteral("Exportovat do BMP"), QStringLiteral("Export1"))
        ->setIcon(chartIcon(ChartIcon::Save));
    add(Copy, QStringLiteral("Kopírovat do schránky"), QStringLiteral("Kopirovat1"))
        ->setIcon(chartIcon(ChartIcon::Copy));
    add(Print, QStringLiteral("Tisk..."), QStringLiteral("Tisk1"))
        ->setIcon(chartIcon(ChartIcon::Print));
    addSeparator();
    add(StandardSize, QStringLiteral("Standardní velikost grafu"), QStringLiteral("Standard1"))
        ->setIcon(chartIcon(ChartIcon::StandardSize));
    add(FullScreen, QStringLiteral("Zobrazit přes celou obrazovku"),
        QStringLiteral("CelaObrazovka1"));
    add(Monochrome, QStringLiteral("Zobrazit Monochromaticky"), QStringLiteral("Monochromaticky1"));
    add(HideBar, QStringLiteral("Skrýt panel tlačítek"), QStringLiteral("SkrytPanel1"));
    m_specialSeparator = addSeparator();
    add(Special, QStringLiteral("Speciální funkce"), QStringLiteral("SpecFun1"))
        ->setIcon(chartIcon(ChartIcon::Special));
    add(Balance, QStringLiteral("Zobrazit zůstatek"), QStringLiteral("Zustatek1"));
    setDefaultAction(close);
    // This and setBalanceShown follow the add calls because they use the pointers stored in
    // m_entries.
    setToggles(false, false, false);
    setBalanceShown(false);
}

QAction* ChartMenu::add(Entry which, const QString& caption, const QString& name) {
    QAction* action = addAction(caption);
    action->setObjectName(name);
    connect(action, &QAction::triggered, this, [this, which] { emit triggered(which); });
    m_entries[which] = action;
    return action;
}

void ChartMenu::setToggles(bool fullScreen, bool monochrome, bool barHidden) {
    m_on[FullScreen] = fullScreen;
    m_on[Monochrome] = monochrome;
    m_on[HideBar] = barHidden;
    // With only Monochrome on, all three entries become checkable and that one is ticked; with all
    // off, none is checkable, so no empty check boxes show.
    const bool marks = fullScreen || monochrome || barHidden;
    for (Entry which : {FullScreen, Monochrome, HideBar}) {
        QAction* action = m_entries[which];
        // Keeps the action's own signals, such as toggled, from firing while its mark is set by
        // code.
        const QSignalBlocker quiet(action);
        action->setCheckable(marks);
        action->setChecked(marks && m_on[which]);
    }
}

bool ChartMenu::toggle(Entry which) const {
    // Read from m_on and not from the action, since a click on a checkable entry flips its mark
    // before setToggles is called.
    return m_on[which];
}

void ChartMenu::setSpecialShown(bool shown) {
    // The separator goes with the entry, so that no stray line is left when it is hidden.
    m_specialSeparator->setVisible(shown);
    m_entries[Special]->setVisible(shown);
}

void ChartMenu::setBalanceShown(bool shown) {
    m_entries[Balance]->setVisible(shown);
}

} // namespace zlatkor

#include "shell/main_menus.h"

#include "settings/program_settings.h"
#include "shell/menu_icons.h"
#include "widgets/hint_text.h"

#include <QAction>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace zlatkor {

namespace {

const QString dropDownSuffix = QStringLiteral("Nab");
const QString traySuffix = QStringLiteral("Tray");

QString groupMenuName(int group) {
    return QStringLiteral("MenuSkupina%1").arg(group);
}

QString printGroupMenuName(int group) {
    return QStringLiteral("MenuTiskSkupina%1").arg(group);
}

QString chartEntryName(const ChartKind& kind, const QString& stem, const QString& suffix) {
    return QStringLiteral("Graf") + kind.stem + stem + suffix;
}

} // namespace

MainMenus::MainMenus(QMainWindow* window, const ProgramSettings& settings)
    : QObject(window), m_window(window), m_settings(settings) {
    buildMenuBar();
    buildContextMenu();
    buildDropDowns();
    buildTrayMenu();
}

MainMenus::~MainMenus() = default;

QMenu* MainMenus::chartDropDown(int databaseKind) const {
    switch (databaseKind) {
    case DatabaseKind::Month:
        return monthChartDropDown();
    case DatabaseKind::Group1:
    case DatabaseKind::Group2:
        return groupChartDropDown(databaseKind);
    default:
        return nullptr;
    }
}

QAction* MainMenus::action(const QString& name) const {
    return m_actions.value(name);
}

QMenu* MainMenus::menu(const QString& name) const {
    return m_menus.value(name);
}

QMenu* MainMenus::contextMenu() const {
    return menu(QStringLiteral("PopupMenu1"));
}
QMenu* MainMenus::monthDropDown() const {
    return menu(QStringLiteral("MesicNab"));
}
QMenu* MainMenus::monthChartDropDown() const {
    return menu(QStringLiteral("MesicGrafNab"));
}
QMenu* MainMenus::groupDropDown(int group) const {
    return menu(QStringLiteral("Skupina%1Nab").arg(group));
}
QMenu* MainMenus::groupChartDropDown(int group) const {
    return menu(QStringLiteral("Skupina%1GrafNab").arg(group));
}
QMenu* MainMenus::trayMenu() const {
    return menu(QStringLiteral("TrayMenu"));
}
QMenu* MainMenus::previousYearMenu() const {
    return menu(QStringLiteral("MenuStaraDatabaze"));
}

// --- building -------------------------------------------------------------------------------

QAction* MainMenus::addEntry(QMenu* menu, const QString& name, const QString& caption,
                             const QString& hint, MenuPicture picture, CommandMaker make) {
    QAction* a = menu->addAction(caption);
    a->setObjectName(name);
    a->setStatusTip(longHint(hint));
    a->setToolTip(shortHint(hint).isEmpty() ? caption : shortHint(hint));
    if (picture != MenuPicture::None) {
        a->setIcon(menuIcon(picture));
        a->setIconVisibleInMenu(true);
    }
    connect(a, &QAction::triggered, this, [this, make] { emit commandTriggered(make()); });
    Q_ASSERT(!m_actions.contains(name));
    m_actions.insert(name, a);
    return a;
}

QAction* MainMenus::addFixedEntry(QMenu* menu, const MenuEntry& entry) {
    if (entry.name.isEmpty())
        return menu->addSeparator();
    const Command command = entry.command;
    QAction* a = addEntry(menu, entry.name, entry.caption, entry.hint, entry.picture,
                          [command] { return command; });
    giveShortcut(a, entry.shortcut);
    return a;
}

void MainMenus::addFixedEntries(QMenu* menu, const std::vector<MenuEntry>& entries) {
    for (const MenuEntry& entry : entries)
        addFixedEntry(menu, entry);
}

// A shortcut works while the main window is active, also when its menu is hidden.
void MainMenus::giveShortcut(QAction* action, const QString& keys) {
    if (keys.isEmpty())
        return;
    action->setShortcut(QKeySequence(keys, QKeySequence::PortableText));
    action->setShortcutContext(Qt::WindowShortcut);
    m_window->addAction(action);
}

QMenu* MainMenus::addSubmenu(QMenu* parent, const QString& name, const QString& title,
                             const QString& hint, MenuPicture picture) {
    QMenu* sub = parent->addMenu(title);
    sub->setObjectName(name);
    sub->menuAction()->setStatusTip(longHint(hint));
    if (picture != MenuPicture::None) {
        sub->setIcon(menuIcon(picture));
        sub->menuAction()->setIconVisibleInMenu(true);
    }
    m_menus.insert(name, sub);
    return sub;
}

QMenu* MainMenus::newPopup(const QString& name) {
    auto* popup = new QMenu(m_window);
    popup->setObjectName(name);
    m_menus.insert(name, popup);
    return popup;
}

void MainMenus::buildMenuBar() {
    QMenuBar* bar = m_window->menuBar();
    for (const TopMenu& top : topMenus()) {
        QMenu* m = bar->addMenu(top.title);
        m->setObjectName(top.name);
        m->menuAction()->setStatusTip(top.hint);
        m_menus.insert(top.name, m);
    }
    addFixedEntries(menu(QStringLiteral("MenuX")), exitMenuEntries());
    buildMonthMenu(menu(QStringLiteral("MenuDatabaze")));
    buildGroupMenu(menu(groupMenuName(1)), 1);
    buildGroupMenu(menu(groupMenuName(2)), 2);
    addFixedEntries(menu(QStringLiteral("MenuSpotreba")), consumptionEntries());
    addFixedEntries(menu(QStringLiteral("MenuTelefon")), phoneMenuEntries());
    addFixedEntries(menu(QStringLiteral("MenuAdresy")), addressMenuEntries());
    addFixedEntries(menu(QStringLiteral("MenuKalendar")), calendarMenuEntries());
    buildPrintMenu(menu(QStringLiteral("MenuTisk")));
    buildPreviousYearMenu(menu(QStringLiteral("MenuStaraDatabaze")));
    buildSettingsMenu(menu(QStringLiteral("MenuNastaveni")));
    addFixedEntries(menu(QStringLiteral("MenuInformace")), infoMenuEntries());
    setPreviousYearMenuVisible(false);
}

void MainMenus::addMonthEntries(QMenu* menu, const QString& suffix, MenuPicture picture) {
    for (int m = 1; m <= 12; ++m)
        addEntry(menu, monthStem(m) + suffix, monthDropDownCaption(m), monthHint(m), picture,
                 [m] { return monthCommand(m); });
}

void MainMenus::buildMonthMenu(QMenu* menu) {
    for (int m = 1; m <= 12; ++m) {
        QAction* a = addEntry(menu, monthStem(m) + QStringLiteral("1"), monthEntryCaption(m),
                              monthHint(m), MenuPicture::Month, [m] { return monthCommand(m); });
        giveShortcut(a, monthShortcut(m));
    }
    menu->addSeparator();
    QMenu* charts = addSubmenu(menu, QStringLiteral("MenuGrafy"), QStringLiteral("&Grafy Databáze"),
                               QStringLiteral("Grafy databáze"), MenuPicture::Charts);
    addMonthCharts(charts, QStringLiteral("MenuGrafy"), QString(), false);
    menu->addSeparator();
    addEntry(menu, QStringLiteral("ImportVypisu"), QStringLiteral("Import výpisu z banky..."),
             QStringLiteral("Import výpisu z banky|Načte výpis z banky do měsíčních databází"),
             MenuPicture::None, [] { return plainCommand(CommandKind::ImportStatement); });
}

void MainMenus::addMonthCharts(QMenu* menu, const QString& name, const QString& suffix,
                               bool dropDown) {
    const std::vector<ChartKind>& kinds = chartKinds();
    for (int k = 0; k < int(kinds.size()); ++k) {
        const ChartKind& kind = kinds[k];
        QMenu* sub = addSubmenu(menu, name + kind.stem, kind.submenu, kind.hint, kind.picture);
        for (int m = 1; m <= 12; ++m) {
            const QString chartKind = kind.kind;
            addEntry(sub, chartEntryName(kind, monthStem(m), suffix), monthDropDownCaption(m),
                     kind.hint, kind.picture,
                     [m, chartKind] { return monthChartCommand(m, chartKind); });
        }
        sub->addSeparator();
        const QString yearKind = kind.yearKind;
        addEntry(sub, chartEntryName(kind, QStringLiteral("Rocni"), suffix),
                 yearChartCaption(k, dropDown), QStringLiteral("Roční graf|Graf celého roku"),
                 MenuPicture::YearChart, [yearKind] { return yearChartCommand(yearKind); });
    }
}

void MainMenus::buildGroupMenu(QMenu* menu, int group) {
    for (int n = 1; n <= 12; ++n) {
        QAction* a = addEntry(menu, recordStem(group, n), designRecordCaption(n), recordHint(n),
                              MenuPicture::RecordDatabase, [this, group, n] {
                                  return recordCommand(group, n, databaseEntry(group, n));
                              });
        giveShortcut(a, recordShortcut(group, n));
    }
    menu->addSeparator();
    const QString name = QStringLiteral("MenuGrafySkupina%1").arg(group);
    QMenu* charts = addSubmenu(menu, name, QStringLiteral("&Grafy databáze"),
                               QStringLiteral("Grafy databáze"), MenuPicture::Charts);
    addRecordCharts(charts, group, name, QString());
}

void MainMenus::addRecordEntries(QMenu* menu, int group, const QString& suffix,
                                 MenuPicture picture) {
    for (int n = 1; n <= 12; ++n)
        addEntry(menu, recordStem(group, n) + suffix, designRecordCaption(n), recordHint(n),
                 picture,
                 [this, group, n] { return recordCommand(group, n, databaseEntry(group, n)); });
}

void MainMenus::addRecordCharts(QMenu* menu, int group, const QString& name,
                                const QString& suffix) {
    for (const ChartKind& kind : chartKinds()) {
        QMenu* sub = addSubmenu(menu, name + kind.stem, kind.submenu, kind.hint, kind.picture);
        for (int n = 1; n <= 12; ++n) {
            const QString chartKind = kind.kind;
            addEntry(sub, chartEntryName(kind, recordStem(group, n), suffix),
                     designRecordCaption(n), kind.hint, kind.picture, [this, group, n, chartKind] {
                         return recordChartCommand(group, n, chartKind, databaseEntry(group, n));
                     });
        }
    }
}

void MainMenus::buildPrintMenu(QMenu* menu) {
    const QString printHint = QStringLiteral("Tisk|Vytiskne obsah databáze");
    QMenu* months = addSubmenu(menu, QStringLiteral("MenuTiskDatabaze"), QStringLiteral("Databáze"),
                               QStringLiteral("Tisk měsíčních databází"), MenuPicture::Month);
    for (int m = 1; m <= 12; ++m)
        addEntry(months, QStringLiteral("Tisk") + monthStem(m), monthDropDownCaption(m), printHint,
                 MenuPicture::Print, [m] { return monthPrintCommand(m); });
    for (int group = 1; group <= 2; ++group) {
        QMenu* sub = addSubmenu(menu, printGroupMenuName(group), groupTitle(group),
                                QStringLiteral("Tisk uživatelských databází"), MenuPicture::Folder);
        for (int n = 1; n <= 12; ++n) {
            const QString name = QStringLiteral("Tisk") + recordStem(group, n);
            addEntry(
                sub, name, designRecordCaption(n), printHint, MenuPicture::Print,
                [this, group, n, name] { return recordPrintCommand(group, n, actionText(name)); });
        }
    }
}

void MainMenus::buildPreviousYearMenu(QMenu* menu) {
    QMenu* months =
        addSubmenu(menu, QStringLiteral("MenuStaraDatabazeMesice"), QStringLiteral("Da&tabáze"),
                   QStringLiteral("Loňské měsíční databáze"), MenuPicture::Month);
    for (int m = 1; m <= 12; ++m)
        addEntry(months, QStringLiteral("Stary") + monthStem(m), monthDropDownCaption(m),
                 previousYearMonthHint(m), MenuPicture::Month,
                 [m] { return previousYearMonthCommand(m); });
    for (int group = 1; group <= 2; ++group) {
        QMenu* sub =
            addSubmenu(menu, QStringLiteral("MenuStaraSkupina%1").arg(group), groupTitle(group),
                       QStringLiteral("Loňská uživatelská databáze"), MenuPicture::Folder);
        for (int n = 1; n <= 12; ++n)
            addEntry(sub, QStringLiteral("Stary") + recordStem(group, n), designRecordCaption(n),
                     previousYearRecordHint(n), MenuPicture::RecordDatabase, [this, group, n] {
                         return previousYearRecordCommand(group, n, previousYearEntry(group, n));
                     });
    }
    QMenu* consumption =
        addSubmenu(menu, QStringLiteral("MenuStaraSpotreba"), QStringLiteral("Evidence &spotřeby"),
                   QStringLiteral("Evidence spotřeby loňského roku"), MenuPicture::Consumption);
    addFixedEntries(consumption, previousYearConsumptionEntries());
}

void MainMenus::buildSettingsMenu(QMenu* menu) {
    addFixedEntries(menu, settingsEntriesBefore());
    QMenu* background =
        addSubmenu(menu, QStringLiteral("MenuPozadi"), QStringLiteral("Nastav obrázk&ové pozadí"),
                   QStringLiteral("Pozadí|Nastavení obrázkového pozadí hlavního okna"),
                   MenuPicture::Background);
    addFixedEntries(background, backgroundEntries());
    QMenu* backup =
        addSubmenu(menu, QStringLiteral("MenuZalohovani"), QStringLiteral("Zálohová&ní"),
                   QStringLiteral("Zálohování databází"), MenuPicture::Backup);
    addFixedEntries(backup, backupEntries());
}

void MainMenus::buildContextMenu() {
    QMenu* popup = newPopup(QStringLiteral("PopupMenu1"));
    addFixedEntries(popup, contextMenuEntries());
    // "Konec programu" repeats the Alt+X of "&Konec": it answers only inside the open menu.
    QAction* exit = action(QStringLiteral("KonecProgramu1"));
    m_window->removeAction(exit);
    exit->setShortcutContext(Qt::WidgetShortcut);
    QAction* move = action(QStringLiteral("Manipulace1"));
    move->setCheckable(true);
    disconnect(move, &QAction::triggered, this, nullptr);
    connect(move, &QAction::triggered, this, [this](bool checked) {
        Command c = plainCommand(CommandKind::MoveMode);
        c.checked = checked;
        emit commandTriggered(c);
    });
}

void MainMenus::buildDropDowns() {
    addMonthEntries(newPopup(QStringLiteral("MesicNab")), dropDownSuffix,
                    stripPicture(PictureStrip::Ico, IcoMonth));
    addMonthCharts(newPopup(QStringLiteral("MesicGrafNab")), QStringLiteral("MesicGrafNab"),
                   dropDownSuffix, true);
    for (int group = 1; group <= 2; ++group) {
        QMenu* records = newPopup(QStringLiteral("Skupina%1Nab").arg(group));
        addRecordEntries(records, group, dropDownSuffix,
                         stripPicture(PictureStrip::Ico, IcoRecordDatabase));
        connect(records, &QMenu::aboutToShow, this, [this, group] { refreshGroupDropDown(group); });
        const QString chartName = QStringLiteral("Skupina%1GrafNab").arg(group);
        QMenu* charts = newPopup(chartName);
        addRecordCharts(charts, group, chartName, dropDownSuffix);
        connect(charts, &QMenu::aboutToShow, this,
                [this, group] { refreshGroupChartDropDown(group); });
    }
}

void MainMenus::buildTrayMenu() {
    QMenu* tray = newPopup(QStringLiteral("TrayMenu"));
    const MenuPicture folder = stripPicture(PictureStrip::Ico, IcoFolder);
    addEntry(tray, QStringLiteral("Zobrazeni1"), QStringLiteral("Zobrazení"),
             QStringLiteral("Zobrazí hlavní okno programu"),
             stripPicture(PictureStrip::Ico, IcoShowWindow),
             [] { return plainCommand(CommandKind::RestoreFromTray); });
    setRestoreEntryVisible(false);
    tray->addSeparator();
    QMenu* months = addSubmenu(tray, QStringLiteral("TrayDatabaze"), QStringLiteral("Databáze"),
                               QStringLiteral("Měsíční databáze"), folder);
    addMonthEntries(months, traySuffix, stripPicture(PictureStrip::Ico, IcoMonth));
    for (int group = 1; group <= 2; ++group) {
        QMenu* sub =
            addSubmenu(tray, QStringLiteral("TraySkupina%1").arg(group), trayGroupTitle(group),
                       QStringLiteral("Uživatelská databáze"), folder);
        addRecordEntries(sub, group, traySuffix,
                         stripPicture(PictureStrip::Ico, IcoRecordDatabase));
    }
    tray->addSeparator();
    addEntry(tray, QStringLiteral("KonecTray"), QStringLiteral("Konec"),
             QStringLiteral("Konec|Zavře tento program"), stripPicture(PictureStrip::Ico, IcoExit),
             [] { return plainCommand(CommandKind::CloseProgram); });
    connect(tray, &QMenu::aboutToShow, this, &MainMenus::refreshTrayMenu);
}

// --- refresh before showing -----------------------------------------------------------------

void MainMenus::refreshGroupDropDown(int group) {
    for (int n = 1; n <= 12; ++n)
        setActionText(recordStem(group, n) + dropDownSuffix, databaseEntry(group, n));
}

void MainMenus::refreshGroupChartDropDown(int group) {
    for (const ChartKind& kind : chartKinds())
        for (int n = 1; n <= 12; ++n)
            setActionText(chartEntryName(kind, recordStem(group, n), dropDownSuffix),
                          databaseEntry(group, n));
}

void MainMenus::refreshTrayMenu() {
    const IniEntry settings = m_settings.section();
    menu(QStringLiteral("TrayDatabaze"))
        ->menuAction()
        ->setVisible(settings.readBool(QStringLiteral("DatabazeMesic")));
    const QString keys[2] = {QStringLiteral("DatabazeUzv"), QStringLiteral("DatabazeUzv2")};
    for (int group = 1; group <= 2; ++group) {
        QMenu* sub = menu(QStringLiteral("TraySkupina%1").arg(group));
        sub->menuAction()->setVisible(settings.readBool(keys[group - 1]));
        sub->setTitle(menu(groupMenuName(group))->title());
        for (int n = 1; n <= 12; ++n)
            setActionText(recordStem(group, n) + traySuffix, databaseEntry(group, n));
    }
}

// --- captions and visibility ----------------------------------------------------------------

void MainMenus::setActionText(const QString& name, const QString& text) {
    if (QAction* a = action(name))
        a->setText(text);
}

QString MainMenus::actionText(const QString& name) const {
    const QAction* a = action(name);
    return a ? a->text() : QString();
}

void MainMenus::setMenuVisible(const QString& name, bool visible) {
    if (QMenu* m = menu(name))
        m->menuAction()->setVisible(visible);
}

void MainMenus::setActionVisible(const QString& name, bool visible) {
    if (QAction* a = action(name))
        a->setVisible(visible);
}

void MainMenus::setMonthMenuVisible(bool visible) {
    setMenuVisible(QStringLiteral("MenuDatabaze"), visible);
}
void MainMenus::setGroupMenuVisible(int group, bool visible) {
    setMenuVisible(groupMenuName(group), visible);
}
void MainMenus::setConsumptionMenuVisible(bool visible) {
    setMenuVisible(QStringLiteral("MenuSpotreba"), visible);
}
void MainMenus::setWaterEntryVisible(bool visible) {
    setActionVisible(QStringLiteral("Voda1"), visible);
}
void MainMenus::setElectricityEntryVisible(bool visible) {
    setActionVisible(QStringLiteral("Elektrina1"), visible);
}
void MainMenus::setGasEntryVisible(bool visible) {
    setActionVisible(QStringLiteral("Plyn1"), visible);
}
void MainMenus::setExitMenuVisible(bool visible) {
    setMenuVisible(QStringLiteral("MenuX"), visible);
}
void MainMenus::setPreviousYearMenuVisible(bool visible) {
    setMenuVisible(QStringLiteral("MenuStaraDatabaze"), visible);
}
void MainMenus::setRestoreEntryVisible(bool visible) {
    setActionVisible(QStringLiteral("Zobrazeni1"), visible);
}
void MainMenus::setMoveModeChecked(bool checked) {
    action(QStringLiteral("Manipulace1"))->setChecked(checked);
}

void MainMenus::setPreviousYearGroupTitle(int group, const QString& text) {
    if (QMenu* m = menu(QStringLiteral("MenuStaraSkupina%1").arg(group)))
        m->setTitle(text);
}

void MainMenus::setPreviousYearEntry(int group, int n, const QString& text) {
    setActionText(QStringLiteral("Stary") + recordStem(group, n), text);
}

QString MainMenus::previousYearEntry(int group, int n) const {
    return actionText(QStringLiteral("Stary") + recordStem(group, n));
}

void MainMenus::setGroupTitle(int group, const QString& text) {
    if (QMenu* m = menu(groupMenuName(group)))
        m->setTitle(text);
    if (QMenu* m = menu(printGroupMenuName(group)))
        m->setTitle(text);
}

QString MainMenus::currentGroupTitle(int group) const {
    const QMenu* m = menu(groupMenuName(group));
    return m ? m->title() : QString();
}

void MainMenus::setGroupButtonCaption(int group, const QString& text) {
    emit groupButtonCaptionChanged(group, text);
}

void MainMenus::setDatabaseEntry(int group, int n, const QString& text) {
    setActionText(recordStem(group, n), text);
}

QString MainMenus::databaseEntry(int group, int n) const {
    return actionText(recordStem(group, n));
}

void MainMenus::setChartAndPrintEntries(int group, int n, const QString& text) {
    for (const ChartKind& kind : chartKinds())
        setActionText(chartEntryName(kind, recordStem(group, n), QString()), text);
    setActionText(QStringLiteral("Tisk") + recordStem(group, n), text);
}

} // namespace zlatkor

// MainMenus: the whole menu tree of the main window, its commands, shortcuts and captions.
#include "settings/ini_entry.h"
#include "settings/program_settings.h"
#include "shell/main_menus.h"
#include "tests/support/temp_program_folder.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <memory>

using namespace zlatkor;

Q_DECLARE_METATYPE(zlatkor::Command)

namespace {

const char* const monthNames[12] = {"Leden",    "Únor",  "Březen", "Duben", "Květen",   "Červen",
                                    "Červenec", "Srpen", "Září",   "Říjen", "Listopad", "Prosinec"};
const char* const genitives[12] = {"Ledna",    "Února", "Března", "Dubna", "Května",    "Června",
                                   "Července", "Srpna", "Září",   "Října", "Listopadu", "Prosince"};
const char* const monthFiles[12] = {"Leden.db",  "Unor.db",   "Brezen.db",   "Duben.db",
                                    "Kveten.db", "Cerven.db", "Cervenec.db", "Srpen.db",
                                    "Zari.db",   "Rijen.db",  "Listopad.db", "Prosinec.db"};
const char* const monthStems[12] = {"Leden",    "Unor",  "Brezen", "Duben", "Kveten",   "Cerven",
                                    "Cervenec", "Srpen", "Zari",   "Rijen", "Listopad", "Prosinec"};
const char* const chartStems[4] = {"Krivka", "Sloupec", "Sloupec3D", "Kolac"};
const char* const chartSubmenus[4] = {"Křivkové grafy", "Sloupcové grafy", "Sloupcové 3D grafy",
                                      "Koláčové grafy"};
const char* const chartHints[4] = {"Křivkový graf databáze", "Sloupcový graf databáze",
                                   "Sloupcový 3D graf databáze", "Koláčový graf databáze"};
const char* const chartKindsOf[4] = {"Krivkovy", "", "Sl3D", "KOLAC"};
const char* const yearKinds[4] = {"RKrivkovy", "RSloupcovy", "RSloupcovy3D", "RKOLAC"};

QString u(const char* text) {
    return QString::fromUtf8(text);
}

// One rendered menu row: "caption | shortcut | status tip", "---" or "> title | | tip".
QString row(const QString& caption, const QString& shortcut = QString(),
            const QString& hint = QString()) {
    return caption + " | " + shortcut + " | " + hint;
}

QString sub(const QString& title, const QString& hint) {
    return "> " + row(title, QString(), hint);
}

const QString sep = QStringLiteral("---");

QStringList render(const QMenu* menu) {
    QStringList rows;
    for (const QAction* a : menu->actions()) {
        if (a->isSeparator())
            rows << sep;
        else if (a->menu())
            rows << sub(a->text(), a->statusTip());
        else
            rows << row(a->text(), a->shortcut().toString(QKeySequence::PortableText),
                        a->statusTip());
    }
    return rows;
}

QString placeholder(int n) {
    return QStringLiteral("%1. -------------------").arg(n);
}

QStringList monthRows(const QString& hintPrefix, bool numbered, bool shortcuts) {
    QStringList rows;
    for (int m = 1; m <= 12; ++m) {
        const QString caption = numbered ? QStringLiteral("%1. %2").arg(m).arg(u(monthNames[m - 1]))
                                         : u(monthNames[m - 1]);
        const QString hint = hintPrefix.isEmpty()
                                 ? u("Obsahuje záznamy měsíce ") + u(genitives[m - 1])
                                 : hintPrefix + u(monthNames[m - 1]);
        rows << row(caption, shortcuts ? QStringLiteral("F%1").arg(m) : QString(), hint);
    }
    return rows;
}

QStringList monthChartRows(int kind, const QString& yearCaption) {
    QStringList rows;
    for (int m = 1; m <= 12; ++m)
        rows << row(QStringLiteral("%1. %2").arg(m).arg(u(monthNames[m - 1])), QString(),
                    u(chartHints[kind]));
    rows << sep << row(yearCaption, QString(), u("Graf celého roku"));
    return rows;
}

QStringList recordRows(const QString& shortcutPrefix, const QString& hint) {
    QStringList rows;
    for (int n = 1; n <= 12; ++n)
        rows << row(placeholder(n),
                    shortcutPrefix.isEmpty() ? QString() : shortcutPrefix + QString::number(n),
                    hint.contains("%1") ? hint.arg(n) : hint);
    return rows;
}

QStringList chartSubmenuRows() {
    QStringList rows;
    for (int k = 0; k < 4; ++k)
        rows << sub(u(chartSubmenus[k]), u(chartHints[k]));
    return rows;
}

Command openTable(int kind, const QString& table, const QString& caption) {
    Command c;
    c.kind = CommandKind::OpenTable;
    c.databaseKind = kind;
    c.table = table;
    c.caption = caption;
    return c;
}

} // namespace

class TestMainMenus : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void topLevelMenus();
    void tree_data();
    void tree();
    void commands_data();
    void commands();
    void printAndChartsTakeCurrentNames();
    void everyEntryHasACommand();
    void shortcutsHaveOneOwner();
    void keysReachTheirCommands_data();
    void keysReachTheirCommands();
    void keysWorkWithTheirMenuHidden();
    void contextMenuExitAnswersOnlyInsideTheMenu();
    void moveModeCarriesItsState();
    void itemNamesReachAllSixPlaces();
    void groupButtonCaptionIsForwarded();
    void dropDownsCopyCaptionsWhenShown();
    void trayMenuFollowsSettings_data();
    void trayMenuFollowsSettings();
    void visibilitySetters();
    void previousYearNames();
    void hintsSplitIntoTooltipAndStatus();
    void popupEntriesShowPictures();

private:
    QAction* act(const QString& name);
    Command fire(const QString& name);

    std::unique_ptr<test::TempProgramFolder> m_folder;
    std::unique_ptr<QMainWindow> m_window;
    MainMenus* m_menus = nullptr;
};

void TestMainMenus::initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
    qRegisterMetaType<Command>();
}

void TestMainMenus::init() {
    // Only the settings file is used: an empty folder keeps hundreds of rows fast.
    m_folder = std::make_unique<test::TempProgramFolder>(true);
    QVERIFY(m_folder->isValid());
    m_window = std::make_unique<QMainWindow>();
    m_menus = new MainMenus(m_window.get(), ProgramSettings(m_folder->path()));
}

void TestMainMenus::cleanup() {
    m_window.reset();
    m_folder.reset();
}

QAction* TestMainMenus::act(const QString& name) {
    QAction* a = m_menus->action(name);
    if (!a)
        qWarning("no action %s", qPrintable(name));
    return a;
}

Command TestMainMenus::fire(const QString& name) {
    QSignalSpy spy(m_menus, &MainMenus::commandTriggered);
    QAction* a = act(name);
    if (!a)
        return {};
    a->trigger();
    if (spy.count() != 1) {
        qWarning("%s fired %lld commands", qPrintable(name), qlonglong(spy.count()));
        return {};
    }
    return spy.at(0).at(0).value<Command>();
}

void TestMainMenus::topLevelMenus() {
    QStringList titles, hints, visible;
    for (QAction* a : m_window->menuBar()->actions()) {
        titles << a->text();
        hints << a->statusTip();
        visible << (a->isVisible() ? "shown" : "hidden");
    }
    QCOMPARE(titles,
             QStringList({"X", u("D&atabáze"), u("Skupina databáze 1"), u("Skupina databáze 2"),
                          u("Evidence &spotřeby"), u("T&elefonní seznam"), u("Adres&y"),
                          u("&Kalendář"), u("&Tisk"), u("&Databáze předešlého roku"),
                          u("&Nastavení"), u("&Informace")}));
    QCOMPARE(hints.at(0), u("Zavření programu"));
    QCOMPARE(hints.at(9), u("Loňská databáze"));
    QCOMPARE(visible.at(9), QStringLiteral("hidden"));
    QCOMPARE(visible.count(QStringLiteral("hidden")), 1);
}

void TestMainMenus::tree_data() {
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QStringList>("rows");

    QTest::newRow("X") << "MenuX" << QStringList{row("&Konec", "Alt+X", u("Zavře tento program"))};
    QTest::newRow("months") << "MenuDatabaze"
                            << (monthRows({}, false, true)
                                << sep << sub(u("&Grafy Databáze"), u("Grafy databáze")) << sep
                                << row(u("Import výpisu z banky..."), QString(),
                                       u("Načte výpis z banky do měsíčních databází")));
    QTest::newRow("month charts") << "MenuGrafy" << chartSubmenuRows();
    for (int k = 0; k < 4; ++k) {
        QTest::addRow("month chart %s", chartStems[k])
            << QStringLiteral("MenuGrafy") + chartStems[k] << monthChartRows(k, u("Roční Graf"));
        QTest::addRow("month chart drop-down %s", chartStems[k])
            << QStringLiteral("MesicGrafNab") + chartStems[k]
            << monthChartRows(k, k == 3 ? u("Roční graf") : u("Roční Graf"));
    }
    for (int g = 1; g <= 2; ++g) {
        QTest::addRow("group %d", g)
            << QStringLiteral("MenuSkupina%1").arg(g)
            << (recordRows(g == 1 ? "Ctrl+F" : "Shift+F", u("Uživatelská databáze č.%1"))
                << sep << sub(u("&Grafy databáze"), u("Grafy databáze")));
        QTest::addRow("group %d charts", g)
            << QStringLiteral("MenuGrafySkupina%1").arg(g) << chartSubmenuRows();
        for (int k = 0; k < 4; ++k) {
            QTest::addRow("group %d chart %s", g, chartStems[k])
                << QStringLiteral("MenuGrafySkupina%1").arg(g) + chartStems[k]
                << recordRows({}, u(chartHints[k]));
            QTest::addRow("group %d chart drop-down %s", g, chartStems[k])
                << QStringLiteral("Skupina%1GrafNab").arg(g) + chartStems[k]
                << recordRows({}, u(chartHints[k]));
        }
        QTest::addRow("group %d drop-down", g) << QStringLiteral("Skupina%1Nab").arg(g)
                                               << recordRows({}, u("Uživatelská databáze č.%1"));
        QTest::addRow("group %d chart drop-down", g)
            << QStringLiteral("Skupina%1GrafNab").arg(g) << chartSubmenuRows();
        QTest::addRow("print group %d", g) << QStringLiteral("MenuTiskSkupina%1").arg(g)
                                           << recordRows({}, u("Vytiskne obsah databáze"));
        QTest::addRow("last year group %d", g) << QStringLiteral("MenuStaraSkupina%1").arg(g)
                                               << recordRows({}, u("Loňská databáze č.%1"));
        QTest::addRow("tray group %d", g) << QStringLiteral("TraySkupina%1").arg(g)
                                          << recordRows({}, u("Uživatelská databáze č.%1"));
    }
    QTest::newRow("month drop-down") << "MesicNab" << monthRows({}, true, false);
    QTest::newRow("month chart drop-down") << "MesicGrafNab" << chartSubmenuRows();
    QTest::newRow("consumption") << "MenuSpotreba"
                                 << QStringList{
                                        row(u("Teplá, studená &voda"), "Ctrl+V",
                                            u("Klikněte a otevře se databáze spotřeby vody")),
                                        row(u("&Elektřina"), "Ctrl+E",
                                            u("Klikněte a otevře se databáze spotřeby Elektřiny")),
                                        row(u("P&lyn"), "Ctrl+L",
                                            u("Klikněte a otevře se databáze spotřeby Plynu"))};
    QTest::newRow("phone") << "MenuTelefon"
                           << QStringList{row(u("Telefonní s&eznam"), "Ctrl+T",
                                              u("Otevře telefonní seznam")),
                                          row(u("&Předvolby v ČR"), "Ctrl+P",
                                              u("Předvolby telefonních čísel v České Republice"))};
    QTest::newRow("addresses") << "MenuAdresy"
                               << QStringList{
                                      row(u("Ad&resy"), "Ctrl+A", u("Otevře seznam adres"))};
    QTest::newRow("calendar") << "MenuKalendar"
                              << QStringList{row(u("K&alendář"), "Ctrl+K", u("Aktivuj Kalendář"))};
    QTest::newRow("print") << "MenuTisk"
                           << QStringList{
                                  sub(u("Databáze"), u("Tisk měsíčních databází")),
                                  sub(u("Skupina databáze 1"), u("Tisk uživatelských databází")),
                                  sub(u("Skupina databáze 2"), u("Tisk uživatelských databází"))};
    {
        QStringList printMonths;
        for (int m = 1; m <= 12; ++m)
            printMonths << row(QStringLiteral("%1. %2").arg(m).arg(u(monthNames[m - 1])), {},
                               u("Vytiskne obsah databáze"));
        QTest::newRow("print months") << "MenuTiskDatabaze" << printMonths;
    }
    QTest::newRow("last year")
        << "MenuStaraDatabaze"
        << QStringList{sub(u("Da&tabáze"), u("Loňské měsíční databáze")),
                       sub(u("Skupina databáze 1"), u("Loňská uživatelská databáze")),
                       sub(u("Skupina databáze 2"), u("Loňská uživatelská databáze")),
                       sub(u("Evidence &spotřeby"), u("Evidence spotřeby loňského roku"))};
    QTest::newRow("last year months")
        << "MenuStaraDatabazeMesice" << monthRows(u("Loňská databáze "), true, false);
    QTest::newRow("last year consumption")
        << "MenuStaraSpotreba"
        << QStringList{
               row(u("Teplá, studená &voda"), {}, u("Loňská spotřeba teplé a studené vody")),
               row(u("&Elektřina"), {}, u("Loňská spotřeba elektřiny")),
               row(u("P&lyn"), {}, u("Loňská spotřeba plynu"))};
    QTest::newRow("settings")
        << "MenuNastaveni"
        << QStringList{
               row(u("&Vlastnosti"), {}, u("Nastavení vlastností programu")),
               sep,
               row(u("Názvy &položek 1. skupiny"), {},
                   u("Nastavení názvů položek v uživatelské databázi")),
               row(u("Ná&zvy položek 2. skupiny"), {},
                   u("Nastavení názvů položek v uživatelské databázi")),
               row(u("Uživatelský InfoT&ext"), {}, u("Nastavení uživatelského informačního textu")),
               row(u("P&ravidelné platby"), {}, u("Nastaví pravidelné měsíční platby")),
               row(u("Aktivovat &budík"), {}, u("Nastavení času budíku")),
               sep,
               sub(u("Nastav obrázk&ové pozadí"), u("Nastavení obrázkového pozadí hlavního okna")),
               sub(u("Zálohová&ní"), u("Zálohování databází"))};
    QTest::newRow("background") << "MenuPozadi"
                                << QStringList{row(u("Žá&dné"), {}, u("Pozadí nebude žádné")),
                                               row(u("&Otevřít..."), {},
                                                   u("Otevře nové pozadí z vašeho zdroje"))};
    QTest::newRow("backup") << "MenuZalohovani"
                            << QStringList{row(u("Zálohovat d&atabáze"), {},
                                               u("Vytvořit zálohu všech databází")),
                                           row(u("O&tevření zálohy"), {},
                                               u("Otevřít zálohu uloženou ve zvolené složce"))};
    QTest::newRow("information") << "MenuInformace"
                                 << QStringList{
                                        row(u("&Nápověda"), {}, u("Obsah nápovědy k programu")),
                                        row(u("&O programu"), {}, u("Informace o programu")),
                                        row(u("&Pracovní Tipy..."), {}, u("Tipy Dne"))};
    QTest::newRow("context")
        << "PopupMenu1"
        << QStringList{
               row(u("Kalkulačka"), "Ctrl+Q", u("Spustí kalkulačku")),
               row(u("Konec programu"), "Alt+X", u("Zavře tento program")), sep,
               row(u("Manipulace s pozicí tlačítkek"), {}, u("Ativovat přesunutí tlačítek")),
               row(u("Přesunout na střed okna"), {}, u("Přesunout tlačítka na střed okna"))};
    QTest::newRow("tray") << "TrayMenu"
                          << QStringList{row(u("Zobrazení"), {}, u("Zobrazí hlavní okno programu")),
                                         sep,
                                         sub(u("Databáze"), u("Měsíční databáze")),
                                         sub(u("Uživatelská dat. 1"), u("Uživatelská databáze")),
                                         sub(u("Uživatelská dat. 2"), u("Uživatelská databáze")),
                                         sep,
                                         row(u("Konec"), {}, u("Zavře tento program"))};
    QTest::newRow("tray months") << "TrayDatabaze" << monthRows({}, true, false);
}

void TestMainMenus::tree() {
    QFETCH(QString, menu);
    QFETCH(QStringList, rows);
    const QMenu* m = m_menus->menu(menu);
    QVERIFY2(m, qPrintable(menu));
    QCOMPARE(render(m), rows);
}

void TestMainMenus::commands_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<Command>("expected");

    for (int m = 1; m <= 12; ++m) {
        const QString stem = u(monthStems[m - 1]);
        const QString file = u(monthFiles[m - 1]);
        const QString name = u(monthNames[m - 1]);
        Command open = openTable(0, file, m == 1 ? name : name.toLower());
        open.caption = u("Měsíc ") + open.caption;
        open.month = m;
        for (const QString& suffix :
             {QStringLiteral("1"), QStringLiteral("Nab"), QStringLiteral("Tray")})
            QTest::addRow("%s", qPrintable(stem + suffix)) << stem + suffix << open;

        Command old = openTable(4, "Data01\\" + file, u("Měsíc ") + name.toLower() + " - 2001");
        old.month = m;
        QTest::addRow("Stary%s", qPrintable(stem)) << "Stary" + stem << old;

        Command print;
        print.kind = CommandKind::PrintTable;
        print.printCode = QString::number(m);
        print.month = m;
        QTest::addRow("Tisk%s", qPrintable(stem)) << "Tisk" + stem << print;

        for (int k = 0; k < 4; ++k) {
            Command chart;
            chart.kind = CommandKind::TableChart;
            chart.table = file;
            chart.caption = name;
            chart.chartKind = u(chartKindsOf[k]);
            chart.month = m;
            for (const QString& suffix : {QString(), QStringLiteral("Nab")}) {
                const QString action = u("Graf") + chartStems[k] + stem + suffix;
                QTest::addRow("%s", qPrintable(action)) << action << chart;
            }
        }
    }
    for (int k = 0; k < 4; ++k) {
        Command year;
        year.kind = CommandKind::YearChart;
        year.caption = u("Roční");
        year.chartKind = u(yearKinds[k]);
        for (const QString& suffix : {QString(), QStringLiteral("Nab")}) {
            const QString action = u("Graf") + chartStems[k] + "Rocni" + suffix;
            QTest::addRow("%s", qPrintable(action)) << action << year;
        }
    }
    for (int g = 1; g <= 2; ++g) {
        for (int n = 1; n <= 12; ++n) {
            const QString stem = (g == 1 ? "VlDt" : "VlD") + QString::number(n);
            const QString file = (g == 1 ? "Zaznam" : "Zaznam0") + QString::number(n) + ".db";
            Command open = openTable(g, file, placeholder(n));
            open.group = g;
            open.number = n;
            for (const QString& suffix : {QString(), QStringLiteral("Nab"), QStringLiteral("Tray")})
                QTest::addRow("%s", qPrintable(stem + suffix)) << stem + suffix << open;

            Command old = openTable(4, "Data01\\" + file, placeholder(n) + " - 2001");
            old.group = g;
            old.number = n;
            QTest::addRow("Stary%s", qPrintable(stem)) << "Stary" + stem << old;

            Command print;
            print.kind = CommandKind::PrintTable;
            print.printCode = (g == 1 ? "S" : "2S") + QString::number(n);
            print.caption = placeholder(n);
            print.group = g;
            print.number = n;
            QTest::addRow("Tisk%s", qPrintable(stem)) << "Tisk" + stem << print;

            for (int k = 0; k < 4; ++k) {
                Command chart;
                chart.kind = CommandKind::TableChart;
                chart.table = file;
                chart.caption = placeholder(n);
                chart.chartKind = u(chartKindsOf[k]);
                chart.group = g;
                chart.number = n;
                for (const QString& suffix : {QString(), QStringLiteral("Nab")}) {
                    const QString action = u("Graf") + chartStems[k] + stem + suffix;
                    QTest::addRow("%s", qPrintable(action)) << action << chart;
                }
            }
        }
    }
    const auto tool = [](ToolWindowKind kind, const char* picture) {
        Command c;
        c.kind = CommandKind::ToolWindow;
        c.tool = kind;
        c.picture = QString::fromLatin1(picture);
        return c;
    };
    const auto plain = [](CommandKind kind) {
        Command c;
        c.kind = kind;
        return c;
    };
    QTest::newRow("Kalkulacka1") << "Kalkulacka1" << tool(ToolWindowKind::Calculator, "Kalk");
    QTest::newRow("Kalendar1") << "Kalendar1" << tool(ToolWindowKind::Calendar, "Cal");
    QTest::newRow("Adresy1") << "Adresy1" << tool(ToolWindowKind::Addresses, "Adr");
    QTest::newRow("TelSeznam1") << "TelSeznam1" << tool(ToolWindowKind::PhoneList, "Tel");
    QTest::newRow("Voda1") << "Voda1" << tool(ToolWindowKind::Water, "Spt");
    QTest::newRow("Elektrina1") << "Elektrina1" << tool(ToolWindowKind::Electricity, "Spt");
    QTest::newRow("Plyn1") << "Plyn1" << tool(ToolWindowKind::Gas, "Spt");
    QTest::newRow("Vlastnosti1") << "Vlastnosti1" << tool(ToolWindowKind::Settings, "Nast");
    QTest::newRow("NazvyPolozek1") << "NazvyPolozek1" << tool(ToolWindowKind::ItemNames1, "");
    QTest::newRow("NazvyPolozek2") << "NazvyPolozek2" << tool(ToolWindowKind::ItemNames2, "");
    QTest::newRow("InfoText1") << "InfoText1" << tool(ToolWindowKind::InfoText, "");
    QTest::newRow("PravPlatby1") << "PravPlatby1" << tool(ToolWindowKind::RegularPayments, "");
    QTest::newRow("Zalohovat1") << "Zalohovat1" << tool(ToolWindowKind::Backup, "");
    QTest::newRow("OtevritZalohu1") << "OtevritZalohu1" << tool(ToolWindowKind::Restore, "");
    QTest::newRow("OProgramu1") << "OProgramu1" << tool(ToolWindowKind::About, "Info");
    Command prec;
    prec.kind = CommandKind::OutsideProgram;
    prec.program = QStringLiteral("prec.exe");
    QTest::newRow("Predvolby1") << "Predvolby1" << prec;
    QTest::newRow("Budik1") << "Budik1" << plain(CommandKind::Alarm);
    QTest::newRow("PozadiZadne") << "PozadiZadne" << plain(CommandKind::BackgroundNone);
    QTest::newRow("PozadiOtevrit") << "PozadiOtevrit" << plain(CommandKind::BackgroundOpen);
    QTest::newRow("Napoveda1") << "Napoveda1" << plain(CommandKind::HelpContents);
    QTest::newRow("Tipy1") << "Tipy1" << plain(CommandKind::Tips);
    QTest::newRow("NaStred1") << "NaStred1" << plain(CommandKind::CentreButtons);
    QTest::newRow("Konec1") << "Konec1" << plain(CommandKind::CloseProgram);
    QTest::newRow("KonecProgramu1") << "KonecProgramu1" << plain(CommandKind::CloseProgram);
    QTest::newRow("KonecTray") << "KonecTray" << plain(CommandKind::CloseProgram);
    QTest::newRow("Zobrazeni1") << "Zobrazeni1" << plain(CommandKind::RestoreFromTray);
    const char* const src[3][2] = {
        {"StaraVoda", "Voda"}, {"StaraElektrina", "Elekt"}, {"StaryPlyn", "Plyn"}};
    for (const auto& s : src) {
        Command c;
        c.kind = CommandKind::PreviousYearConsumption;
        c.srcData = QString::fromLatin1(s[1]);
        c.picture = QStringLiteral("Spt");
        QTest::newRow(s[0]) << QString::fromLatin1(s[0]) << c;
    }
}

void TestMainMenus::commands() {
    QFETCH(QString, action);
    QFETCH(Command, expected);
    QCOMPARE(describe(fire(action)), describe(expected));
}

void TestMainMenus::printAndChartsTakeCurrentNames() {
    // Group 2, database 10 is "Zaznam010.db"; group 1's tenth is "Zaznam10.db".
    m_menus->setDatabaseEntry(2, 10, QStringLiteral("Chata"));
    m_menus->setChartAndPrintEntries(2, 10, QStringLiteral("Chata (tisk)"));
    Command c = fire(QStringLiteral("VlD10"));
    QCOMPARE(c.table, QStringLiteral("Zaznam010.db"));
    QCOMPARE(c.caption, QStringLiteral("Chata"));
    QCOMPARE(fire(QStringLiteral("VlDt10")).table, QStringLiteral("Zaznam10.db"));
    // A chart is named after the database entry, a print after its own entry.
    QCOMPARE(fire(QStringLiteral("GrafKolacVlD10Nab")).caption, QStringLiteral("Chata"));
    QCOMPARE(fire(QStringLiteral("TiskVlD10")).caption, QStringLiteral("Chata (tisk)"));
    m_menus->setPreviousYearEntry(2, 10, QStringLiteral("Loni chata"));
    c = fire(QStringLiteral("StaryVlD10"));
    QCOMPARE(c.table, QStringLiteral("Data01\\Zaznam010.db"));
    QCOMPARE(c.caption, QStringLiteral("Loni chata - 2001"));
}

void TestMainMenus::everyEntryHasACommand() {
    const QList<QAction*> actions = m_window->findChildren<QAction*>();
    int entries = 0;
    for (QAction* a : actions) {
        if (a->isSeparator() || a->menu() || a->objectName().isEmpty())
            continue;
        ++entries;
        QSignalSpy spy(m_menus, &MainMenus::commandTriggered);
        a->trigger();
        QVERIFY2(spy.count() == 1, qPrintable(a->objectName()));
        QCOMPARE(m_menus->action(a->objectName()), a);
    }
    // Menus build every entry they promise: nothing named is lost between the hash and the tree.
    QVERIFY(entries > 300);
}

void TestMainMenus::shortcutsHaveOneOwner() {
    QHash<QKeySequence, QString> owners;
    for (QAction* a : m_window->findChildren<QAction*>()) {
        if (a->shortcut().isEmpty() || a->shortcutContext() == Qt::WidgetShortcut)
            continue;
        QVERIFY2(m_window->actions().contains(a), qPrintable(a->objectName()));
        QVERIFY2(!owners.contains(a->shortcut()),
                 qPrintable(a->shortcut().toString() + ": " + owners.value(a->shortcut()) +
                            " and " + a->objectName()));
        owners.insert(a->shortcut(), a->objectName());
    }
    // 12 months, 24 record databases, Ctrl+Q/K/A/T/P/V/E/L, Alt+X.
    QCOMPARE(owners.size(), 12 + 24 + 8 + 1);
}

void TestMainMenus::keysReachTheirCommands_data() {
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("kind");
    QTest::newRow("F1") << QKeySequence(Qt::Key_F1) << "Leden.db" << int(CommandKind::OpenTable);
    QTest::newRow("F12") << QKeySequence(Qt::Key_F12) << "Prosinec.db"
                         << int(CommandKind::OpenTable);
    QTest::newRow("Ctrl+F3") << QKeySequence(Qt::CTRL | Qt::Key_F3) << "Zaznam3.db"
                             << int(CommandKind::OpenTable);
    QTest::newRow("Shift+F10") << QKeySequence(Qt::SHIFT | Qt::Key_F10) << "Zaznam010.db"
                               << int(CommandKind::OpenTable);
    QTest::newRow("Ctrl+Q") << QKeySequence(Qt::CTRL | Qt::Key_Q) << ""
                            << int(CommandKind::ToolWindow);
    QTest::newRow("Ctrl+P") << QKeySequence(Qt::CTRL | Qt::Key_P) << ""
                            << int(CommandKind::OutsideProgram);
    QTest::newRow("Alt+X") << QKeySequence(Qt::ALT | Qt::Key_X) << ""
                           << int(CommandKind::CloseProgram);
}

void TestMainMenus::keysReachTheirCommands() {
    QFETCH(QKeySequence, keys);
    QFETCH(QString, table);
    QFETCH(int, kind);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    QSignalSpy spy(m_menus, &MainMenus::commandTriggered);
    QTest::keySequence(m_window.get(), keys);
    QCOMPARE(spy.count(), 1); // an ambiguous shortcut would fire nothing
    const Command c = spy.at(0).at(0).value<Command>();
    QCOMPARE(int(c.kind), kind);
    QCOMPARE(c.table, table);
}

void TestMainMenus::keysWorkWithTheirMenuHidden() {
    m_menus->setMonthMenuVisible(false);
    m_menus->setExitMenuVisible(false);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    QSignalSpy spy(m_menus, &MainMenus::commandTriggered);
    QTest::keySequence(m_window.get(), QKeySequence(Qt::Key_F2));
    QTest::keySequence(m_window.get(), QKeySequence(Qt::ALT | Qt::Key_X));
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(0).at(0).value<Command>().table, QStringLiteral("Unor.db"));
    QCOMPARE(spy.at(1).at(0).value<Command>().kind, CommandKind::CloseProgram);
}

void TestMainMenus::contextMenuExitAnswersOnlyInsideTheMenu() {
    QAction* exit = act(QStringLiteral("KonecProgramu1"));
    QCOMPARE(exit->shortcut(), QKeySequence(Qt::ALT | Qt::Key_X));
    QCOMPARE(exit->shortcutContext(), Qt::WidgetShortcut);
    QVERIFY(!m_window->actions().contains(exit));
    QVERIFY(m_window->actions().contains(act(QStringLiteral("Kalkulacka1"))));
}

void TestMainMenus::moveModeCarriesItsState() {
    QAction* move = act(QStringLiteral("Manipulace1"));
    QVERIFY(move->isCheckable());
    QVERIFY(!move->isChecked());
    Command c = fire(QStringLiteral("Manipulace1"));
    QCOMPARE(c.kind, CommandKind::MoveMode);
    QVERIFY(c.checked);
    QVERIFY(!fire(QStringLiteral("Manipulace1")).checked);
    QSignalSpy spy(m_menus, &MainMenus::commandTriggered);
    m_menus->setMoveModeChecked(true);
    QVERIFY(move->isChecked());
    QCOMPARE(spy.count(), 0); // setting the mark is no command
}

void TestMainMenus::itemNamesReachAllSixPlaces() {
    ItemNameTargets& targets = *m_menus;
    targets.setDatabaseEntry(2, 3, QStringLiteral("Auto"));
    targets.setChartAndPrintEntries(2, 3, QStringLiteral("Auto"));
    QCOMPARE(targets.databaseEntry(2, 3), QStringLiteral("Auto"));
    QStringList places = {"VlD3",          "GrafKrivkaVlD3", "GrafSloupecVlD3", "GrafSloupec3DVlD3",
                          "GrafKolacVlD3", "TiskVlD3"};
    for (const QString& name : places)
        QCOMPARE(act(name)->text(), QStringLiteral("Auto"));
    // Neighbours and the other group keep their captions.
    QCOMPARE(act(QStringLiteral("VlDt3"))->text(), placeholder(3));
    QCOMPARE(act(QStringLiteral("VlD4"))->text(), placeholder(4));
    QCOMPARE(act(QStringLiteral("TiskVlDt3"))->text(), placeholder(3));
    QCOMPARE(fire(QStringLiteral("GrafKrivkaVlD3")).table, QStringLiteral("Zaznam03.db"));

    targets.setGroupTitle(1, QStringLiteral("Domácnost"));
    QCOMPARE(m_menus->menu(QStringLiteral("MenuSkupina1"))->title(), QStringLiteral("Domácnost"));
    QCOMPARE(m_menus->menu(QStringLiteral("MenuTiskSkupina1"))->title(),
             QStringLiteral("Domácnost"));
    QCOMPARE(m_menus->menu(QStringLiteral("MenuSkupina2"))->title(), u("Skupina databáze 2"));
}

void TestMainMenus::groupButtonCaptionIsForwarded() {
    QSignalSpy spy(m_menus, &MainMenus::groupButtonCaptionChanged);
    static_cast<ItemNameTargets*>(m_menus)->setGroupButtonCaption(2, QStringLiteral("Chalupa"));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), 2);
    QCOMPARE(spy.at(0).at(1).toString(), QStringLiteral("Chalupa"));
}

void TestMainMenus::dropDownsCopyCaptionsWhenShown() {
    m_menus->setDatabaseEntry(1, 5, QStringLiteral("Byt"));
    m_menus->setDatabaseEntry(2, 12, QStringLiteral("Zahrada"));
    // Nothing changes before the menus open.
    QCOMPARE(act(QStringLiteral("VlDt5Nab"))->text(), placeholder(5));

    QMenu* records = m_menus->groupDropDown(1);
    records->popup(QPoint(10, 10));
    QCOMPARE(act(QStringLiteral("VlDt5Nab"))->text(), QStringLiteral("Byt"));
    QCOMPARE(act(QStringLiteral("VlDt4Nab"))->text(), placeholder(4));
    records->hide();

    QMenu* charts = m_menus->groupChartDropDown(2);
    charts->popup(QPoint(10, 10));
    for (const char* stem : chartStems)
        QCOMPARE(act(u("Graf") + stem + "VlD12Nab")->text(), QStringLiteral("Zahrada"));
    charts->hide();
    // The other group's chart drop-down was not shown and keeps its captions.
    QCOMPARE(act(QStringLiteral("GrafKrivkaVlDt5Nab"))->text(), placeholder(5));
}

void TestMainMenus::trayMenuFollowsSettings_data() {
    QTest::addColumn<bool>("months");
    QTest::addColumn<bool>("group1");
    QTest::addColumn<bool>("group2");
    QTest::newRow("all") << true << true << true;
    QTest::newRow("none") << false << false << false;
    QTest::newRow("group 1 only") << false << true << false;
    QTest::newRow("months and group 2") << true << false << true;
}

void TestMainMenus::trayMenuFollowsSettings() {
    QFETCH(bool, months);
    QFETCH(bool, group1);
    QFETCH(bool, group2);
    IniEntry settings(m_folder->filePath(QStringLiteral("Zlatkor.ini")),
                      QStringLiteral("Nastaveni"));
    settings.writeBool(QStringLiteral("DatabazeMesic"), months);
    settings.writeBool(QStringLiteral("DatabazeUzv"), group1);
    settings.writeBool(QStringLiteral("DatabazeUzv2"), group2);
    m_menus->setGroupTitle(2, QStringLiteral("Chalupa"));
    m_menus->setDatabaseEntry(2, 1, QStringLiteral("Opravy"));

    QMenu* tray = m_menus->trayMenu();
    tray->popup(QPoint(10, 10));
    QCOMPARE(m_menus->menu(QStringLiteral("TrayDatabaze"))->menuAction()->isVisible(), months);
    QCOMPARE(m_menus->menu(QStringLiteral("TraySkupina1"))->menuAction()->isVisible(), group1);
    QCOMPARE(m_menus->menu(QStringLiteral("TraySkupina2"))->menuAction()->isVisible(), group2);
    QCOMPARE(m_menus->menu(QStringLiteral("TraySkupina2"))->title(), QStringLiteral("Chalupa"));
    QCOMPARE(m_menus->menu(QStringLiteral("TraySkupina1"))->title(), u("Skupina databáze 1"));
    QCOMPARE(act(QStringLiteral("VlD1Tray"))->text(), QStringLiteral("Opravy"));
    tray->hide();

    // The keys are read each time the menu opens.
    settings.writeBool(QStringLiteral("DatabazeMesic"), !months);
    tray->popup(QPoint(10, 10));
    QCOMPARE(m_menus->menu(QStringLiteral("TrayDatabaze"))->menuAction()->isVisible(), !months);
    tray->hide();
}

void TestMainMenus::visibilitySetters() {
    const auto shown = [this](const char* menu) {
        return m_menus->menu(QString::fromLatin1(menu))->menuAction()->isVisible();
    };
    m_menus->setMonthMenuVisible(false);
    m_menus->setGroupMenuVisible(2, false);
    m_menus->setConsumptionMenuVisible(false);
    m_menus->setExitMenuVisible(false);
    QVERIFY(!shown("MenuDatabaze"));
    QVERIFY(shown("MenuSkupina1"));
    QVERIFY(!shown("MenuSkupina2"));
    QVERIFY(!shown("MenuSpotreba"));
    QVERIFY(!shown("MenuX"));
    m_menus->setPreviousYearMenuVisible(true);
    QVERIFY(shown("MenuStaraDatabaze"));
    QCOMPARE(m_menus->previousYearMenu(), m_menus->menu(QStringLiteral("MenuStaraDatabaze")));

    m_menus->setWaterEntryVisible(false);
    m_menus->setGasEntryVisible(false);
    QVERIFY(!act(QStringLiteral("Voda1"))->isVisible());
    QVERIFY(act(QStringLiteral("Elektrina1"))->isVisible());
    QVERIFY(!act(QStringLiteral("Plyn1"))->isVisible());
    m_menus->setElectricityEntryVisible(false);
    QVERIFY(!act(QStringLiteral("Elektrina1"))->isVisible());
    // Last year's consumption entries are not the current year's.
    QVERIFY(act(QStringLiteral("StaraVoda"))->isVisible());

    QVERIFY(!act(QStringLiteral("Zobrazeni1"))->isVisible());
    m_menus->setRestoreEntryVisible(true);
    QVERIFY(act(QStringLiteral("Zobrazeni1"))->isVisible());
}

void TestMainMenus::previousYearNames() {
    m_menus->setPreviousYearGroupTitle(1, QStringLiteral("Loni domácnost"));
    m_menus->setPreviousYearEntry(1, 3, QStringLiteral("Benzín"));
    QCOMPARE(m_menus->menu(QStringLiteral("MenuStaraSkupina1"))->title(),
             QStringLiteral("Loni domácnost"));
    QCOMPARE(m_menus->previousYearEntry(1, 3), QStringLiteral("Benzín"));
    // The current year's names are separate.
    QCOMPARE(m_menus->databaseEntry(1, 3), placeholder(3));
    QCOMPARE(m_menus->menu(QStringLiteral("MenuSkupina1"))->title(), u("Skupina databáze 1"));
    const Command c = fire(QStringLiteral("StaryVlDt3"));
    QCOMPARE(c.caption, u("Benzín - 2001"));
    QCOMPARE(c.table, QStringLiteral("Data01\\Zaznam3.db"));
}

void TestMainMenus::hintsSplitIntoTooltipAndStatus() {
    QAction* konec = act(QStringLiteral("Konec1"));
    QCOMPARE(konec->toolTip(), QStringLiteral("Konec"));
    QCOMPARE(konec->statusTip(), u("Zavře tento program"));
    QAction* tipy = act(QStringLiteral("Tipy1"));
    QCOMPARE(tipy->toolTip(), QStringLiteral("Tipy Dne"));
    QCOMPARE(tipy->statusTip(), QStringLiteral("Tipy Dne"));
}

void TestMainMenus::popupEntriesShowPictures() {
    const QStringList names = {"Kalkulacka1",
                               "KonecProgramu1",
                               "Manipulace1",
                               "NaStred1",
                               "LedenNab",
                               "VlDt1Nab",
                               "VlD12Nab",
                               "GrafKrivkaLedenNab",
                               "GrafSloupecRocniNab",
                               "GrafKolacVlD7Nab",
                               "LedenTray",
                               "VlD1Tray",
                               "KonecTray",
                               "Zobrazeni1",
                               "Leden1",
                               "Plyn1",
                               "Konec1"};
    for (const QString& name : names) {
        QAction* a = act(name);
        QVERIFY2(a->isIconVisibleInMenu(), qPrintable(name));
        QVERIFY2(!a->icon().pixmap(16, 16).isNull(), qPrintable(name));
    }
    // Different strip pictures look different.
    const QImage month = act(QStringLiteral("LedenNab"))->icon().pixmap(16, 16).toImage();
    const QImage record = act(QStringLiteral("VlDt1Nab"))->icon().pixmap(16, 16).toImage();
    const QImage pie = act(QStringLiteral("GrafKolacLedenNab"))->icon().pixmap(16, 16).toImage();
    const QImage line = act(QStringLiteral("GrafKrivkaLedenNab"))->icon().pixmap(16, 16).toImage();
    QVERIFY(month != record);
    QVERIFY(pie != line);
}

QTEST_MAIN(TestMainMenus)
#include "tst_main_menus.moc"

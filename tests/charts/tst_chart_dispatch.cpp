// Chart commands through the main window's menus: the right table, caption and kind from each
// place, a year chart before any month, and a chart opened over the database window.
#include "charts/chart_view.h"
#include "charts/chart_window.h"
#include "command/app_state.h"
#include "ledger_window/database_window.h"
#include "platform/error_report.h"
#include "platform/linux/application.h"
#include "record_databases/module/item_names_module.h"
#include "settings/program_settings.h"
#include "settings/registry.h"
#include "shell/dispatch.h"
#include "shell/main_menus.h"
#include "shell/main_window.h"
#include "shell/window_openers.h"
#include "storage/ledger_module.h"
#include "storage/ledger_walks.h"
#include "storage/quick_texts_module.h"
#include "storage/second_ledger_module.h"
#include "tests/charts/chart_rows.h"
#include "tests/support/fake_services.h"
#include "tests/support/temp_program_folder.h"
#include "tests/support/user_home.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QQueue>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace zlatkor;
using namespace zlatkor::test;

namespace {

// Looks only at the menu's own entries, not deeper levels, and compares the submenu's title
// exactly. Returns null when none matches, so a caller must check before passing the result on to
// entry().
QMenu* submenu(QMenu* menu, const QString& title) {
    for (QAction* a : menu->actions()) {
        if (a->menu() && a->menu()->title() == title)
            return a->menu();
    }
    return nullptr;
}

// Entry `index` (0-based) of `menu`, separators not counted.
QAction* entry(QMenu* menu, int index) {
    for (QAction* a : menu->actions()) {
        // The && stops at a separator before index is counted down. With index 1 and the entries
        // A, separator, B: A takes index from 1 to 0, the separator leaves it, and B matches.
        if (!a->isSeparator() && index-- == 0)
            return a;
    }
    return nullptr;
}

// Unlike entry(), this takes a trailing separator as it comes. Returns null for an empty menu.
QAction* lastEntry(QMenu* menu) {
    return menu->actions().isEmpty() ? nullptr : menu->actions().last();
}

} // namespace

// Each test queues its checks with expectWindows(), then triggers a menu action. The opened window
// takes the next work from the queue, runs it while on screen and is closed, and only then are the
// captured values compared. Everything but the home folder is rebuilt for each test and each data
// row.
class TestChartDispatch : public QObject {
    Q_OBJECT
public:
    explicit TestChartDispatch(Application& app) : m_app(app) {}

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void tableChartsFromEveryMenu_data();
    void tableChartsFromEveryMenu();
    void pieOfDatabaseSevenOfGroupTwo();
    void yearChartBeforeAnyMonth();
    void columnChartAfterLineChart();
    void chartOverTheDatabaseWindow();
    void tableThatCannotOpenLeavesDatabaseWindowItsTable();

private:
    using Work = std::function<void(QDialog&)>;
    // Each window shown modally gets the next work once active, then is closed.
    void expectWindows(const QList<Work>& works);

    // Members are destroyed in reverse order, so the order here matters: dispatch goes before the
    // modules and the main window it was given, and the main window goes before the settings,
    // state and services its context points to. settings reads the current path only after folder
    // has been constructed.
    struct Setup {
        TempProgramFolder folder;
        FakeServices fakes;
        ProgramSettings settings{QDir::currentPath()};
        AppState state;
        std::unique_ptr<THlavni_Formular> main;
        TDataModule2 ledger;
        TDataModule6 quickTexts;
        TDataModule23 second;
        TDataModule12 itemNames;
        std::unique_ptr<Dispatch> dispatch;
        QQueue<Work> works;
        int shown = 0;
        QStringList errors;
    };

    Application& m_app;
    QTemporaryDir m_home;
    std::unique_ptr<Setup> s;
};

void TestChartDispatch::initTestCase() {
    QVERIFY(m_home.isValid());
    redirectUserHome(m_home);
    QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic));
}

void TestChartDispatch::init() {
    // A fresh Setup comes first, because every later line stores pointers or references into it.
    s = std::make_unique<Setup>();
    m_app.setMessageService(&s->fakes.messages);
    // The lambda looks up s when an error is reported, not now, so it may only stay installed
    // while s is set.
    setErrorReporter([this](const QString& message) { s->errors << message; });
    // Both flags are cleared so that no test starts with what an earlier one left in the registry.
    Registry("RunFrm").writeBool("RunFrm", false);
    Registry("RunFrm").writeBool("FrmGraf", false);
    MainWindowContext context;
    context.services = s->fakes.services();
    context.settings = &s->settings;
    context.state = &s->state;
    s->main = std::make_unique<THlavni_Formular>(context);
    const WindowContext windows =
        windowContextOf(*s->main, s->fakes.services(), s->settings, s->state);
    s->dispatch = std::make_unique<Dispatch>(*s->main, windows);
    registerOpeners(*s->dispatch, windows, *s->main,
                    OpenerModules{&s->ledger, &s->quickTexts, &s->second, &s->itemNames});
    // Runs for each window about to be shown. The queue must hold one work per window: the work is
    // taken out here, before the window appears, so a chart opened from inside a running work gets
    // the following one.
    s->dispatch->setBeforeShow([this](QDialog& dialog) {
        ++s->shown;
        QVERIFY(!s->works.isEmpty());
        const Work work = s->works.dequeue();
        // The zero timer fires once the window's own event loop runs. The dialog is its context
        // object, so a dialog destroyed earlier cancels the call. The work is copied because the
        // queue no longer holds it.
        QTimer::singleShot(0, &dialog, [&dialog, work] {
            if (QTest::qWaitForWindowActive(&dialog))
                work(dialog);
            else
                qWarning("a window never became active");
            // Closed even when the window never became active; otherwise the modal call that
            // opened it would not return and the test would hang.
            dialog.close();
        });
    });
    // January adds up to 1000 - 300 - 200 = 500 and February to 50, the first two totals
    // yearChartBeforeAnyMonth() expects.
    writeLedgerRows("Leden.db", rowsOf({1000, -300, -200}));
    writeLedgerRows("Unor.db", rowsOf({50}));
}

// The reporter and the message service both reach into s, so they are detached before it is
// destroyed.
void TestChartDispatch::cleanup() {
    setErrorReporter({});
    m_app.setMessageService(nullptr);
    s.reset();
}

void TestChartDispatch::expectWindows(const QList<Work>& works) {
    for (const Work& w : works)
        s->works.enqueue(w);
}

// place selects the menu in the test below, and index is 0-based within the submenu with
// separators left out. An empty table means the open ledger table is not compared.
void TestChartDispatch::tableChartsFromEveryMenu_data() {
    QTest::addColumn<QString>("place");
    QTest::addColumn<QString>("submenu");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("table");
    QTest::newRow("main menu, line of February") << "main"
                                                 << "Křivkové grafy" << 1 << "Křivkový Graf - Únor"
                                                 << "Unor.db";
    QTest::newRow("month drop-down, 3D column of January")
        << "months"
        << "Sloupcové 3D grafy" << 0 << "Sloupcový Graf - Leden"
        << "Leden.db";
    // Index 11 is the twelfth database. The two groups differ in their file names: Zaznam12.db
    // here, and Zaznam010.db with an extra 0 for number 10 of group 2.
    QTest::newRow("group 1 menu, pie of database 12")
        << "group1"
        << "Koláčové grafy" << 11 << "Koláčový Graf - Dvanáctá"
        << "Zaznam12.db";
    QTest::newRow("group 2 drop-down, column of database 10")
        << "group2"
        << "Sloupcové grafy" << 9 << "Sloupcový Graf - Desátá"
        << "Zaznam010.db";
    // The months take indexes 0 to 11, so 12 is the year chart. It has no table of its own to
    // check.
    QTest::newRow("main menu, year pie") << "main"
                                         << "Koláčové grafy" << 12 << "Koláčový roční Graf"
                                         << "";
}

void TestChartDispatch::tableChartsFromEveryMenu() {
    QFETCH(QString, place);
    QFETCH(QString, submenu);
    QFETCH(int, index);
    QFETCH(QString, caption);
    QFETCH(QString, table);
    MainMenus& menus = *s->main->menus();
    // The names are set before the menus are searched, since the captions expected for both
    // database rows contain them.
    menus.setDatabaseEntry(1, 12, "Dvanáctá");
    menus.setDatabaseEntry(2, 10, "Desátá");
    QMenu* charts = place == "main"     ? menus.menu("MenuGrafy")
                    : place == "months" ? menus.monthChartDropDown()
                    : place == "group1" ? menus.menu("MenuGrafySkupina1")
                                        : menus.groupChartDropDown(2);
    QVERIFY(charts);
    // The menu is never popped up in this test, so its signal is sent by hand, and before the
    // entries are looked up.
    if (place == "group2")
        emit charts->aboutToShow(); // the drop-down takes the names as it opens
    // The fetched column named submenu hides the helper function, hence the leading ::.
    QMenu* kind = ::submenu(charts, submenu);
    QVERIFY(kind);
    QAction* action = entry(kind, index);
    QVERIFY(action);
    QString title, tableOpen;
    // The table name is read while the chart is still open, because closing a chart can change
    // which table the ledger holds.
    expectWindows({[&](QDialog& d) {
        title = d.windowTitle();
        tableOpen = s->ledger.tableName();
    }});
    action->trigger();
    QCOMPARE(s->shown, 1);
    QCOMPARE(title, caption);
    if (!table.isEmpty())
        QCOMPARE(tableOpen, table);
    QVERIFY2(s->errors.isEmpty(), qPrintable(s->errors.join('\n')));
}

void TestChartDispatch::pieOfDatabaseSevenOfGroupTwo() {
    s->main->menus()->setDatabaseEntry(2, 7, "Dovolená 2009");
    // Group 2 puts a 0 before the number as it stands: database 7 is Zaznam07.db, database 10 is
    // Zaznam010.db.
    writeLedgerRows("Zaznam07.db", rowsOf({-4000, -1500}));
    QMenu* pies = submenu(s->main->menus()->menu("MenuGrafySkupina2"), "Koláčové grafy");
    QVERIFY(pies);
    QString title, chartTitle, table;
    int points = 0;
    expectWindows({[&](QDialog& d) {
        // The cast is unchecked and relies on the chart being the window this work was queued for.
        auto& chart = static_cast<TForm4&>(d);
        title = chart.windowTitle();
        chartTitle = chart.kindInfo().title;
        table = s->ledger.tableName();
        points = int(chart.view()->drawnPoints().size());
    }});
    entry(pies, 6)->trigger();
    // The window caption carries the kind before the name, while the chart's own title is the bare
    // name.
    QCOMPARE(title, QString("Koláčový Graf - Dovolená 2009"));
    QCOMPARE(chartTitle, QString("Dovolená 2009"));
    QCOMPARE(table, QString("Zaznam07.db"));
    QCOMPARE(points, 2);
}

void TestChartDispatch::yearChartBeforeAnyMonth() {
    writeLedgerRows("Brezen.db", rowsOf({7, 8}));
    QMenu* lines = submenu(s->main->menus()->menu("MenuGrafy"), "Křivkové grafy");
    QVERIFY(lines);
    QAction* year = lastEntry(lines);
    QCOMPARE(year->text(), QString("Roční Graf"));
    QList<qint64> totals;
    QString title;
    expectWindows({[&](QDialog& d) {
        auto& chart = static_cast<TForm4&>(d);
        title = chart.windowTitle();
        // Amounts count in ten-thousandths, so dividing by 10000 gives whole units again.
        for (const ChartPoint& p : chart.view()->drawnPoints())
            totals << p.amount.units() / 10000;
    }});
    year->trigger();
    QCOMPARE(title, QString("Křivkový roční Graf"));
    // One total per month: 500 for January, 50 for February, 7 + 8 = 15 for March, and zero for
    // the nine months without rows.
    QCOMPARE(totals, QList<qint64>({500, 50, 15, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    QCOMPARE(s->state.NazevGrafu, QString("Roční"));
    QVERIFY2(s->errors.isEmpty(), qPrintable(s->errors.join('\n')));
}

void TestChartDispatch::columnChartAfterLineChart() {
    QMenu* charts = s->main->menus()->monthChartDropDown();
    QStringList series;
    const Work look = [&](QDialog& d) {
        series << QString::fromLatin1(
            static_cast<TForm4&>(d).view()->activeSeries()->metaObject()->className());
        series << d.windowTitle();
    };
    // The same work is queued twice, once per window, so series ends up with four strings in the
    // order the charts opened.
    expectWindows({look, look});
    entry(submenu(charts, "Křivkové grafy"), 0)->trigger();
    entry(submenu(charts, "Sloupcové grafy"), 0)->trigger();
    QCOMPARE(series, QStringList({"QLineSeries", "Křivkový Graf - Leden", "QBarSeries",
                                  "Sloupcový Graf - Leden"}));
}

void TestChartDispatch::chartOverTheDatabaseWindow() {
    QAction* f1 = s->main->menus()->action("Leden1");
    QVERIFY(f1);
    QString chartTable, afterTable, afterTitle;
    bool afterOpen = false;
    QStringList onDisk;
    // The two works nest. The first runs in the database window and triggers a chart, whose window
    // takes the second work while the first is still waiting inside trigger().
    expectWindows({[&](QDialog& d) {
                       auto& window = static_cast<TForm3&>(d);
                       // A row still being typed when the chart is asked for.
                       Table& t = s->ledger.table();
                       // The new row is never posted here, so at this point it is only in the edit
                       // buffer.
                       t.append();
                       t.setText(ledgerField::Text, "Rozepsaná");
                       QMenu* charts = s->main->menus()->chartDropDown(window.kind());
                       entry(submenu(charts, "Koláčové grafy"), 1)->trigger();
                       // trigger() has returned, so the chart is closed and the ledger must be
                       // back on the January table.
                       afterTable = s->ledger.tableName();
                       afterOpen = s->ledger.table().isOpen();
                       afterTitle = window.windowTitle();
                   },
                   [&](QDialog&) {
                       chartTable = s->ledger.tableName();
                       // A separate Table reads the month from the folder while the ledger is on
                       // February. It finds the typed row only if that row was written before the
                       // ledger changed tables.
                       Table month;
                       month.open(dataFolder(), "Leden.db");
                       for (month.first(); !month.eof(); month.next())
                           onDisk << month.asString(ledgerField::Text);
                   }});
    f1->trigger();
    QCOMPARE(s->shown, 2);
    QCOMPARE(chartTable, QString("Unor.db"));
    QCOMPARE(afterTable, QString("Leden.db"));
    QVERIFY(afterOpen);
    QCOMPARE(afterTitle, QString("Měsíc Leden"));
    QVERIFY(onDisk.contains("Rozepsaná"));
    QVERIFY2(s->errors.isEmpty(), qPrintable(s->errors.join('\n')));
}

void TestChartDispatch::tableThatCannotOpenLeavesDatabaseWindowItsTable() {
    // Without its file, February cannot be opened, and the chart must be refused from within the
    // database window.
    QVERIFY(QFile::remove(dataFile("Unor.db")));
    QString afterTable;
    bool afterOpen = false;
    // One work is enough: the refused chart shows no window, so nothing is taken from the queue
    // for it.
    expectWindows({[&](QDialog& d) {
        auto& window = static_cast<TForm3&>(d);
        QMenu* charts = s->main->menus()->chartDropDown(window.kind());
        entry(submenu(charts, "Křivkové grafy"), 1)->trigger();
        afterTable = s->ledger.tableName();
        afterOpen = s->ledger.table().isOpen();
    }});
    s->main->menus()->action("Leden1")->trigger();
    QCOMPARE(s->shown, 1); // no chart window
    QCOMPARE(s->errors.size(), 1);
    QCOMPARE(afterTable, QString("Leden.db"));
    QVERIFY(afterOpen);
    // The kind set by the refused line chart is not left for the next column chart.
    QString series;
    // January can be opened, so this chart does appear. A kind left over from the refused chart
    // would show here as QLineSeries.
    expectWindows({[&](QDialog& d) {
        series = QString::fromLatin1(
            static_cast<TForm4&>(d).view()->activeSeries()->metaObject()->className());
    }});
    entry(submenu(s->main->menus()->monthChartDropDown(), "Sloupcové grafy"), 0)->trigger();
    QCOMPARE(series, QString("QBarSeries"));
}

// The test object needs the Application in its constructor, so main() is written out. app is
// declared first and therefore outlives test. The exit code is the number of failed tests.
int main(int argc, char** argv) {
    Application app(argc, argv);
    TestChartDispatch test(app);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_chart_dispatch.moc"

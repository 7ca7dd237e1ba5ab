// THlavni_Formular: creation by the keys, closing, positions, first paint, hints and the layout
// commands.
#include "command/app_state.h"
#include "command/command.h"
#include "platform/error.h"
#include "platform/linux/application.h"
#include "settings/ini_entry.h"
#include "settings/program_settings.h"
#include "settings/registry.h"
#include "shell/caption_buttons.h"
#include "shell/main_menus.h"
#include "shell/main_surface.h"
#include "shell/main_window.h"
#include "shell/main_window_tray.h"
#include "shell/move_mode.h"
#include "shell/picture_layer.h"
#include "shell/start_menu.h"
#include "tests/support/fake_services.h"
#include "tests/support/temp_program_folder.h"
#include "tests/support/user_home.h"
#include "widgets/background_layer.h"
#include "widgets/button_look.h"
#include "widgets/gradient_button.h"
#include "widgets/gradient_caption.h"
#include "widgets/move_handle.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace zlatkor;
using zlatkor::test::FakeServices;
using zlatkor::test::TempProgramFolder;

// Drives the main window through Qt Test, from its construction to its destruction. The start, the
// commands and the closing act on settings, flags and widgets, which the checks then read back.
// Each test gets a new program folder, fake services, application state and context from init().
// It first writes keys with setKeys() and puts its hooks into the context, then calls create(),
// because construction already reads both. Results are read from the widgets, from Zlatkor.ini,
// from the shared state and from the messages the fakes collected. The data functions supply rows,
// and Qt Test repeats init(), test and cleanup() for each row.
Q_DECLARE_METATYPE(zlatkor::Command)

class TestMainWindow : public QObject {
    Q_OBJECT
public:
    explicit TestMainWindow(Application& app) : m_app(app) {}

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void visibilityByKeys_data();
    void visibilityByKeys();
    void startKeysAndFlags();
    void brokenSettingsStillOpen_data();
    void brokenSettingsStillOpen();
    void readOnlySettingsAtStartLeaveTheRestRunning();
    void unreadableBackgroundPictureIsReported();
    void previousYearMenu_data();
    void previousYearMenu();
    void positionsWrittenAtCloseAndReadBack();
    void readOnlySettingsAtCloseReportOnce();
    void closingPaths_data();
    void closingPaths();
    void largeButtonsAskForTheirCommands();
    void groupDropDownTakesMenuNames();
    void activationRestoresCaption();
    void firstPaint_data();
    void firstPaint();
    void hintsGoToTheShowingWindow();
    void moveMode();
    void centreAndBottomAnchoring();
    void backgroundPictureCommands();
    void startMenuCopiesGroupCaptions();
    void minimiseHidesIntoTray_data();
    void minimiseHidesIntoTray();

private:
    // The caller owns the returned window. Destroying it writes the button positions to
    // Zlatkor.ini, so the moment of deletion matters to tests that read the file.
    THlavni_Formular* create();
    void setKeys(const QString& pairs); // "Key=value;Key=value"
    // Builds a new accessor for each call, from the folder of the current test, so it can be used
    // only between init() and cleanup().
    IniEntry ini() const { return IniEntry(m_folder->filePath("Zlatkor.ini"), "Nastaveni"); }

    // Held by reference, so the application object must outlive the test object; main() declares
    // it first for that reason.
    Application& m_app;
    // Lives for the whole run, unlike the members below, which init() makes anew for each test and
    // data row.
    QTemporaryDir m_home;
    std::unique_ptr<TempProgramFolder> m_folder;
    std::unique_ptr<FakeServices> m_fakes;
    std::unique_ptr<AppState> m_state;
    std::unique_ptr<ProgramSettings> m_settings;
    // Holds plain pointers to the settings and the state above it, so a window made from it must
    // be gone before the next init() replaces them.
    MainWindowContext m_context;
};

void TestMainWindow::initTestCase() {
    QVERIFY(m_home.isValid());
    // Must come before the first Registry access, or the flags written by the tests would land in
    // the real settings of the user. The next check proves that the redirection took effect; if it
    // fails, Qt Test runs none of the test functions.
    test::redirectUserHome(m_home);
    QVERIFY(Registry::fileName().startsWith(m_home.path()));
    // QSignalSpy keeps signal arguments as QVariant, so Command has to be known to the meta-type
    // system before a spy on commandRequested records one.
    qRegisterMetaType<Command>();
}

void TestMainWindow::init() {
    m_folder = std::make_unique<TempProgramFolder>();
    QVERIFY(m_folder->isValid());
    m_fakes = std::make_unique<FakeServices>();
    m_app.setMessageService(&m_fakes->messages);
    m_state = std::make_unique<AppState>();
    // Starting from an empty context drops the hooks of the previous test, whose lambdas captured
    // local variables that no longer exist.
    m_context = MainWindowContext();
    m_settings = std::make_unique<ProgramSettings>(m_folder->path());
    m_context.services = m_fakes->services();
    m_context.settings = m_settings.get();
    m_context.state = m_state.get();
}

void TestMainWindow::cleanup() {
    // The application holds only a pointer into m_fakes, and the next init() destroys that object
    // when it assigns a new one, so the pointer is withdrawn here first.
    m_app.setMessageService(nullptr);
    m_folder.reset();
}

THlavni_Formular* TestMainWindow::create() {
    // The context has to be complete by now: keys, hooks and fakes set up later come too late for
    // whatever the constructor does.
    auto* window = new THlavni_Formular(m_context);
    window->resize(1024, 700);
    return window;
}

void TestMainWindow::setKeys(const QString& pairs) {
    IniEntry entry = ini();
    // Empty parts are skipped, so an empty string writes nothing and leaves the file as the folder
    // supplied it. Each remaining part needs an equals sign, since kv[1] is read unchecked, and a
    // value may contain neither ';' nor '='. For example "Esp=1;Voda=0" writes two keys.
    for (const QString& pair : pairs.split(u';', Qt::SkipEmptyParts)) {
        const QStringList kv = pair.split(u'=');
        entry.writeString(kv[0], kv[1]);
    }
}

void TestMainWindow::visibilityByKeys_data() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("expected"); // what=0/1 pairs

    // With no keys written, this row describes the settings file just as the temporary folder
    // supplies it.
    QTest::newRow("delivered") << ""
                               << "MenuDatabaze=1;MenuSkupina1=1;MenuSkupina2=1;MenuSpotreba=1;"
                                  "MenuX=1;button3=1;button11=1;start0=1;status=1;caption=1;"
                                  "saverButtons=1;gradient=1;picture=0";
    // The second group stays on while the other two databases go off, which shows that the keys
    // act separately: MenuSkupina2, button9 and start2 remain.
    QTest::newRow("databases off")
        << "DatabazeMesic=0;DatabazeUzv=0;DatabazeUzv2=1"
        << "MenuDatabaze=0;MenuSkupina1=0;MenuSkupina2=1;button3=0;button5=0;button4=0;"
           "button9=1;start0=0;start1=0;start2=1";
    QTest::newRow("no quick buttons") << "RychloTl=0"
                                      << "button1=0;button2=0;button3=0;button7=0;button11=0";
    QTest::newRow("consumption entries") << "Esp=1;Voda=0;Elekt=1;Plyn=0"
                                         << "MenuSpotreba=1;Voda1=0;Elektrina1=1;Plyn1=0";
    QTest::newRow("consumption menu off") << "Esp=0"
                                          << "MenuSpotreba=0";
    // Switching the gradient off and the picture on in one row checks that the two background
    // layers follow their own keys.
    QTest::newRow("bars and caption off")
        << "X=0;StatusBar1=0;GradientCaption1=0;TlPr=0;GradientBckg1=0;PozadiBckg1=1"
        << "MenuX=0;status=0;caption=0;saverButtons=0;gradient=0;picture=1";
    // TlPr decides about the saver buttons by itself; they stay although the caption next to them
    // is off.
    QTest::newRow("saver buttons without caption") << "GradientCaption1=0;TlPr=1"
                                                   << "caption=0;saverButtons=1";
}

// The prefix of each expected name picks the kind of widget and the rest is its number: "button11"
// gives mid(6) = 11 and "start2" gives mid(5) = 2. Names that match no case are looked up as menu
// actions. The window is never shown here, so isVisible() would be false for its child widgets;
// isHidden() tells whether a widget was hidden explicitly.
void TestMainWindow::visibilityByKeys() {
    QFETCH(QString, keys);
    QFETCH(QString, expected);
    setKeys(keys);
    std::unique_ptr<THlavni_Formular> w(create());
    MainMenus* menus = w->menus();
    for (const QString& pair : expected.split(u';', Qt::SkipEmptyParts)) {
        const QString what = pair.section(u'=', 0, 0);
        const bool want = pair.section(u'=', 1) == QLatin1String("1");
        bool got = false;
        if (what.startsWith("Menu"))
            got = menus->menu(what)->menuAction()->isVisible();
        else if (what.startsWith("button"))
            got = !w->largeButton(what.mid(6).toInt())->isHidden();
        else if (what.startsWith("start"))
            got = w->surface()->startMenu()->isRowVisible(StartMenu::Row(what.mid(5).toInt()));
        else if (what == "status")
            got = !w->surface()->statusBar()->isHidden();
        else if (what == "caption")
            got = w->gradientCaption()->isCaptionOn();
        else if (what == "saverButtons")
            got = !w->captionButtons()->isHidden();
        else if (what == "gradient")
            got = !w->surface()->fillBckg1()->isHidden();
        else if (what == "picture")
            got = !w->surface()->pozadi()->isHidden();
        else
            got = menus->action(what)->isVisible();
        // The name is given as the failure text, because one row checks many items in the same
        // loop.
        QVERIFY2(got == want, qPrintable(what));
    }
}

void TestMainWindow::startKeysAndFlags() {
    Registry flags(QStringLiteral("RunFrm"));
    flags.writeBool("RunFrm", true); // left by a crash
    flags.writeBool("FrmGraf", true);
    // The keys get wrong values on purpose, so the later checks can pass only if construction
    // overwrites them.
    setKeys("StaraDat=0;Directory=x;ParentDirectory=y");
    // Has to precede create(), as the window writes the screen saver settings while it is being
    // constructed. The comparison below allows exactly one write, from {false, 0} to {true, 300}.
    m_fakes->screenSaver.presetSettings({false, 0}); // switched off before the start
    std::unique_ptr<THlavni_Formular> w(create());
    const ScreenSaverSettings switchedOn{true, 300};
    QCOMPARE(m_fakes->screenSaver.writes(), QList<ScreenSaverSettings>{switchedOn});
    QVERIFY(!flags.readBool("RunFrm"));
    QVERIFY(!flags.readBool("FrmGraf"));
    // Both directory keys are expected to come from the current directory: with /a/b they would be
    // /a/b/Zlatkor.ini and /a/b/, the second keeping its trailing slash.
    const QString dir = QDir::currentPath();
    QCOMPARE(ini().readBool("StaraDat"), true);
    QCOMPARE(ini().readString("Directory"), QDir::toNativeSeparators(dir + "/Zlatkor.ini"));
    QCOMPARE(ini().readString("ParentDirectory"), QDir::toNativeSeparators(dir + "/"));
    QCOMPARE(m_state->VerzeProgramu, QString("5.6"));
    QCOMPARE(m_state->VerzeWindows, QString("3.6"));
    QCOMPARE(m_state->DtVis, QString("False"));
    QCOMPARE(w->surface()->panel(0)->text(), QString("Zlatkor"));
    QCOMPARE(w->surface()->panel(1)->text(), QString("Otevírá se..."));
    QCOMPARE(w->largeButton(12)->text(), QString("Tel. seznam  "));
    QCOMPARE(w->largeButton(1)->toolTip(), QString("Aktivuje spořič obrazovky"));
    QCOMPARE(w->toolTip(), QString("Verze 5.6"));
    QVERIFY(m_fakes->messages.messages().isEmpty());
}

void TestMainWindow::brokenSettingsStillOpen_data() {
    QTest::addColumn<QByteArray>("content"); // "-" removes the file
    QTest::newRow("missing") << QByteArray("-");
    QTest::newRow("empty") << QByteArray();
    // Damages the file in several ways at once: a section header that is never closed, a doubled
    // equals sign, a line with no key and bytes that are not valid UTF-8.
    QTest::newRow("garbage") << QByteArray("\x01\xff[[[Nastaveni\nBut1.L==abc\n=\n\xc3");
}

void TestMainWindow::brokenSettingsStillOpen() {
    QFETCH(QByteArray, content);
    // The file goes first in every row. The block below then writes the new content and closes the
    // file at its end, so the content is on disk before the window reads it.
    QFile::remove(m_folder->filePath("Zlatkor.ini"));
    if (content != "-") {
        QFile f(m_folder->filePath("Zlatkor.ini"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    std::unique_ptr<THlavni_Formular> w(create());
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    // None of the three contents has But3 keys, and this is where a button without a stored
    // position is put.
    QCOMPARE(w->largeButton(3)->pos(), QPoint(-11073, -11073));
    QVERIFY(w->largeButton(1)->isHidden()); // a missing flag hides what it governs
    // The start writes StaraDat even when there was no file, so a missing file exists again
    // afterwards.
    QCOMPARE(ini().readBool("StaraDat"), true);
    QVERIFY(m_fakes->messages.messages().isEmpty());
}

void TestMainWindow::readOnlySettingsAtStartLeaveTheRestRunning() {
    Registry flags(QStringLiteral("RunFrm"));
    flags.writeBool("RunFrm", true); // left by a crash
    flags.writeBool("FrmGraf", true);
    const QString file = m_folder->filePath("Zlatkor.ini");
    // Root may write regardless of these bits, so the expected messages depend on running as an
    // ordinary user.
    QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    std::unique_ptr<THlavni_Formular> w(create());
    QVERIFY(!m_fakes->messages.messages().isEmpty());
    // Several failed writes may each be reported, so the number is left open, but every message
    // has to name the file concerned.
    for (const QString& told : m_fakes->messages.messageTexts())
        QVERIFY2(told.contains("Zlatkor.ini"), qPrintable(told));
    // These values and the two flags do not depend on the settings file; they show that the start
    // went on after the failed writes.
    QCOMPARE(m_state->VerzeProgramu, QString("5.6"));
    QCOMPARE(m_state->VerzeWindows, QString("3.6"));
    QVERIFY(!flags.readBool("RunFrm"));
    QVERIFY(!flags.readBool("FrmGraf"));
    // Called directly because the window is not shown and so receives no activation event.
    w->FormActivate();
    QCOMPARE(w->windowTitle(), QString("Zlatkor 5.6"));
    QCOMPARE(w->toolTip(), QString("Verze 5.6"));
    // The window is still alive here and writes its positions when it is destroyed at the end of
    // the function, so the file has to be writable again by then.
    QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner));
}

void TestMainWindow::unreadableBackgroundPictureIsReported() {
    QFile f(m_folder->filePath("Rozbity.jpg"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("not a picture");
    f.close();
    setKeys("PozadiBckg1=1;GradientBckg1=0;PozadiPath=" + f.fileName());
    std::unique_ptr<THlavni_Formular> w(create());
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    // Exactly one message is expected although the window has also been shown and exposed, so
    // painting must not report the picture again.
    QCOMPARE(m_fakes->messages.messages().size(), 1);
    QVERIFY(m_fakes->messages.messages().first().text.contains("Rozbity.jpg"));
}

void TestMainWindow::previousYearMenu_data() {
    QTest::addColumn<bool>("folder");
    QTest::addColumn<QString>("staraDat01");
    QTest::addColumn<bool>("namesFail");
    QTest::addColumn<bool>("shown");
    QTest::newRow("no folder, key on") << false << "1" << false << false;
    QTest::newRow("no folder, key off") << false << "0" << false << false;
    QTest::newRow("folder, key on") << true << "1" << false << true;
    QTest::newRow("folder, key off") << true << "0" << false << false;
    // Folder and key would both allow the menu here; only the failed naming keeps it hidden.
    QTest::newRow("item names cannot open") << true << "1" << true << false;
}

void TestMainWindow::previousYearMenu() {
    QFETCH(bool, folder);
    QFETCH(QString, staraDat01);
    QFETCH(bool, namesFail);
    QFETCH(bool, shown);
    // rmpath() removes Data01 and then Data, but only while they are empty; it clears away a
    // folder that might be there already, so the rows without one start from a known state.
    QDir(m_folder->path()).rmpath("Data/Data01");
    if (folder)
        QVERIFY(QDir(m_folder->path()).mkpath("Data/Data01"));
    setKeys("StaraDat01=" + staraDat01);
    int named = 0;
    m_context.nastavJmenaStareDatabaze = [&named, namesFail](MainMenus&) {
        ++named;
        if (namesFail)
            throw StorageError(QStringLiteral("Tabulku Položky1.db nelze otevřít"));
    };
    // The start goes on past a failed naming: the window is made, the error reported.
    std::unique_ptr<THlavni_Formular> w(create());
    QCOMPARE(w->menus()->previousYearMenu()->menuAction()->isVisible(), shown);
    // The condition groups as (shown || namesFail) ? 1 : 0. Naming runs once when both folder and
    // key are present, including the row where it throws and the menu stays hidden; otherwise it
    // must not run at all.
    QCOMPARE(named, shown || namesFail ? 1 : 0);
    QCOMPARE(m_fakes->messages.messageTexts().filter("Položky1.db").size(), namesFail ? 1 : 0);
}

void TestMainWindow::positionsWrittenAtCloseAndReadBack() {
    {
        // The inner block ends the life of the window, and that alone triggers the writing; it is
        // neither shown nor closed. Left and top values differ for every button, so a swapped
        // coordinate or number would be noticed: button 7 gives But7.L = 70 and But7.T = 307.
        std::unique_ptr<THlavni_Formular> w(create());
        for (int n = 1; n <= 12; ++n)
            w->largeButton(n)->move(10 * n, 300 + n);
    }
    for (int n = 1; n <= 12; ++n) {
        QCOMPARE(ini().readInteger(QStringLiteral("But%1.L").arg(n)), 10 * n);
        QCOMPARE(ini().readInteger(QStringLiteral("But%1.T").arg(n)), 300 + n);
    }
    std::unique_ptr<THlavni_Formular> again(create());
    QCOMPARE(again->largeButton(7)->pos(), QPoint(70, 307));
}

void TestMainWindow::readOnlySettingsAtCloseReportOnce() {
    // A plain pointer is used so that the window can be destroyed at a chosen point, after the
    // file has been made unwritable and before the messages are counted.
    auto* w = create();
    const QString file = m_folder->filePath("Zlatkor.ini");
    QVERIFY(QFile::remove(file));
    QVERIFY(QDir().mkdir(file)); // nothing can be written there, not even by root
    delete w;
    // The positions of twelve buttons cannot be written, yet the user is to see a single message
    // and not one for each value.
    QCOMPARE(m_fakes->messages.messages().size(), 1);
    QVERIFY(m_fakes->messages.messages().first().text.contains("Zlatkor.ini"));
}

void TestMainWindow::closingPaths_data() {
    QTest::addColumn<QString>("path");
    QTest::newRow("large button") << "button";
    QTest::newRow("&Konec") << "Konec1";
    QTest::newRow("Konec programu") << "KonecProgramu1";
    QTest::newRow("tray Konec") << "KonecTray";
}

// Each path must emit closed() once and ask nothing. Closing only hides the window: it is still
// read afterwards and owned by the unique_ptr, so it must not delete itself.
void TestMainWindow::closingPaths() {
    QFETCH(QString, path);
    std::unique_ptr<THlavni_Formular> w(create());
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    QSignalSpy closed(w.get(), &THlavni_Formular::closed);
    if (path == "button")
        w->largeButton(7)->click();
    else
        w->menus()->action(path)->trigger();
    QCOMPARE(closed.count(), 1);
    QVERIFY(!w->isVisible());
    QVERIFY(m_fakes->messages.questions().isEmpty());
}

void TestMainWindow::largeButtonsAskForTheirCommands() {
    std::unique_ptr<THlavni_Formular> w(create());
    QSignalSpy commands(w.get(), &THlavni_Formular::commandRequested);
    QSignalSpy system(w.get(), &THlavni_Formular::systemScreenSaverRequested);
    QSignalSpy own(w.get(), &THlavni_Formular::ownScreenSaverRequested);
    QSignalSpy shutDown(w.get(), &THlavni_Formular::shutDownRequested);
    w->largeButton(1)->click();
    w->largeButton(8)->click();
    w->largeButton(2)->click();
    w->largeButton(11)->click();
    w->largeButton(12)->click();
    w->captionButtons()->widget1()->click();
    w->captionButtons()->widget2()->click();
    // Seven clicks were made. Buttons 11 and 12 account for the two commands; buttons 1, 2 and 8
    // and the two caption buttons share the other three signals, giving two, two and one.
    QCOMPARE(system.count(), 2);
    QCOMPARE(own.count(), 2);
    QCOMPARE(shutDown.count(), 1);
    QCOMPARE(commands.count(), 2);
    // The spy keeps the signals in the order of the clicks: button 11 asks for the addresses,
    // button 12 for the phone list.
    QCOMPARE(commands[0][0].value<Command>().tool, ToolWindowKind::Addresses);
    QCOMPARE(commands[1][0].value<Command>().tool, ToolWindowKind::PhoneList);
}

void TestMainWindow::groupDropDownTakesMenuNames() {
    std::unique_ptr<THlavni_Formular> w(create());
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    // Groups and entries are counted from 1, but the actions of the menu from 0, so entry 3 is
    // found below at index 2.
    w->menus()->setDatabaseEntry(2, 3, QStringLiteral("Auto"));
    // The menu has to open without a nested event loop, because click() must return while it is
    // still visible for the checks that follow.
    w->largeButton(9)->click();
    QMenu* menu = w->menus()->groupDropDown(2);
    QVERIFY(menu->isVisible());
    QVERIFY(menu->actions().at(2)->text().contains("Auto"));
    // The lower left corner of the button in screen coordinates, since a popup menu reports its
    // position relative to the screen.
    const QPoint under = w->largeButton(9)->mapToGlobal(QPoint(0, w->largeButton(9)->height()));
    QCOMPARE(menu->pos(), under);
    menu->close();
}

void TestMainWindow::activationRestoresCaption() {
    std::unique_ptr<THlavni_Formular> w(create());
    // A foreign title is set before showing, so finding "Zlatkor 5.6" later proves that activation
    // restored it.
    w->setWindowTitle("Měsíc Leden");
    w->show();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    QCOMPARE(w->windowTitle(), QString("Zlatkor 5.6"));
    QCOMPARE(w->gradientCaption()->text(), QString("Zlatkor 5.6"));
    QCOMPARE(w->surface()->pozadi()->toolTip(), QString("Verze 5.6"));
}

void TestMainWindow::firstPaint_data() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QStringList>("hooks");
    QTest::addColumn<bool>("tray");
    QTest::addColumn<bool>("passwordRight");
    QTest::newRow("nothing, tray on")
        << "HAct=0;Tipy=0;TrayIcon1=1" << QStringList() << true << true;
    QTest::newRow("nothing, tray off")
        << "HAct=0;Tipy=0;TrayIcon1=0" << QStringList() << false << true;
    QTest::newRow("password then tips")
        << "HAct=1;Tipy=1;TrayIcon1=0" << QStringList{"password", "tips"} << false << true;
    QTest::newRow("tips only") << "HAct=0;Tipy=1;TrayIcon1=1" << QStringList{"tips"} << true
                               << true;
    // A wrong password closes the main window before anything else of the start runs.
    QTest::newRow("wrong password")
        << "HAct=1;Tipy=1;TrayIcon1=1" << QStringList{"password"} << false << false;
}

// The hooks append to one list, so comparing it checks the order as well as the number of calls.
// With a wrong password the list ends after "password", the window closes once and the tray icon
// stays off despite its key.
void TestMainWindow::firstPaint() {
    QFETCH(QString, keys);
    QFETCH(QStringList, hooks);
    QFETCH(bool, tray);
    QFETCH(bool, passwordRight);
    setKeys(keys);
    QStringList called;
    m_context.passwordPrompt = [&called, passwordRight] {
        called << "password";
        return passwordRight;
    };
    m_context.tipOfTheDay = [&called] { called << "tips"; };
    std::unique_ptr<THlavni_Formular> w(create());
    QSignalSpy closed(w.get(), &THlavni_Formular::closed);
    // Construction alone must not count as the first paint; the state changes only after the
    // window is shown and events are processed.
    QVERIFY(!m_state->PrvniKresleniHotovo);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    QTRY_VERIFY(m_state->PrvniKresleniHotovo);
    QCOMPARE(called, hooks);
    QCOMPARE(closed.count(), passwordRight ? 0 : 1);
    QCOMPARE(w->isVisible(), passwordRight);
    QCOMPARE(w->tray()->isIconVisible(), tray);
    QCOMPARE(w->tray()->icon()->toolTip(), QString("Zlatkor"));
    w->update();
    QTest::qWait(20);
    // Calling it directly guarantees a second pass, even in the row where the wrong password has
    // hidden the window and update() brings no paint event.
    w->FormPaint();
    QCOMPARE(called, hooks); // once per run
    QVERIFY(m_fakes->messages.messages().isEmpty());
}

void TestMainWindow::hintsGoToTheShowingWindow() {
    std::unique_ptr<THlavni_Formular> w(create());
    QStatusTipEvent tip(QStringLiteral("Otevře menu s databází"));
    // sendEvent() delivers at once, so the panel can be checked without running the event loop.
    QCoreApplication::sendEvent(w->largeButton(4), &tip);
    QCOMPARE(w->surface()->panel(1)->text(), QString("Otevře menu s databází"));
    QCOMPARE(w->largeButton(4)->statusTip(), QString("Otevře menu s databází"));

    QString databasePanel;
    m_state->databaseHintPanel = [&databasePanel](const QString& t) { databasePanel = t; };
    // From here until DtVisFalse() hints go to databaseHintPanel alone, which is why the main
    // window's own panel must still show the previous text below.
    m_state->DtVisTrue();
    w->ShowHint(QStringLiteral("Zavře tento program"));
    QCOMPARE(databasePanel, QString("Zavře tento program"));
    QCOMPARE(w->surface()->panel(1)->text(), QString("Otevře menu s databází"));
    m_state->DtVisFalse();
    w->ShowHint(QStringLiteral("Seznam adres"));
    QCOMPARE(w->surface()->panel(1)->text(), QString("Seznam adres"));
}

void TestMainWindow::moveMode() {
    // With the gradient off the layer starts hidden, so the test can tell that move mode shows it
    // and that leaving the mode hides it again.
    setKeys("GradientBckg1=0");
    std::unique_ptr<THlavni_Formular> w(create());
    BackgroundLayer* layer = w->surface()->fillBckg1();
    QVERIFY(layer->isHidden());
    QAction* entry = w->menus()->action("Manipulace1");
    entry->trigger();
    QVERIFY(entry->isChecked());
    QVERIFY(!layer->isHidden());
    QCOMPARE(layer->fill(), BackgroundLayer::Fill::CrossFill);

    QSignalSpy commands(w.get(), &THlavni_Formular::commandRequested);
    // In move mode a click attaches the handle to the button instead of sending its command.
    w->largeButton(11)->click();
    QCOMPARE(commands.count(), 0);
    QCOMPARE(w->moveMode()->handle()->attached(), w->largeButton(11));

    entry->trigger();
    QVERIFY(!entry->isChecked());
    QVERIFY(layer->isHidden());
    QCOMPARE(layer->fill(), BackgroundLayer::Fill::GradientFill);
    QVERIFY(!w->moveMode()->handle()->attached());
    w->largeButton(11)->click();
    // The spy has been counting since move mode was on, so a total of 1 means that only this last
    // click sent a command.
    QCOMPARE(commands.count(), 1);
}

void TestMainWindow::centreAndBottomAnchoring() {
    std::unique_ptr<THlavni_Formular> w(create());
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    MainSurface* s = w->surface();
    s->resize(800, 600); // the client area alone, as the window lays it out
    w->menus()->action("NaStred1")->trigger();
    // At a width of 800 the middle is 400: button 1 starts 258 to the left of it, button 2 starts
    // 158 and button 12 starts 22 to the right.
    QCOMPARE(w->largeButton(1)->pos(), QPoint(142, 40));
    QCOMPARE(w->largeButton(2)->pos(), QPoint(558, 40));
    QCOMPARE(w->largeButton(12)->pos(), QPoint(422, 208));
    // The three lower items keep their distance from the bottom edge, so at a height of 600 they
    // stand at 284, 551 and 578.
    QCOMPARE(s->startMenu()->y(), 600 - 316);
    QCOMPARE(s->startButton()->y(), 600 - 49);
    QCOMPARE(s->activeMenu()->y(), 600 - 22);
    // Read while the window is alive, because its destruction would store the centred position.
    // Button 1 is at 142 by now, but the file still holds 254.
    QCOMPARE(ini().readInteger("But1.L"), 254); // centring writes nothing
}

void TestMainWindow::backgroundPictureCommands() {
    const QString picture = m_folder->filePath("Pozadi.jpg");
    QString title, filters;
    QString answer;
    // Captures by reference, so changing answer later changes what the same window gets from its
    // next dialog. While answer is empty the dialog counts as cancelled.
    m_context.chooseBackgroundFile = [&](QWidget*, const QString& t, const QString& f) {
        title = t;
        filters = f;
        QDir::setCurrent(QDir::tempPath()); // dialogs may move the current directory
        return answer;
    };
    setKeys("PozadiBckg1=0;PozadiPath=Stary.jpg");
    std::unique_ptr<THlavni_Formular> w(create());
    const QString current = QDir::currentPath();

    w->menus()->action("PozadiOtevrit")->trigger(); // cancelled
    QCOMPARE(title, QString("Obrázek pro pozadí Hlavního okna"));
    QVERIFY(filters.startsWith("Všechny (*.jpeg *.jpg *.dib *.gif *.bmp *.emf *.wmf);;JPEG"));
    QVERIFY(filters.endsWith("Všechny Soubory (*.*)"));
    QCOMPARE(ini().readString("PozadiPath"), QString("Stary.jpg"));
    // The hook has moved the current directory even on cancelling, so the command has to put it
    // back in both cases.
    QCOMPARE(QDir::currentPath(), current);

    answer = picture;
    w->menus()->action("PozadiOtevrit")->trigger();
    QCOMPARE(QDir::currentPath(), current);
    QCOMPARE(ini().readString("PozadiPath"), picture);
    QCOMPARE(ini().readBool("PozadiBckg1"), true);
    // The whole list is compared, which also proves that the cancelled attempt before said
    // nothing.
    QCOMPARE(m_fakes->messages.messageTexts(),
             QStringList{"Soubor se bude načítat ze " + picture + "\n Cesta Nastavena..."});
    QVERIFY(!w->surface()->pozadi()->isHidden());
    QVERIFY(w->surface()->pozadi()->hasPicture());

    w->menus()->action("PozadiZadne")->trigger();
    QVERIFY(w->surface()->pozadi()->isHidden());
    QCOMPARE(ini().readBool("PozadiBckg1"), false);
    // Choosing no picture clears only the switch; the path is kept in the settings.
    QCOMPARE(ini().readString("PozadiPath"), picture);
}

void TestMainWindow::startMenuCopiesGroupCaptions() {
    std::unique_ptr<THlavni_Formular> w(create());
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    // The text changes after the window was built, so the start menu can show it only if it copies
    // the captions when it opens.
    w->largeButton(4)->setText("Chata");
    MainSurface* s = w->surface();
    QStatusTipEvent enter(QString{});
    QEvent hover(QEvent::Enter);
    QCoreApplication::sendEvent(s->statusBar(), &hover);
    QVERIFY(s->startButton()->isVisible());
    s->startButton()->click();
    QVERIFY(s->startMenu()->isVisible());
    QCOMPARE(s->startMenu()->databaseButton(StartMenu::Group1)->text(), QString("Chata"));
    QCOMPARE(s->startMenu()->databaseButton(StartMenu::Group2)->text(), QString("Skupina dat. 2"));
    // A click on the surface outside the menu closes it. The second opening goes through
    // openStartMenu() and is ended by the storno button, which must hide the start button as well.
    QTest::mouseClick(s, Qt::LeftButton, {}, QPoint(700, 100));
    QVERIFY(!s->startMenu()->isVisible());
    s->openStartMenu();
    s->startMenu()->stornoButton()->click();
    QVERIFY(!s->startMenu()->isVisible());
    QVERIFY(!s->startButton()->isVisible());
}

void TestMainWindow::minimiseHidesIntoTray_data() {
    QTest::addColumn<bool>("trayKey");
    QTest::addColumn<bool>("doubleClick"); // otherwise "Zobrazení"
    QTest::addColumn<bool>("desktopTray");
    QTest::newRow("TrayIcon1 off, Zobrazení") << false << false << true;
    QTest::newRow("TrayIcon1 off, double click") << false << true << true;
    QTest::newRow("TrayIcon1 on, Zobrazení") << true << false << true;
    QTest::newRow("desktop without a tray") << false << false << false;
}

void TestMainWindow::minimiseHidesIntoTray() {
    QFETCH(bool, trayKey);
    QFETCH(bool, doubleClick);
    QFETCH(bool, desktopTray);
    setKeys(trayKey ? "TrayIcon1=1" : "TrayIcon1=0");
    // Replaces the question to the desktop, so the result does not depend on where the test runs.
    m_context.systemTrayAvailable = [desktopTray] { return desktopTray; };
    std::unique_ptr<THlavni_Formular> w(create());
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    // The icon follows its key only once the first paint has been handled, so the checks wait for
    // that.
    QTRY_VERIFY(m_state->PrvniKresleniHotovo);
    QCOMPARE(w->tray()->isIconVisible(), trayKey);
    QVERIFY(!w->menus()->action("Zobrazeni1")->isVisible());
    w->setWindowState(Qt::WindowMinimized); // as the user minimises it
    // That something does not happen cannot be polled for, so this branch waits a fixed 50 ms to
    // give a wrong hiding time to show.
    if (!desktopTray) {
        // Nowhere to restore it from: it stays minimised in the task bar.
        QTest::qWait(50);
        QVERIFY(w->isVisible());
        QVERIFY(w->isMinimized());
        QCOMPARE(w->tray()->isIconVisible(), trayKey);
        return;
    }
    QTRY_VERIFY(!w->isVisible());
    // The icon must appear even when TrayIcon1 is off, because the hidden window could not be
    // brought back without it.
    QVERIFY(w->tray()->isIconVisible());
    QVERIFY(w->menus()->action("Zobrazeni1")->isVisible());
    if (doubleClick)
        emit w->tray()->icon()->activated(QSystemTrayIcon::DoubleClick);
    else
        w->menus()->action("Zobrazeni1")->trigger();
    // Checked without waiting, so both ways of restoring have to finish within the call.
    QVERIFY(w->isVisible());
    QVERIFY(!w->isMinimized());
    // The icon returns to what the key says: with TrayIcon1=0 it was shown only while the window
    // was hidden.
    QCOMPARE(w->tray()->isIconVisible(), trayKey);
    QVERIFY(!w->menus()->action("Zobrazeni1")->isVisible());
}

int main(int argc, char** argv) {
    // Widgets need an application object first, and being declared before the test object it is
    // also destroyed after it. The exit code is the result of qExec(), which is zero when nothing
    // failed.
    Application app(argc, argv);
    TestMainWindow test(app);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_main_window.moc"

// Startup: the creation order behind the loading window and the item names reaching the main
// window.
#include "command/app_state.h"
#include "contacts/module/contact_modules.h"
#include "guard/module/password_record.h"
#include "guard/screen_saver_window.h"
#include "guard/shutdown_wait.h"
#include "platform/linux/application.h"
#include "platform/screen_saver_service.h"
#include "record_databases/module/item_name_targets.h"
#include "record_databases/module/item_names_module.h"
#include "settings/ini_entry.h"
#include "settings/program_settings.h"
#include "settings_dialog/settings_dialog.h"
#include "shell/caption_buttons.h"
#include "shell/dispatch.h"
#include "shell/loading_window.h"
#include "shell/main_menus.h"
#include "shell/main_window.h"
#include "shell/main_window_tray.h"
#include "shell/startup.h"
#include "tests/support/fake_services.h"
#include "tests/support/modal_closer.h"
#include "tests/support/temp_program_folder.h"
#include "tests/support/user_home.h"
#include "widgets/button_look.h"
#include "widgets/gradient_button.h"
#include "widgets/transition_picture.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace zlatkor;
using zlatkor::test::FakeServices;
using zlatkor::test::TempProgramFolder;

namespace {

class RecordingTargets : public ItemNameTargets {
public:
    QString entries[3][13];
    QString buttons[3];
    void setGroupTitle(int, const QString&) override {}
    void setGroupButtonCaption(int group, const QString& text) override { buttons[group] = text; }
    void setDatabaseEntry(int group, int n, const QString& text) override {
        entries[group][n] = text;
    }
    QString databaseEntry(int group, int n) const override { return entries[group][n]; }
    void setChartAndPrintEntries(int, int, const QString&) override {}
};

// Errors go to the fake's message box while it lives.
class ReportingTo {
public:
    explicit ReportingTo(MessageService& messages) { application()->setMessageService(&messages); }
    ~ReportingTo() { application()->setMessageService(nullptr); }

private:
    static Application* application() { return static_cast<Application*>(qApp); }
};

} // namespace

class TestStartup : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void stepsKeepTheProgramOrder();
    void runCreatesAndAdvancesOncePerStep();
    void brokenTableAtStartIsReportedAndStartGoesOn_data();
    void brokenTableAtStartIsReportedAndStartGoesOn();
    void everyKonecEndsTheProgram_data();
    void everyKonecEndsTheProgram();
    void passwordGuardsTheStart_data();
    void passwordGuardsTheStart();
    void transitionPictureBeforeToolWindows_data();
    void transitionPictureBeforeToolWindows();
    void guardButtonsReachThePlatform_data();
    void guardButtonsReachThePlatform();
    void loadingWindowTexts();
    void hintColour();

private:
    QTemporaryDir m_home;
};

void TestStartup::initTestCase() {
    QVERIFY(m_home.isValid());
    test::redirectUserHome(m_home);
}

void TestStartup::stepsKeepTheProgramOrder() {
    FakeServices fakes;
    const ProgramSettings settings(QDir::tempPath());
    AppState state;
    Startup startup(fakes.services(), settings, state);
    QStringList names;
    for (const StartupStep& step : startup.steps())
        names << step.name;
    QCOMPARE(names,
             (QStringList{"TDataModule12", "THlavni_Formular", "TForm11", "TDataModule14",
                          "TDataModule6", "TDataModule19", "TForm8", "TDataModule23", "TForm26",
                          "TDataModule2", "TFrmPruvodce", "TFrmHeslo", "TForm45"}));
}

void TestStartup::runCreatesAndAdvancesOncePerStep() {
    TempProgramFolder folder;
    QVERIFY(folder.isValid());
    FakeServices fakes;
    const ProgramSettings settings(folder.path());
    AppState state;
    Startup startup(fakes.services(), settings, state);
    TFormLoad loading(AppState::Version);
    startup.run(&loading);
    const int steps = int(startup.steps().size());
    QCOMPARE(loading.Gauge2()->value(), steps + 1);
    QCOMPARE(loading.Gauge2()->maximum(), steps + 1);
    QCOMPARE(loading.Gauge()->value(), loading.Gauge2()->value());
    QVERIFY(startup.itemNames());
    QVERIFY(startup.mainWindow());
    // The settings dialog lives from the start, owned by the main window, and "&Vlastnosti"
    // shows it without waiting.
    QVERIFY(startup.settingsDialog());
    QCOMPARE(startup.settingsDialog()->parentWidget(), startup.mainWindow());
    QVERIFY(!startup.settingsDialog()->isVisible());
    startup.mainWindow()->menus()->action(QStringLiteral("Vlastnosti1"))->trigger();
    QVERIFY(startup.settingsDialog()->isVisible());
    QVERIFY(!startup.settingsDialog()->isModal());
    QCOMPARE(state.VerzeProgramu, QString("5.6"));
    // The phone list is opened at start, the area codes only by their window.
    QVERIFY(startup.phones() && startup.phones()->table().isOpen());
    QVERIFY(startup.areaCodes() && !startup.areaCodes()->table().isOpen());

    // The names reached the main window while it was created.
    RecordingTargets expected;
    startup.itemNames()->NastavitPolozky(expected);
    QCOMPARE(startup.mainWindow()->menus()->databaseEntry(1, 1), expected.entries[1][1]);
    QCOMPARE(startup.mainWindow()->menus()->databaseEntry(2, 12), expected.entries[2][12]);
    QCOMPARE(startup.mainWindow()->largeButton(9)->text(), expected.buttons[2]);
    QVERIFY(fakes.messages.messages().isEmpty());
}

void TestStartup::brokenTableAtStartIsReportedAndStartGoesOn_data() {
    QTest::addColumn<QString>("table");
    QTest::addColumn<bool>("damaged"); // otherwise missing
    for (const char* table :
         {"RiVa Data/TextData.db", "Data/Položky1.db", "Data/Položky2.db", "RiVa Data/TelSez.DB"}) {
        QTest::addRow("%s missing", table) << QString::fromUtf8(table) << false;
        QTest::addRow("%s damaged", table) << QString::fromUtf8(table) << true;
    }
}

void TestStartup::brokenTableAtStartIsReportedAndStartGoesOn() {
    QFETCH(QString, table);
    QFETCH(bool, damaged);
    TempProgramFolder folder;
    QVERIFY(folder.isValid());
    QFile file(folder.filePath(table));
    if (damaged) {
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QByteArray(8192, '\x5a'));
        file.close();
    } else {
        QVERIFY(file.remove());
    }
    FakeServices fakes;
    ReportingTo reporting(fakes.messages);
    const ProgramSettings settings(folder.path());
    AppState state;
    Startup startup(fakes.services(), settings, state);
    TFormLoad loading(AppState::Version);
    startup.run(&loading);

    const QStringList told = fakes.messages.messageTexts();
    QCOMPARE(told.size(), 1);
    QVERIFY2(told.first().contains(QFileInfo(table).fileName()), qPrintable(told.first()));
    QCOMPARE(loading.Gauge2()->value(), loading.Gauge2()->maximum());
    QVERIFY(startup.mainWindow());
    QVERIFY(startup.ledger());
    QVERIFY(startup.dispatch());
    QCOMPARE(bool(startup.quickTexts()), !table.endsWith("TextData.db"));
    QVERIFY(startup.phones()); // its window tries the table again
    QCOMPARE(state.VerzeProgramu, QString("5.6"));
}

void TestStartup::everyKonecEndsTheProgram_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("inTray");
    QTest::newRow("large button") << "button" << false;
    QTest::newRow("&Konec") << "Konec1" << false;
    QTest::newRow("Konec programu") << "KonecProgramu1" << false;
    QTest::newRow("tray Konec") << "KonecTray" << false;
    QTest::newRow("tray Konec, window hidden in the tray") << "KonecTray" << true;
}

void TestStartup::everyKonecEndsTheProgram() {
    QFETCH(QString, path);
    QFETCH(bool, inTray);
    TempProgramFolder folder;
    QVERIFY(folder.isValid());
    FakeServices fakes;
    const ProgramSettings settings(folder.path());
    AppState state;
    auto startup = std::make_unique<Startup>(fakes.services(), settings, state);
    startup->run(nullptr);
    THlavni_Formular* w = startup->mainWindow();
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    if (inTray)
        w->tray()->hideIntoTray();
    QVERIFY(w->isVisible() != inTray);
    w->largeButton(3)->move(123, 45);

    QTimer::singleShot(0, w, [w, path] {
        if (path == "button")
            w->largeButton(7)->click();
        else
            w->menus()->action(path)->trigger();
    });
    QTimer stillRunning;
    stillRunning.setSingleShot(true);
    connect(&stillRunning, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
    stillRunning.start(5000);
    QCOMPARE(QCoreApplication::exec(), 0);
    stillRunning.stop();

    startup.reset(); // as main() does once the loop has ended
    IniEntry ini(folder.filePath("Zlatkor.ini"), "Nastaveni");
    QCOMPARE(ini.readInteger("But3.L"), 123);
    QCOMPARE(ini.readInteger("But3.T"), 45);
    for (int n = 1; n <= 12; ++n)
        for (const char* axis : {"L", "T"})
            QVERIFY(ini.readInteger(QStringLiteral("But%1.%2").arg(n).arg(axis)) != -11073);
}

void TestStartup::passwordGuardsTheStart_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("goesOn");
    QTest::newRow("right password") << "Heslo 1"
                                    << "OK" << true;
    QTest::newRow("wrong password") << "heslo 1"
                                    << "OK" << false;
    QTest::newRow("Storno") << "Heslo 1"
                            << "Storno" << false;
    QTest::newRow("close box") << "Heslo 1"
                               << "" << false;
}

void TestStartup::passwordGuardsTheStart() {
    QFETCH(QString, typed);
    QFETCH(QString, button);
    QFETCH(bool, goesOn);
    TempProgramFolder folder;
    QVERIFY(folder.isValid());
    IniEntry ini(folder.filePath("Zlatkor.ini"), "Nastaveni");
    ini.writeBool("HAct", true);
    ini.writeBool("Tipy", true);
    ini.writeString("Pas", guard::hashPassword("Heslo 1"));
    FakeServices fakes;
    const ProgramSettings settings(folder.path());
    AppState state;
    Startup startup(fakes.services(), settings, state);
    startup.run(nullptr);
    THlavni_Formular* w = startup.mainWindow();
    QSignalSpy closed(w, &THlavni_Formular::closed);
    test::ModalCloser closer;
    closer.enqueue([typed, button](QWidget* prompt) {
        prompt->findChild<QLineEdit*>()->insert(typed);
        if (button.isEmpty())
            prompt->close();
        for (QPushButton* b : prompt->findChildren<QPushButton*>())
            if (b->text() == button)
                b->click();
    });
    w->show();
    QTRY_VERIFY(state.PrvniKresleniHotovo);
    QTRY_COMPARE(closer.seenTitles().size(), goesOn ? 2 : 1);
    QCOMPARE(closer.seenTitles().first(), QString("Heslo"));
    if (goesOn) // the tip of the day comes after the password
        QCOMPARE(closer.seenTitles().last(), QString("tipy pro Zlatkor"));
    QCOMPARE(closed.count(), goesOn ? 0 : 1);
    QCOMPARE(w->isVisible(), goesOn);
}

void TestStartup::transitionPictureBeforeToolWindows_data() {
    QTest::addColumn<bool>("scr");
    QTest::addColumn<QStringList>("windows");
    QTest::newRow("Scr on") << true << QStringList{"zlatkor::TForm45", "zlatkor::TInfoBox"};
    QTest::newRow("Scr off") << false << QStringList{"zlatkor::TInfoBox"};
}

void TestStartup::transitionPictureBeforeToolWindows() {
    QFETCH(bool, scr);
    QFETCH(QStringList, windows);
    TempProgramFolder folder;
    QVERIFY(folder.isValid());
    IniEntry(folder.filePath("Zlatkor.ini"), "Nastaveni").writeBool("Scr", scr);
    FakeServices fakes;
    const ProgramSettings settings(folder.path());
    AppState state;
    Startup startup(fakes.services(), settings, state);
    startup.run(nullptr);
    QStringList shown;
    bool pictureLoaded = false;
    startup.dispatch()->setBeforeShow([&](QDialog& window) {
        shown << QString::fromLatin1(window.metaObject()->className());
        if (auto* picture = qobject_cast<TForm45*>(&window))
            pictureLoaded = !picture->picture().isNull();
        QTimer::singleShot(0, &window, [&window] { window.done(QDialog::Rejected); });
    });
    startup.dispatch()->run(toolCommand(ToolWindowKind::About));
    QCOMPARE(shown, windows);
    QCOMPARE(pictureLoaded, scr); // the delivered "Prechod_Info.png"
}

void TestStartup::guardButtonsReachThePlatform_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("saverOn");
    QTest::addColumn<int>("saverStarts");
    QTest::addColumn<int>("shutdowns");
    QTest::addColumn<QStringList>("windows");
    QTest::newRow("button 1") << "1" << true << 1 << 0 << QStringList();
    QTest::newRow("button 1, saver off") << "1" << false << 0 << 0 << QStringList();
    QTest::newRow("Widget2") << "Widget2" << true << 1 << 0 << QStringList();
    QTest::newRow("button 8") << "8" << true << 0 << 0 << QStringList{"zlatkor::TSporic"};
    QTest::newRow("Widget1") << "Widget1" << true << 0 << 0 << QStringList{"zlatkor::TSporic"};
    QTest::newRow("button 2") << "2" << true << 0 << 1 << QStringList{"zlatkor::TForm25"};
}

void TestStartup::guardButtonsReachThePlatform() {
    QFETCH(QString, control);
    QFETCH(bool, saverOn);
    QFETCH(int, saverStarts);
    QFETCH(int, shutdowns);
    QFETCH(QStringList, windows);
    TempProgramFolder folder;
    QVERIFY(folder.isValid());
    FakeServices fakes;
    fakes.shutdown.setSucceeds(false); // the program stays to be looked at
    const ProgramSettings settings(folder.path());
    AppState state;
    Startup startup(fakes.services(), settings, state);
    startup.run(nullptr);
    // The start switched the saver on; the user may have switched it off since.
    QCOMPARE(fakes.screenSaver.settings(), (ScreenSaverSettings{true, 300}));
    fakes.screenSaver.presetSettings({saverOn, saverOn ? 300 : 0});
    QStringList shown;
    startup.dispatch()->setBeforeShow([&](QDialog& window) {
        shown << QString::fromLatin1(window.metaObject()->className());
        const int answer = qobject_cast<TSporic*>(&window) ? QDialog::Rejected : QDialog::Accepted;
        QTimer::singleShot(0, &window, [&window, answer] { window.done(answer); });
    });
    THlavni_Formular* w = startup.mainWindow();
    if (control.startsWith("Widget"))
        w->captionButtons()->findChild<QToolButton*>(control)->click();
    else
        w->largeButton(control.toInt())->click();
    QCOMPARE(shown, windows);
    QCOMPARE(fakes.screenSaver.starts(), saverStarts);
    QCOMPARE(fakes.shutdown.requests(), shutdowns);
    QCOMPARE(startup.shutdownWait()->isVisible(), shutdowns > 0);
}

void TestStartup::loadingWindowTexts() {
    TFormLoad loading(AppState::Version);
    QCOMPARE(loading.VerzePg()->text(), QString("Verze 5.6"));
    QCOMPARE(loading.VerzePg()->toolTip(), QString("Verze programu"));
    QVERIFY(loading.Gauge()->isHidden());
    QCOMPARE(loading.Gauge()->toolTip(), QString("Stav načítání programu"));
    QVERIFY(loading.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(loading.windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(!loading.findChildren<QLabel*>().isEmpty());
    bool opening = false;
    for (QLabel* label : loading.findChildren<QLabel*>())
        opening |= label->text() == QStringLiteral("Otevírá se...");
    QVERIFY(opening);
}

void TestStartup::hintColour() {
    applyHintColour();
    QCOMPARE(QApplication::palette().color(QPalette::ToolTipBase), QColor(227, 224, 248));
}

int main(int argc, char** argv) {
    Application app(argc, argv);
    TestStartup test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_startup.moc"

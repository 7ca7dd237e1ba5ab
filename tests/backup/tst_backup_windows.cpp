// The backup and restore windows: an empty folder backed up without a question, the choices of
// the non-empty folder, the step labels, the remembered folder, the restore over two locations
// with the held tables closed and opened again, a refused table named, and the openers.
#include "backup/backup_openers.h"
#include "backup/backup_window.h"
#include "backup/module/backup_location.h"
#include "backup/restore_window.h"
#include "command/window_context.h"
#include "platform/linux/application.h"
#include "settings/program_settings.h"
#include "storage/layouts.h"
#include "storage/table.h"
#include "tests/backup/backup_files_fixture.h"
#include "tests/support/fake_dispatcher.h"
#include "tests/support/fake_services.h"
#include "tests/support/modal_closer.h"
#include "tests/support/user_home.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace zlatkor;
using namespace zlatkor::test;

namespace {

bool isRunning(const QLabel* label) {
    return label->palette().color(QPalette::WindowText) == Qt::red && label->font().bold();
}

bool isDone(const QLabel* label) {
    return label->font().strikeOut() && label->palette().color(QPalette::WindowText) == Qt::black;
}

} // namespace

class TestBackupWindows : public QObject {
    Q_OBJECT
public:
    explicit TestBackupWindows(Application& app) : m_app(app) {}

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void emptyFolderIsBackedUpWithoutAQuestion();
    void nonEmptyFolderChoices_data();
    void nonEmptyFolderChoices();
    void cancelledPickerWritesNothing();
    void warningPictureTellsItsText();
    void restoreFromTwoLocationsTheSecondWinning();
    void restoreNamesARefusedTableAndKeepsTheCurrent();
    void openersServeBothTools();

private:
    FolderPicker picker(QStringList answers);
    std::unique_ptr<TFrmZaloha> backupWindow();
    std::unique_ptr<TFrmOpenZaloha> restoreWindow(QStringList answers);

    Application& m_app;
    QTemporaryDir m_home;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<FakeServices> m_fakes;
    std::unique_ptr<ProgramSettings> m_settings;
    QString m_program;
    QString m_usb;
    QStringList m_pickerStarts;
    int m_closed = 0;
    int m_reopened = 0;
};

void TestBackupWindows::initTestCase() {
    QVERIFY(m_home.isValid());
    redirectUserHome(m_home);
}

void TestBackupWindows::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    m_program = m_dir->filePath("Zlatkor");
    m_usb = m_dir->filePath("usb");
    QDir().mkpath(m_usb);
    makeProgramFolder(m_program);
    m_fakes = std::make_unique<FakeServices>();
    m_fakes->clock.setNow(QDateTime(QDate(2026, 12, 18), QTime(9, 30, 0)));
    m_settings = std::make_unique<ProgramSettings>(m_program);
    m_app.setMessageService(&m_fakes->messages);
    m_pickerStarts.clear();
    m_closed = m_reopened = 0;
}

void TestBackupWindows::cleanup() {
    m_app.setMessageService(nullptr);
    rememberBackupFolder(*m_settings, QString());
    m_settings.reset();
    m_fakes.reset();
    m_dir.reset();
}

FolderPicker TestBackupWindows::picker(QStringList answers) {
    return [this, answers](QWidget*, const QString&, const QString& start) mutable {
        m_pickerStarts << start;
        return answers.isEmpty() ? QString() : answers.takeFirst();
    };
}

std::unique_ptr<TFrmZaloha> TestBackupWindows::backupWindow() {
    auto window =
        std::make_unique<TFrmZaloha>(*m_settings, m_fakes->messages, picker({m_usb, m_usb}));
    window->show();
    return window;
}

std::unique_ptr<TFrmOpenZaloha> TestBackupWindows::restoreWindow(QStringList answers) {
    HeldTables tables{[this] { ++m_closed; }, [this] { ++m_reopened; }};
    auto window = std::make_unique<TFrmOpenZaloha>(*m_settings, m_fakes->messages, m_fakes->clock,
                                                   picker(answers), tables);
    window->show();
    return window;
}

void TestBackupWindows::emptyFolderIsBackedUpWithoutAQuestion() {
    ModalCloser closer;
    auto window = backupWindow();
    window->AHMButton1Click();
    QCOMPARE(closer.seenTitles(), QStringList());
    QCOMPARE(rowCount(m_usb + "/Data/Leden.db"), 3);
    QCOMPARE(rowCount(m_usb + "/Data/Data01/Leden.db"), 5);
    QVERIFY(QFile::exists(m_usb + "/RiVa Data/TextData.db"));
    QCOMPARE(readFile(m_usb + "/Zlatkor.ini"), readFile(m_program + "/Zlatkor.ini"));
    for (auto step : {TFrmZaloha::DiskCheck, TFrmZaloha::CopyPhase, TFrmZaloha::DataStep,
                      TFrmZaloha::ContactsStep, TFrmZaloha::SettingsStep})
        QVERIFY2(isDone(window->stepLabel(step)), qPrintable(window->stepLabel(step)->text()));
    QLabel* end = window->stepLabel(TFrmZaloha::EndStep);
    QVERIFY(end->isVisible());
    QCOMPARE(end->text(), QString("Záloha je ukončena"));
    QVERIFY(end->font().bold() && !end->font().strikeOut());
    QCOMPARE(window->resultLabel()->text(), QString("Zapsáno a ověřeno souborů: 4."));
    QVERIFY(window->stepLabel(TFrmZaloha::DiskCheck)->text().startsWith("Kontrola složky /"));
    QCOMPARE(m_fakes->messages.messageTexts(), QStringList());

    // The folder is remembered: the next backup's picker opens there.
    QCOMPARE(rememberedBackupFolder(*m_settings), m_usb);
    closer.pressButton("Pokračovat");
    window->AHMButton1Click();
    QCOMPARE(m_pickerStarts.last(), m_usb);
}

void TestBackupWindows::nonEmptyFolderChoices_data() {
    QTest::addColumn<QString>("button"); // empty: the dialog closed by Escape
    QTest::addColumn<bool>("copied");
    QTest::addColumn<bool>("oldBackupLeft");
    QTest::newRow("Pokračovat") << "Pokračovat" << true << true;
    QTest::newRow("Vymazat") << "Vymazat" << true << false;
    QTest::newRow("Stornovat") << "Stornovat" << false << true;
    QTest::newRow("closed otherwise") << "" << false << true;
}

void TestBackupWindows::nonEmptyFolderChoices() {
    QFETCH(QString, button);
    QFETCH(bool, copied);
    QFETCH(bool, oldBackupLeft);
    writeFile(m_usb + "/Data/Stary.db", "old backup");
    writeFile(m_usb + "/Zlatkor.ini", "old settings");
    writeFile(m_usb + "/dopis.txt", "the user's own");
    m_fakes->messages.queueAnswers({true}); // erasing is confirmed
    ModalCloser closer;
    if (button.isEmpty())
        closer.pressKey(Qt::Key_Escape);
    else
        closer.pressButton(button);
    auto window = backupWindow();
    window->AHMButton1Click();

    QCOMPARE(closer.seenTitles(), QStringList({"Složka není prázdná..."}));
    QCOMPARE(readFile(m_usb + "/dopis.txt"), QByteArray("the user's own"));
    QCOMPARE(QFile::exists(m_usb + "/Data/Stary.db"), oldBackupLeft);
    QCOMPARE(QFile::exists(m_usb + "/Data/Leden.db"), copied);
    QCOMPARE(readFile(m_usb + "/Zlatkor.ini") == "old settings", !copied);
    QCOMPARE(m_fakes->messages.pendingAnswers(), button == "Vymazat" ? 0 : 1);
    if (copied) {
        QVERIFY(window->stepLabel(TFrmZaloha::EndStep)->isVisible());
    } else {
        QVERIFY(isRunning(window->stepLabel(TFrmZaloha::DiskCheck)));
        QVERIFY(!window->stepLabel(TFrmZaloha::EndStep)->isVisible());
        QVERIFY(!window->stepLabel(TFrmZaloha::DataStep)->font().strikeOut());
    }
}

void TestBackupWindows::cancelledPickerWritesNothing() {
    auto window = std::make_unique<TFrmZaloha>(*m_settings, m_fakes->messages, picker({}));
    window->AHMButton1Click();
    QCOMPARE(QDir(m_usb).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    QCOMPARE(rememberedBackupFolder(*m_settings), QString());
    QVERIFY(!window->stepLabel(TFrmZaloha::EndStep)->isVisibleTo(window.get()));
}

void TestBackupWindows::warningPictureTellsItsText() {
    auto window = backupWindow();
    window->Image1Click();
    QCOMPARE(m_fakes->messages.messageTexts(), QStringList(TFrmZaloha::warningText()));
    QVERIFY(TFrmZaloha::warningText().startsWith("UPOZORNĚNÍ: Záloha dat nemusí být vždy 100%."));
}

void TestBackupWindows::restoreFromTwoLocationsTheSecondWinning() {
    const QString second = m_dir->filePath("usb2");
    makeTwoBackups(m_usb, second);
    const QByteArray before = readFile(m_program + "/Data/Leden.db");
    m_fakes->messages.queueAnswers({true, false});
    auto window = restoreWindow({m_usb, second});
    window->AHMButton1Click();

    QCOMPARE(m_closed, 1);
    QCOMPARE(m_reopened, 1);
    QCOMPARE(m_fakes->messages.questions().size(), 2);
    QCOMPARE(m_fakes->messages.questions().first().title, QString("Další záloha"));
    QCOMPARE(m_fakes->messages.questions().first().iconKind, 2);
    QCOMPARE(rowCount(m_program + "/Data/Leden.db"), 20);
    QCOMPARE(rowCount(m_program + "/Data/Unor.db"), 11);
    QCOMPARE(readFile(window->keptFolder() + "/Data/Leden.db"), before);
    QCOMPARE(window->keptFolder(), m_program + "/Před obnovou 2026-12-18 09.30.00");
    QVERIFY(window->keptLabel()->text().contains(window->keptFolder()));
    QLabel* result = window->stepLabel(TFrmOpenZaloha::Result);
    QCOMPARE(result->text(), QString("Hotovo. Zavřete program a znovu ho spusťte"));
    QVERIFY(result->font().bold() && result->isVisible());
    QVERIFY(window->stepLabel(TFrmOpenZaloha::Reading)->text().endsWith(second));
    QCOMPARE(m_fakes->messages.messageTexts(), QStringList());
}

void TestBackupWindows::restoreNamesARefusedTableAndKeepsTheCurrent() {
    writeFile(m_usb + "/Data/Leden.db", "poškozený soubor");
    ledger(m_usb + "/Data/Unor.db", 2);
    const QByteArray current = readFile(m_program + "/Data/Leden.db");
    m_fakes->messages.queueAnswers({false});
    auto window = restoreWindow({m_usb});
    window->AHMButton1Click();
    QCOMPARE(readFile(m_program + "/Data/Leden.db"), current);
    QCOMPARE(rowCount(m_program + "/Data/Unor.db"), 2);
    const QStringList messages = m_fakes->messages.messageTexts();
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages.first().contains("Data/Leden.db"), qPrintable(messages.first()));
    QCOMPARE(m_reopened, 1);
}

void TestBackupWindows::openersServeBothTools() {
    FakeDispatcher dispatcher;
    WindowContext context;
    context.services = m_fakes->services();
    context.settings = m_settings.get();
    backup::registerOpeners(dispatcher, context, {}, picker({}));
    QStringList titles;
    dispatcher.onModal = [&titles](QDialog& window) { titles << window.windowTitle(); };
    dispatcher.run(toolCommand(ToolWindowKind::Backup));
    dispatcher.run(toolCommand(ToolWindowKind::Restore));
    QCOMPARE(titles, QStringList({"Zálohování dat ze všech databází", "Otevření zálohy"}));
}

int main(int argc, char** argv) {
    Application app(argc, argv);
    TestBackupWindows test(app);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_backup_windows.moc"

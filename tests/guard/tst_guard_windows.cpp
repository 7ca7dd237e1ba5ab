// The small windows of the guard: the shut-down question and wait window, the program's own
// screen saver, the about box and the tip of the day.
#include "command/app_state.h"
#include "guard/about_animations.h"
#include "guard/about_box.h"
#include "guard/module/tips.h"
#include "guard/screen_saver_window.h"
#include "guard/shutdown_question.h"
#include "guard/shutdown_wait.h"
#include "guard/tips_dialog.h"
#include "platform/linux/application.h"
#include "settings/ini_entry.h"
#include "settings/program_settings.h"
#include "tests/support/temp_program_folder.h"
#include "widgets/gradient_caption.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace zlatkor;
using zlatkor::test::TempProgramFolder;

namespace {

// Drives the real windows with simulated clicks and keys, then compares their texts, results and
// timers with fixed expectations. A test builds its window on the stack, opens it without
// blocking, waits until it is exposed, sends the input and looks at what is left. The link opener
// of the about box and the tip chooser are callbacks, so tests can record the calls instead of
// starting a browser or depending on chance. Settings reach the windows through m_settings, which
// init() rebuilds for every run. The label helper lets a test look for a text without knowing
// which label carries it.
QStringList labelTexts(const QWidget& window) {
    QStringList texts;
    for (const QLabel* label : window.findChildren<QLabel*>())
        texts << label->text();
    return texts;
}

} // namespace

// Qt Test runs the private slots in the order declared here. A slot ending in `_data` fills the
// rows for the slot of the same name, and init() and cleanup() run around each row, not just
// around each slot.
class TestGuardWindows : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void shutDownQuestion_data();
    void shutDownQuestion();
    void shutDownWait();
    void ownScreenSaverClosesByClick_data();
    void ownScreenSaverClosesByClick();
    void ownScreenSaverAnimatesOnlyWhileShown();
    void aboutBox();
    void aboutBoxLinks_data();
    void aboutBoxLinks();
    void tipsShowChosenTips();
    void tipsWithoutTips();
    void tipsCheckBoxFollowsAndWritesTipy_data();
    void tipsCheckBoxFollowsAndWritesTipy();

private:
    // Declared before m_settings, which is built on this folder's path: members are destroyed in
    // reverse order, so the settings go first even without cleanup().
    std::unique_ptr<TempProgramFolder> m_folder;
    std::unique_ptr<ProgramSettings> m_settings;
};

// If the folder is not valid, QVERIFY leaves here with m_settings still null. Qt Test then skips
// the test function, so the tests may dereference m_settings without checking it.
void TestGuardWindows::init() {
    m_folder = std::make_unique<TempProgramFolder>();
    QVERIFY(m_folder->isValid());
    m_settings = std::make_unique<ProgramSettings>(m_folder->path());
}

// Runs after a failed test too, because a failing check just returns from the test function. The
// settings are released before the folder they were built on.
void TestGuardWindows::cleanup() {
    m_settings.reset();
    m_folder.reset();
}

// The results are cast to int because the column is declared as int and QDialog::result() returns
// int; QCOMPARE needs both sides to have the same type.
void TestGuardWindows::shutDownQuestion_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("result");
    QTest::newRow("Ano") << "Ano" << int(QDialog::Accepted);
    QTest::newRow("Alt+A") << "Alt+A" << int(QDialog::Accepted);
    QTest::newRow("Ne") << "Ne" << int(QDialog::Rejected);
    // The key goes to whichever widget has the focus, so this row fails if the initial focus ever
    // moves to the button that accepts.
    QTest::newRow("Enter keeps the computer on") << "Enter" << int(QDialog::Rejected);
    QTest::newRow("Escape") << "Escape" << int(QDialog::Rejected);
}

void TestGuardWindows::shutDownQuestion() {
    QFETCH(QString, how);
    QFETCH(int, result);
    TForm25 question(*m_settings);
    QCOMPARE(question.windowTitle(), QStringLiteral("Okamžitě vypne"));
    QVERIFY(labelTexts(question).contains(QStringLiteral("Opravdu si přejete vypnout počítač ?")));
    // The trailing spaces belong to the caption and are compared exactly. The ampersand makes A
    // the mnemonic that the "Alt+A" row presses.
    QCOMPARE(question.yesButton()->text(), QStringLiteral("&Ano     "));
    QCOMPARE(question.yesButton()->toolTip(), QStringLiteral("Ihned vypne"));
    QCOMPARE(question.noButton()->text(), QStringLiteral("&Ne   "));
    QCOMPARE(question.noButton()->toolTip(), QStringLiteral("Tuto akci zruší"));
    // open() returns at once, where exec() would block here and leave nobody to send the input.
    question.open();
    QVERIFY(QTest::qWaitForWindowExposed(&question));
    // A button's mnemonic works as a shortcut of the active window, so the window is activated
    // before any key is sent.
    question.activateWindow();
    if (how == QLatin1String("Ano"))
        QTest::mouseClick(question.yesButton(), Qt::LeftButton);
    else if (how == QLatin1String("Alt+A"))
        QTest::keyClick(&question, Qt::Key_A, Qt::AltModifier);
    else if (how == QLatin1String("Ne"))
        QTest::mouseClick(question.noButton(), Qt::LeftButton);
    else if (how == QLatin1String("Enter"))
        QTest::keyClick(question.focusWidget(), Qt::Key_Return);
    else
        QTest::keyClick(&question, Qt::Key_Escape);
    // Polls while events are processed, so the window need not have closed within the click or key
    // call itself. The result is read only after that.
    QTRY_VERIFY(!question.isVisible());
    QCOMPARE(question.result(), result);
}

void TestGuardWindows::shutDownWait() {
    // Declared before the window so that it outlives it; a parent destroyed first would delete a
    // child that lives on the stack.
    QWidget owner;
    TForm26 wait(&owner);
    QVERIFY(wait.windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(labelTexts(wait).contains(QStringLiteral("Vypínám Počítač")));
    QVERIFY(labelTexts(wait).contains(QStringLiteral("Čekejte...")));
    QCOMPARE(wait.toolTip(), QStringLiteral("Čekejte"));
    wait.showCentred();
    QVERIFY(wait.isVisible());
    const QRect screen = wait.screen()->geometry();
    // One pixel of tolerance covers integer rounding. A window 301 wide on a 1920 wide screen
    // would belong at 809.5; placed at 809 its centre is 959, placed at 810 it is 960, and the
    // screen's centre is 959.
    QVERIFY(qAbs(wait.geometry().center().x() - screen.center().x()) <= 1);
    QVERIFY(qAbs(wait.geometry().center().y() - screen.center().y()) <= 1);
}

// The rows differ in the button as well: the single click is made with the right one, the double
// click with the left one.
void TestGuardWindows::ownScreenSaverClosesByClick_data() {
    QTest::addColumn<bool>("twice");
    QTest::newRow("click") << false;
    QTest::newRow("double click") << true;
}

void TestGuardWindows::ownScreenSaverClosesByClick() {
    QFETCH(bool, twice);
    QWidget owner;
    TSporic saver(&owner);
    QCOMPARE(saver.windowTitle(), QStringLiteral("Spořič obrazovky"));
    QCOMPARE(saver.toolTip(), QStringLiteral("Spořič"));
    QVERIFY(saver.windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(saver.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(saver.windowState().testFlag(Qt::WindowMaximized));
    saver.open();
    QVERIFY(QTest::qWaitForWindowExposed(&saver));
    // A point off the centre and away from the edges, for instance (400, 200) in a window of 1200
    // by 800.
    const QPoint somewhere(saver.width() / 3, saver.height() / 4);
    if (twice)
        QTest::mouseDClick(&saver, Qt::LeftButton, Qt::NoModifier, somewhere);
    else
        QTest::mouseClick(&saver, Qt::RightButton, Qt::NoModifier, somewhere);
    // Checked without polling: the saver must be hidden and its timer stopped by the time the
    // click call returns.
    QVERIFY(!saver.isVisible());
    QVERIFY(!saver.timer().isActive());
}

void TestGuardWindows::ownScreenSaverAnimatesOnlyWhileShown() {
    QWidget owner;
    TSporic saver(&owner);
    QVERIFY(!saver.timer().isActive());
    saver.open();
    QVERIFY(QTest::qWaitForWindowExposed(&saver));
    QVERIFY(saver.timer().isActive());
    // One frame per refresh of the screen.
    const double rate = saver.screen()->refreshRate();
    // A 60 Hz screen gives 16.67 ms, rounded to 17; 144 Hz gives 6.94, rounded to 7. A reported
    // rate of 1 or less counts as 60, which also avoids dividing by zero.
    QCOMPARE(saver.timer().interval(), int(std::lround(1000.0 / (rate > 1 ? rate : 60))));
    QTRY_VERIFY(saver.field().elapsed() > 0.1);
    // The starting warp has run out once its interval is over.
    QTRY_COMPARE_WITH_TIMEOUT(saver.field().warpFactor(), 1.0, 3000);
    saver.close();
    QVERIFY(!saver.timer().isActive());
    // Sampled after closing, then compared for exact equality after 100 ms. At 17 ms a frame about
    // five frames would have fallen into that time, so a field still being advanced would show.
    const double stopped = saver.field().elapsed();
    QTest::qWait(100);
    QCOMPARE(saver.field().elapsed(), stopped);
}

void TestGuardWindows::aboutBox() {
    IniEntry ini = m_settings->section();
    // Written before the box is built, because the caption's state is checked before the box is
    // ever shown.
    ini.writeBool(QStringLiteral("GradientCaption1"), false);
    AppState state;
    state.VerzeProgramu = AppState::Version;
    state.VerzeWindows = AppState::WindowsVersion;
    // The link opener is left empty, as this test clicks no link. The version texts come from the
    // state filled in above.
    TInfoBox box(state, *m_settings, {});
    QCOMPARE(box.windowTitle(), QStringLiteral("Informace"));
    QCOMPARE(box.Verze()->text(), QStringLiteral("Verze 5.6"));
    QCOMPARE(box.Verze()->toolTip(), QStringLiteral("Celková verze programu"));
    QCOMPARE(box.Verze()->statusTip(), QStringLiteral("Celková verze programu Zlatkor"));
    QCOMPARE(box.WinVer()->text(), QStringLiteral("Windows Verze 3.6"));
    QCOMPARE(box.WinVer()->toolTip(), QStringLiteral("Verze vytvořená pro Windows"));
    QCOMPARE(box.WinVer()->statusTip(),
             QStringLiteral("Verze vytvořená pro operační systém Windows"));
    QCOMPARE(box.nameAnimation()->toolTip(), QStringLiteral("Název programu"));
    QCOMPARE(box.coinAnimation()->toolTip(), QStringLiteral("Informace"));
    QCOMPARE(box.okButton()->toolTip(), QStringLiteral("Zavřít"));
    QCOMPARE(box.okButton()->statusTip(), QStringLiteral("Zavře toto okno"));
    QVERIFY(!box.findChild<GradientCaption*>()->isCaptionOn());

    box.open();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QVERIFY(box.nameAnimation()->timer().isActive());
    // The phase is remembered and polled until it differs, which proves that the coin moves
    // without relying on a fixed delay.
    const double phase = box.coinAnimation()->phase();
    QTRY_VERIFY(box.coinAnimation()->phase() != phase);
    QTest::mouseClick(box.okButton(), Qt::LeftButton);
    QVERIFY(!box.isVisible());
    QCOMPARE(box.result(), int(QDialog::Accepted));
    QVERIFY(!box.nameAnimation()->timer().isActive()); // no animation behind a closed box
}

// The expected addresses are taken from the box's own static functions, so a changed address needs
// no change here.
void TestGuardWindows::aboutBoxLinks_data() {
    QTest::addColumn<bool>("mail");
    QTest::addColumn<QUrl>("opened");
    QTest::newRow("web") << false << QUrl(TInfoBox::webAddress());
    QTest::newRow("mail") << true << QUrl(QStringLiteral("mailto:") + TInfoBox::supportMail());
}

void TestGuardWindows::aboutBoxLinks() {
    QFETCH(bool, mail);
    QFETCH(QUrl, opened);
    AppState state;
    // Declared before the box, whose callback holds a reference to this list and so must not
    // outlive it.
    QList<QUrl> links;
    TInfoBox box(state, *m_settings, [&links](const QUrl& url) { links << url; });
    box.open();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QLabel* label = mail ? box.mailLabel() : box.webLabel();
    // The web label need only contain the host, without scheme or path, while the mail label must
    // contain the full address.
    const QString shown = mail ? TInfoBox::supportMail() : QUrl(TInfoBox::webAddress()).host();
    QVERIFY2(label->text().contains(shown), qPrintable(label->text()));
    // The link's text is centred in the label.
    QTest::mouseClick(label, Qt::LeftButton, Qt::NoModifier, label->rect().center());
    // Comparing the whole list catches a wrong address, a click that opens nothing and a link
    // opened twice.
    QCOMPARE(links, QList<QUrl>{opened});
}

void TestGuardWindows::tipsShowChosenTips() {
    // The first pick is used up by the constructor, the other three by one click each. Picks are
    // indexes, so with 34 tips 33 is the last valid one. A fifth request would call takeFirst() on
    // an empty list.
    QList<int> picks = {33, 0, 0, 14};
    QList<int> counts;
    TFrmTipy tips(*m_settings, guard::tipTexts(), [&](int count) {
        counts << count;
        return picks.takeFirst();
    });
    QCOMPARE(tips.windowTitle(), QStringLiteral("tipy pro Zlatkor"));
    QVERIFY(labelTexts(tips).contains(QStringLiteral("Víte že... ?")));
    QCOMPARE(tips.showAtStart()->text(), QStringLiteral("Zobrazovat tipy vždy při spuštění"));
    QCOMPARE(tips.okButton()->toolTip(), QStringLiteral("Pokračovat"));
    QCOMPARE(tips.nextButton()->text(), QStringLiteral("Další Tip"));
    QCOMPARE(tips.nextButton()->toolTip(), QStringLiteral("Další tip z databáze tipů"));
    QCOMPARE(tips.tipLabel()->text(),
             QStringLiteral("Můžete databází exportovat do textového souboru."));
    for (const QString& expected :
         {guard::tipTexts().at(0), guard::tipTexts().at(0), guard::tipTexts().at(14)}) {
        QTest::mouseClick(tips.nextButton(), Qt::LeftButton);
        QCOMPARE(tips.tipLabel()->text(), expected); // the same tip may come again
    }
    // The extra parentheses keep the commas inside the braces from being read as separate macro
    // arguments. Four entries mean one request for each tip shown, each with the full number of
    // tips.
    QCOMPARE(counts, (QList<int>{34, 34, 34, 34}));
    // The loop compares with the tip list itself and would not notice a reordered list; this fixed
    // text pins down the tip at index 14.
    QVERIFY(tips.tipLabel()->text().startsWith(QStringLiteral("Při editaci databáze")));
}

void TestGuardWindows::tipsWithoutTips() {
    int asked = 0;
    // The comma expression counts the call and returns 0, an index that would be out of range in
    // an empty list. The chooser must therefore not be asked at all, neither on construction nor
    // on a click.
    TFrmTipy tips(*m_settings, {}, [&asked](int) { return ++asked, 0; });
    QCOMPARE(tips.tipLabel()->text(), QStringLiteral("No more Tips found"));
    QTest::mouseClick(tips.nextButton(), Qt::LeftButton);
    QCOMPARE(tips.tipLabel()->text(), QStringLiteral("No more Tips found"));
    QCOMPARE(asked, 0);
}

void TestGuardWindows::tipsCheckBoxFollowsAndWritesTipy_data() {
    QTest::addColumn<bool>("tipy");
    QTest::newRow("Tipy on") << true;
    QTest::newRow("Tipy off") << false;
}

void TestGuardWindows::tipsCheckBoxFollowsAndWritesTipy() {
    QFETCH(bool, tipy);
    IniEntry ini = m_settings->section();
    // Has to come before the dialog is built, since the check box is compared with it before any
    // click.
    ini.writeBool(QStringLiteral("Tipy"), tipy);
    TFrmTipy tips(*m_settings, guard::tipTexts(), guard::randomTipChooser());
    // The real chooser picks at random, so all that can be checked is that the text comes from the
    // list.
    QVERIFY(guard::tipTexts().contains(tips.tipLabel()->text()));
    QCOMPARE(tips.showAtStart()->isChecked(), tipy);
    tips.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tips));
    QTest::mouseClick(tips.showAtStart(), Qt::LeftButton);
    QCOMPARE(ini.readBool(QStringLiteral("Tipy")), !tipy);
    // The second click restores the first value, so each row sees both true and false being
    // written, and written at once rather than on closing.
    QTest::mouseClick(tips.showAtStart(), Qt::LeftButton);
    QCOMPARE(ini.readBool(QStringLiteral("Tipy")), tipy);
}

// QTEST_MAIN would create a plain QApplication; these windows run under the program's own
// Application, which must exist before any widget. The exit code is nonzero when a test fails.
int main(int argc, char** argv) {
    Application app(argc, argv);
    TestGuardWindows test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_guard_windows.moc"

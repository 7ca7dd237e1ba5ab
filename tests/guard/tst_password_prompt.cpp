// TFrmHeslo: one attempt against `Pas` in either form; every way out but a matching "OK" rejects.
#include "guard/module/password_record.h"
#include "guard/password_prompt.h"
#include "platform/linux/application.h"
#include "settings/ini_entry.h"
#include "settings/program_settings.h"
#include "settings/values.h"
#include "tests/support/fake_message_service.h"
#include "tests/support/temp_program_folder.h"
#include "widgets/gradient_caption.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace zlatkor;
using zlatkor::test::TempProgramFolder;

// Types passwords into the real prompt and compares both the dialog's result and the `Pas` entry
// left behind. A test writes a record through ini(), lets answer() open the prompt, type and leave
// it, then reads the entry again. The folder is the state they share: ini() and answer() each
// build their own settings object on its path, so a change made by the prompt is seen by the test
// only once it has reached that folder.
class TestPasswordPrompt : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void looksAsWritten();
    void oneAttempt_data();
    void oneAttempt();
    void olderRecordRewrittenThenAcceptedAgain();

private:
    // Gives -1 when the window never appeared or is still open. That is neither QDialog::Accepted
    // (1) nor QDialog::Rejected (0), so it fails every expectation instead of passing for a
    // refusal.
    int answer(const QString& typed, const QString& how);
    // Builds new settings on every call, so a read does not lean on an object made before the
    // prompt wrote. The temporary is gone when this returns, and callers rely on the section
    // staying usable after that.
    IniEntry ini() const { return ProgramSettings(m_folder->path()).section(); }

    std::unique_ptr<TempProgramFolder> m_folder;
};

// A new folder for every row: the rows that leave `Pas` out depend on no earlier row having
// written it.
void TestPasswordPrompt::init() {
    m_folder = std::make_unique<TempProgramFolder>();
    QVERIFY(m_folder->isValid());
}

void TestPasswordPrompt::cleanup() {
    m_folder.reset();
}

// Shows the prompt, types, leaves it `how`, and gives its result.
int TestPasswordPrompt::answer(const QString& typed, const QString& how) {
    const ProgramSettings settings(m_folder->path());
    TFrmHeslo prompt(settings);
    prompt.open();
    if (!QTest::qWaitForWindowExposed(&prompt))
        return -1;
    prompt.Heslo()->insert(typed); // key clicks carry Latin-1 characters only
    // A name that matches none of these takes no way out, leaves the prompt open and so ends in -1
    // below.
    if (how == QLatin1String("OK"))
        QTest::mouseClick(prompt.okButton(), Qt::LeftButton);
    else if (how == QLatin1String("Enter"))
        QTest::keyClick(prompt.Heslo(), Qt::Key_Return);
    else if (how == QLatin1String("Storno"))
        QTest::mouseClick(prompt.stornoButton(), Qt::LeftButton);
    else if (how == QLatin1String("Escape"))
        QTest::keyClick(prompt.Heslo(), Qt::Key_Escape);
    else if (how == QLatin1String("close box"))
        prompt.close();
    // Must come before result(): an open QDialog already reports 0, the same value as Rejected, so
    // a prompt that ignored the input would look like one that refused it.
    if (prompt.isVisible())
        return -1; // still waiting: no way out was taken
    return prompt.result();
}

// The prompt is never shown here; its texts and caption have to be in place once the constructor
// is done.
void TestPasswordPrompt::looksAsWritten() {
    IniEntry settings = ini();
    settings.writeBool(QStringLiteral("GradientCaption1"), true);
    // Built after the write, so the caption setting is there no matter when the settings object
    // reads it.
    const ProgramSettings program(m_folder->path());
    TFrmHeslo prompt(program);
    QCOMPARE(prompt.windowTitle(), QStringLiteral("Heslo"));
    QCOMPARE(prompt.Heslo()->echoMode(), QLineEdit::Password);
    QCOMPARE(prompt.Heslo()->toolTip(), QStringLiteral("Vložte vstupní heslo"));
    QCOMPARE(prompt.okButton()->text(), QStringLiteral("OK"));
    QCOMPARE(prompt.okButton()->toolTip(), QStringLiteral("Zkontrolovat heslo a pokračovat"));
    QCOMPARE(prompt.stornoButton()->text(), QStringLiteral("Storno"));
    QCOMPARE(prompt.stornoButton()->toolTip(), QStringLiteral("Zavřít program"));
    const QList<QLabel*> labels = prompt.findChildren<QLabel*>();
    // One and the same label must carry both the text and the tool tip; two labels with one each
    // would not do.
    QVERIFY(std::any_of(labels.begin(), labels.end(), [](QLabel* l) {
        return l->text() == QStringLiteral("Vložte vstupní heslo prosím !") &&
               l->toolTip() == QStringLiteral("HESLO !!!");
    }));
    QVERIFY(prompt.findChild<GradientCaption*>()->isCaptionOn());
}

void TestPasswordPrompt::oneAttempt_data() {
    QTest::addColumn<QString>("record"); // "-" leaves `Pas` out
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("result");
    // Made once for all rows, so the "hashed" rows share one record and differ only in what is
    // typed and how the prompt is left.
    const QString hashed = guard::hashPassword(QStringLiteral("Tajné1"));
    const QString empty = guard::hashPassword(QString());
    // Plain int constants, because streaming the enum itself would not match the int column.
    const int in = QDialog::Accepted;
    const int out = QDialog::Rejected;
    QTest::newRow("hashed, right, OK") << hashed << "Tajné1"
                                       << "OK" << in;
    QTest::newRow("hashed, right, Enter") << hashed << "Tajné1"
                                          << "Enter" << in;
    // Just the case of the first letter differs, so matching must be case-sensitive.
    QTest::newRow("hashed, wrong, OK") << hashed << "tajné1"
                                       << "OK" << out;
    // The right password is typed on purpose in this row and the next two: the rejection can then
    // come only from the way out.
    QTest::newRow("hashed, right, Storno") << hashed << "Tajné1"
                                           << "Storno" << out;
    QTest::newRow("hashed, right, Escape") << hashed << "Tajné1"
                                           << "Escape" << out;
    QTest::newRow("hashed, right, close box") << hashed << "Tajné1"
                                              << "close box" << out;
    QTest::newRow("empty password, nothing typed") << empty << ""
                                                   << "OK" << in;
    QTest::newRow("empty password, something typed") << empty << "a"
                                                     << "OK" << out;
    // A missing entry is not an empty password. Nothing typed opens the prompt when the hash of an
    // empty text is stored, but not when there is no entry.
    QTest::newRow("missing, nothing typed") << "-"
                                            << ""
                                            << "OK" << out;
    QTest::newRow("missing, the marker typed") << "-"
                                               << "ERROR"
                                               << "OK" << out;
    QTest::newRow("garbage") << "$argon2id$xyz"
                             << "xyz"
                             << "OK" << out;
    // Keeps the start that marks the hashed form but loses the end, so even the right password
    // must fail.
    QTest::newRow("truncated") << hashed.left(40) << "Tajné1"
                               << "OK" << out;
    QTest::newRow("older, right") << encodeOlderPassword("abc") << "abc"
                                  << "OK" << in;
    QTest::newRow("older, wrong") << encodeOlderPassword("abc") << "abd"
                                  << "OK" << out;
}

void TestPasswordPrompt::oneAttempt() {
    QFETCH(QString, record);
    QFETCH(QString, typed);
    QFETCH(QString, how);
    QFETCH(int, result);
    // Nothing is written for "-", as storing it would turn a missing entry into a bad one.
    if (record != QLatin1String("-"))
        ini().writeString(QStringLiteral("Pas"), record);
    QCOMPARE(answer(typed, how), result);
    // Only an accepted record of the older form changes.
    const bool rewritten =
        record != QLatin1String("-") && ini().readString(QStringLiteral("Pas")) != record;
    // For "older, right" both sides are true: accepted, and the record was not hashed. For "older,
    // wrong" and for an accepted hashed record both are false, so neither a refusal nor an
    // ordinary login may touch the entry.
    QCOMPARE(rewritten, result == QDialog::Accepted && !guard::isHashedRecord(record));
}

// Follows one older record through three starts. The letter ů lies outside Latin-1, so the
// password also has to survive encoding, checking and hashing without losing its accents; "kun"
// must not open.
void TestPasswordPrompt::olderRecordRewrittenThenAcceptedAgain() {
    ini().writeString(QStringLiteral("Pas"), encodeOlderPassword(QStringLiteral("kůň")));
    QCOMPARE(answer(QStringLiteral("kůň"), QStringLiteral("OK")), int(QDialog::Accepted));
    const QString stored = ini().readString(QStringLiteral("Pas"));
    QVERIFY(stored.startsWith(guard::HashedRecordPrefix));
    // The next start: the same password still opens, another one does not.
    QCOMPARE(answer(QStringLiteral("kůň"), QStringLiteral("OK")), int(QDialog::Accepted));
    // Equality shows that the second login did not hash again. A new hash would differ even for
    // the same password, since each gets its own salt.
    QCOMPARE(ini().readString(QStringLiteral("Pas")), stored);
    QCOMPARE(answer(QStringLiteral("kun"), QStringLiteral("OK")), int(QDialog::Rejected));
}

// The prompt is a widget, so the Application has to exist before the first test runs.
int main(int argc, char** argv) {
    Application app(argc, argv);
    TestPasswordPrompt test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_password_prompt.moc"

// The password record: hashed and older forms told apart, accepted, rewritten, and bad records
// refused without a crash.
#include "guard/module/password_record.h"
#include "settings/values.h"

#include <QTest>

using namespace zlatkor;
using namespace zlatkor::guard;

using OptionalText = std::optional<QString>;
// Calls the password functions directly, without a window or settings. Records are made by
// hashPassword() or encodeOlderPassword(), or damaged by hand, and go to checkPassword(), whose
// answer has two parts: whether the typed text is accepted and, if the stored form should change,
// the record to replace it. Hashing has to be initialised before the first record is made.
// Declaring the optional text as a metatype lets a data column hold "no record" as a value
// distinct from an empty one.
Q_DECLARE_METATYPE(OptionalText)

class TestPasswordRecord : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void hashedRecordAcceptsOnlyItsPassword_data();
    void hashedRecordAcceptsOnlyItsPassword();
    void everyHashHasItsOwnSalt();
    void olderRecordIsAcceptedAndRewritten_data();
    void olderRecordIsAcceptedAndRewritten();
    void badRecordsMatchNothing_data();
    void badRecordsMatchNothing();
};

// Runs once before everything else, including the data functions, and
// badRecordsMatchNothing_data() already hashes a password.
void TestPasswordRecord::initTestCase() {
    initialisePasswordHashing();
}

void TestPasswordRecord::hashedRecordAcceptsOnlyItsPassword_data() {
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("right") << "tajné heslo"
                           << "tajné heslo" << true;
    QTest::newRow("other case") << "Tajne"
                                << "tajne" << false;
    // The extra character is a trailing space, so typed text must not be trimmed before it is
    // checked.
    QTest::newRow("one more character") << "tajne"
                                        << "tajne " << false;
    // An empty password is a valid one: its record accepts empty input and refuses anything else,
    // as the next row shows.
    QTest::newRow("empty password, empty typed") << ""
                                                 << "" << true;
    QTest::newRow("empty password, something typed") << ""
                                                     << "x" << false;
    QTest::newRow("password, nothing typed") << "x"
                                             << "" << false;
}

void TestPasswordRecord::hashedRecordAcceptsOnlyItsPassword() {
    QFETCH(QString, password);
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    const QString record = hashPassword(password);
    QVERIFY(record.startsWith(HashedRecordPrefix));
    QVERIFY(isHashedRecord(record));
    const PasswordCheck check = checkPassword(record, typed);
    QCOMPARE(check.accepted, accepted);
    QVERIFY(!check.rewrite); // a hashed record stays as it is
}

// Both records open with the same password though their texts differ, so whatever the check needs,
// salt included, is in the record. Two records can therefore never be compared as strings to see
// whether their passwords match; checkPassword() has to do it.
void TestPasswordRecord::everyHashHasItsOwnSalt() {
    const QString first = hashPassword(QStringLiteral("heslo"));
    const QString second = hashPassword(QStringLiteral("heslo"));
    QVERIFY(first != second);
    QVERIFY(checkPassword(first, QStringLiteral("heslo")).accepted);
    QVERIFY(checkPassword(second, QStringLiteral("heslo")).accepted);
}

void TestPasswordRecord::olderRecordIsAcceptedAndRewritten_data() {
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("right") << "heslo"
                           << "heslo" << true;
    QTest::newRow("Czech letters") << "žluťoučký kůň"
                                   << "žluťoučký kůň" << true;
    QTest::newRow("case differs") << "Heslo"
                                  << "heslo" << false;
    // "hesl" is the beginning of "heslo", so a comparison that stops at the end of the typed text
    // would wrongly accept it.
    QTest::newRow("shorter typed") << "heslo"
                                   << "hesl" << false;
    QTest::newRow("empty password") << ""
                                    << "" << true;
    QTest::newRow("empty password, something typed") << ""
                                                     << "a" << false;
}

void TestPasswordRecord::olderRecordIsAcceptedAndRewritten() {
    QFETCH(QString, password);
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    const QString record = encodeOlderPassword(password);
    QVERIFY(!isHashedRecord(record));
    const PasswordCheck check = checkPassword(record, typed);
    QCOMPARE(check.accepted, accepted);
    // A replacement is offered exactly when the password was accepted. Offering one after a
    // refusal would let a caller store a record for a wrong password.
    QCOMPARE(bool(check.rewrite), accepted);
    // Without acceptance there is no replacement, and dereferencing the empty optional below would
    // be undefined.
    if (!accepted)
        return;
    // The new record is hashed and takes the same password, and only it.
    QVERIFY(isHashedRecord(*check.rewrite));
    QVERIFY(checkPassword(*check.rewrite, password).accepted);
    // Holds for the empty password as well: its replacement must refuse "x".
    QVERIFY(!checkPassword(*check.rewrite, password + QStringLiteral("x")).accepted);
}

void TestPasswordRecord::badRecordsMatchNothing_data() {
    QTest::addColumn<OptionalText>("record");
    QTest::addColumn<QString>("typed");
    const QString good = hashPassword(QStringLiteral("heslo"));
    QTest::newRow("missing key") << OptionalText() << "";
    QTest::newRow("missing key, the missing marker typed") << OptionalText() << "ERROR";
    // If a missing key were read as the text "ERROR" and then decoded as an older record, this is
    // the password that would open it.
    QTest::newRow("missing key, the marker's decoding typed")
        << OptionalText() << decodeOlderPassword(QStringLiteral("ERROR"));
    QTest::newRow("garbage after the prefix")
        << OptionalText(HashedRecordPrefix + QStringLiteral("nesmysl")) << "heslo";
    // Loses its last ten characters but still starts like a hashed record, so the prefix alone
    // must not lead to acceptance.
    QTest::newRow("truncated hash") << OptionalText(good.left(good.size() - 10)) << "heslo";
    // Puts A at the end, or B when the record already ends in A, so the changed record is sure to
    // differ from the good one.
    QTest::newRow("hash with its last character changed")
        << OptionalText(good.left(good.size() - 1) + (good.endsWith(u'A') ? u'B' : u'A'))
        << "heslo";
    QTest::newRow("overlong hash") << OptionalText(good + QString(200, u'A')) << "heslo";
    // Swaps the ten characters of "$argon2id$" for the nine of "$argon2i$" and leaves the rest, so
    // only the named variant is different.
    QTest::newRow("Argon2i hash") << OptionalText(QString(good).replace(0, 10, "$argon2i$"))
                                  << "heslo";
    QTest::newRow("bcrypt hash")
        << OptionalText("$2y$10$abcdefghijklmnopqrstuu5Ukq3vbpSWD1GQO7AaaRdqSvLyIAn6y") << "heslo";
    QTest::newRow("only a dollar") << OptionalText("$") << "";
    // Typed is what a decoding that wraps around would give.
    for (const QString& below :
         {QString(QChar(3)) + QStringLiteral("lzsv"), QString(QChar(0)) + encodeOlderPassword("a")})
        QTest::addRow("older form with a character below the offset, %d",
                      int(below.at(0).unicode()))
            << OptionalText(below) << decodeOlderPassword(below);
}

// A bad record must not offer a replacement either, or an unreadable entry could be overwritten by
// whatever was typed.
void TestPasswordRecord::badRecordsMatchNothing() {
    QFETCH(OptionalText, record);
    QFETCH(QString, typed);
    const PasswordCheck check = checkPassword(record, typed);
    QVERIFY(!check.accepted);
    QVERIFY(!check.rewrite);
}

// No application object is created, since nothing here needs an event loop or a window.
QTEST_APPLESS_MAIN(TestPasswordRecord)

#include "tst_password_record.moc"

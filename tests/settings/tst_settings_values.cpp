// Value encodings of the settings file and the registry.
#include "settings/values.h"

#include <QTest>

using namespace zlatkor;

class TestSettingsValues : public QObject {
    Q_OBJECT

private slots:
    void integers_data();
    void integers();
    void flags_data();
    void flags();
    void missingMarkers();
    void textIsCutTo1023();
    void colors();
    void olderPasswordRoundTrip();
};

void TestSettingsValues::integers_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("expected");

    QTest::newRow("decimal") << "2" << 2;
    QTest::newRow("negative") << "-5" << -5;
    QTest::newRow("plus sign") << "+7" << 7;
    QTest::newRow("dollar hex") << "$1F" << 31;
    QTest::newRow("0x hex") << "0x1F" << 31;
    QTest::newRow("0X hex") << "0X1F" << 31;
    QTest::newRow("lower hex digits") << "$ff" << 255;
    QTest::newRow("hex wraps to 32 bits") << "$FFFFFFFF" << -1;
    QTest::newRow("largest int") << "2147483647" << 2147483647;
    QTest::newRow("smallest int") << "-2147483648" << int(-2147483648LL);
    QTest::newRow("too big") << "2147483648" << MissingInteger;
    QTest::newRow("hex too long") << "$1FFFFFFFF" << MissingInteger;
    QTest::newRow("letters") << "abc" << MissingInteger;
    QTest::newRow("empty") << "" << MissingInteger;
    QTest::newRow("fraction") << "1.5" << MissingInteger;
    QTest::newRow("trailing letters") << "12px" << MissingInteger;
    QTest::newRow("inner blank") << "1 2" << MissingInteger;
    QTest::newRow("bare dollar") << "$" << MissingInteger;
    QTest::newRow("bare 0x") << "0x" << MissingInteger;
    QTest::newRow("hex after dollar is not 0x") << "$0x1F" << MissingInteger;
    QTest::newRow("sign only") << "-" << MissingInteger;
}

void TestSettingsValues::integers() {
    QFETCH(QString, value);
    QFETCH(int, expected);
    QCOMPARE(integerFromValue(value), expected);
}

void TestSettingsValues::flags_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("expected");

    QTest::newRow("one") << "1" << true;
    QTest::newRow("two") << "2" << true;
    QTest::newRow("negative") << "-1" << true;
    QTest::newRow("hex") << "$10" << true;
    QTest::newRow("zero") << "0" << false;
    QTest::newRow("letters") << "abc" << false;
    QTest::newRow("word true") << "True" << false;
    QTest::newRow("empty") << "" << false;
}

void TestSettingsValues::flags() {
    QFETCH(QString, value);
    QFETCH(bool, expected);
    QCOMPARE(flagFromValue(value), expected);
}

void TestSettingsValues::missingMarkers() {
    QCOMPARE(flagFromValue(std::nullopt), false);
    QCOMPARE(integerFromValue(std::nullopt), -11073);
    QCOMPARE(textFromValue(std::nullopt), QStringLiteral("ERROR"));
    QCOMPARE(textFromValue(QString()), QString());
    QCOMPARE(flagToValue(true), QStringLiteral("1"));
    QCOMPARE(flagToValue(false), QStringLiteral("0"));
}

void TestSettingsValues::textIsCutTo1023() {
    const QString exact(1023, u'č');
    QCOMPARE(textFromValue(exact), exact);
    QCOMPARE(textFromValue(exact + QStringLiteral("xyz")), exact);
}

void TestSettingsValues::colors() {
    // Light yellow of the grid: red 255, green 255, blue 204.
    QCOMPARE(colorFromRgb(255, 255, 204), 13434879);
    const Rgb hint = rgbFromColor(16310499);
    QCOMPARE(hint.red, 227);
    QCOMPARE(hint.green, 224);
    QCOMPARE(hint.blue, 248);
    QVERIFY(isSystemColor(-16777201));
    QVERIFY(!isSystemColor(0));
}

void TestSettingsValues::olderPasswordRoundTrip() {
    const QString password = QStringLiteral("Heslo čř 1");
    const QString record = encodeOlderPassword(password);
    QCOMPARE(record.size(), password.size());
    QVERIFY(record != password);
    QCOMPARE(record.at(0).unicode(), password.at(0).unicode() + OlderPasswordOffset);
    QCOMPARE(decodeOlderPassword(record), password);
}

QTEST_GUILESS_MAIN(TestSettingsValues)
#include "tst_settings_values.moc"

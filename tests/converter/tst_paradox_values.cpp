// The encodings of single Paradox values: integers, floating numbers, BCD, dates, formatted memos.
#include "converter/module/paradox_values.h"

#include <QTest>

using namespace zlatkor::paradox;

namespace {

QByteArray hex(const char* text) {
    return QByteArray::fromHex(text);
}

} // namespace

class TestParadoxValues : public QObject {
    Q_OBJECT
private slots:
    void integers_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("empty");
        QTest::addColumn<qint64>("value");
        QTest::newRow("empty short") << hex("0000") << true << qint64(0);
        QTest::newRow("short 1") << hex("8001") << false << qint64(1);
        QTest::newRow("short -1") << hex("7fff") << false << qint64(-1);
        QTest::newRow("short min") << hex("0001") << false << qint64(-32767);
        QTest::newRow("long 0") << hex("80000000") << false << qint64(0);
        QTest::newRow("long 2") << hex("80000002") << false << qint64(2);
        QTest::newRow("long -2") << hex("7ffffffe") << false << qint64(-2);
        QTest::newRow("long max") << hex("ffffffff") << false << qint64(2147483647);
        // 1.1.2018 as the samples' date tables hold it
        QTest::newRow("date") << hex("800b3db7") << false << qint64(736695);
    }
    void integers() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, empty);
        QFETCH(qint64, value);
        const std::optional<qint64> read = decodeInteger(bytes.constData(), int(bytes.size()));
        QCOMPARE(!read.has_value(), empty);
        if (read)
            QCOMPARE(*read, value);
    }

    void doubles_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("empty");
        QTest::addColumn<double>("value");
        QTest::newRow("empty") << hex("0000000000000000") << true << 0.0;
        QTest::newRow("zero") << hex("8000000000000000") << false << 0.0;
        QTest::newRow("12.34") << hex("c028ae147ae147ae") << false << 12.34;
        QTest::newRow("-12.34") << hex("3fd751eb851eb851") << false << -12.34;
    }
    void doubles() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, empty);
        QFETCH(double, value);
        const std::optional<double> read = decodeDouble(bytes.constData());
        QCOMPARE(!read.has_value(), empty);
        if (read)
            QCOMPARE(*read, value);
    }

    // Bytes from the sample table bcd.db (fields of 2, 0 and 32 decimal places).
    void bcd_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("text"); // empty: no value
        QTest::addColumn<bool>("ok");
        QTest::newRow("1.23") << hex("c200000000000000000000000000000123") << 2 << "1.23" << true;
        QTest::newRow("-1.23") << hex("42fffffffffffffffffffffffffffffedc") << 2 << "-1.23" << true;
        QTest::newRow("0.00") << hex("c200000000000000000000000000000000") << 2 << "0.00" << true;
        QTest::newRow("1") << hex("c000000000000000000000000000000001") << 0 << "1" << true;
        QTest::newRow("-1") << hex("40fffffffffffffffffffffffffffffffe") << 0 << "-1" << true;
        QTest::newRow("empty") << hex("0000000000000000000000000000000000") << 0 << "" << true;
        QTest::newRow("not decimal")
            << hex("e01229999999999999980b00e00000bf4a") << 32 << "" << false;
    }
    void bcd() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, decimals);
        QFETCH(QString, text);
        QFETCH(bool, ok);
        bool readOk = true;
        const std::optional<QString> read = decodeBcd(bytes.constData(), decimals, &readOk);
        QCOMPARE(readOk, ok);
        QCOMPARE(read.value_or(QString()), text);
    }

    void datesAndTimes() {
        QCOMPARE(dateFromDays(1), QDate(1, 1, 1));
        QCOMPARE(dateFromDays(736695), QDate(2018, 1, 1));
        QCOMPARE(timeFromMilliseconds(33925000), QTime(9, 25, 25));
        QVERIFY(!timeFromMilliseconds(86400000).isValid());
        // timestamp.db's second row
        QCOMPARE(timestampFromMilliseconds(63716202001000.0),
                 QDateTime(QDate(2020, 2, 1), QTime(1, 0, 1)));
        QVERIFY(!timestampFromMilliseconds(-5).isValid());
    }

    void text() {
        QCOMPARE(TextDecoder(1250).decode("\x8a\x9a\xe8\xf8"), QStringLiteral("Šščř"));
        QCOMPARE(TextDecoder(0).decode("\xe8"), QStringLiteral("č"));
        QCOMPARE(alphaBytes("abc\0def", 7), QByteArray("abc"));
        QCOMPARE(alphaBytes("abcdefg", 7), QByteArray("abcdefg"));
    }

    // Pages other than 1250 are read as declared where the platform has a converter for them.
    void declaredCodePages() {
        const TextDecoder western(1252);
        const TextDecoder dos(852);
        if (!western.isNative() || !dos.isNative())
            QSKIP("no converters for code pages 1252 and 852 here");
        QCOMPARE(western.decode("\xe9\x8a"), QStringLiteral("éŠ"));
        QCOMPARE(dos.decode("\x9f\xa7"), QStringLiteral("čž"));
    }

    void formattedMemo() {
        // The layout of fmemo.mb's first value: 7 parts, 4 bytes of text with its zero.
        const QByteArray sample = hex("0700000004000000"
                                      "0a0011000000"
                                      "030008000000"
                                      "020006000000"
                                      "040008000000"
                                      "060036000000"
                                      "070016000000") +
                                  QByteArray("123\0", 4) + hex("02000100d804");
        QCOMPARE(formattedMemoText(sample).value_or("?"), QByteArray("123"));
        QVERIFY(!formattedMemoText(sample.left(46)).has_value()); // text cut short
        QVERIFY(!formattedMemoText(hex("00000000")).has_value());
    }
};

QTEST_GUILESS_MAIN(TestParadoxValues)
#include "tst_paradox_values.moc"

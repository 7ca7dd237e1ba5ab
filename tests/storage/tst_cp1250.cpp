// Windows-1250 text and the text files the program writes.
#include "platform/error.h"
#include "storage/cp1250.h"
#include "storage/text_file.h"

#include <QtTest>

using namespace zlatkor;

namespace {

const QString CzechLetters = QStringLiteral("ěščřžýáíéúůťďňĚŠČŘŽÝÁÍÉÚŮŤĎŇ");

QByteArray readAll(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

} // namespace

class TestCp1250 : public QObject {
    Q_OBJECT
private slots:
    void czechLettersRoundTrip();
    void knownBytes_data();
    void knownBytes();
    void everyByteRoundTrips();
    void unrepresentableBecomesQuestionMark_data();
    void unrepresentableBecomesQuestionMark();

    void writesCp1250WithCrLf();
    void replacesExistingFile();
    void failureNamesTheFile();
};

void TestCp1250::czechLettersRoundTrip() {
    const QByteArray bytes = toCp1250(CzechLetters);
    QCOMPARE(bytes.size(), CzechLetters.size()); // one byte each, none lost
    QVERIFY(!bytes.contains('?'));
    QCOMPARE(fromCp1250(bytes), CzechLetters);
}

void TestCp1250::knownBytes_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("ascii") << "Leden 2009" << QByteArray("Leden 2009");
    QTest::newRow("žluťoučký kůň")
        << QStringLiteral("žluťoučký kůň") << QByteArray("\x9Elu\x9Dou\xE8k\xFD k\xF9\xF2");
    QTest::newRow("capitals") << QStringLiteral("ŠŤŽĚČŘŮ")
                              << QByteArray("\x8A\x8D\x8E\xCC\xC8\xD8\xD9");
    QTest::newRow("euro, quotes, dash") << QStringLiteral("€„“–") << QByteArray("\x80\x84\x93\x96");
    QTest::newRow("no-break space") << QStringLiteral("1\u00A0234")
                                    << QByteArray("1\xA0"
                                                  "234");
}

void TestCp1250::knownBytes() {
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(toCp1250(text), bytes);
    QCOMPARE(fromCp1250(bytes), text);
}

void TestCp1250::everyByteRoundTrips() {
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all += char(b);
    const QString text = fromCp1250(all);
    QCOMPARE(text.size(), 256);
    QCOMPARE(toCp1250(text), all);
}

void TestCp1250::unrepresentableBecomesQuestionMark_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("cyrillic") << QStringLiteral("Жx") << QByteArray("?x");
    QTest::newRow("chinese") << QStringLiteral("a中b") << QByteArray("a?b");
    QTest::newRow("emoji is one character") << QString::fromUtf8("a\xF0\x9F\x98\x80"
                                                                 "b")
                                            << QByteArray("a?b");
    QTest::newRow("latin-1 only letter") << QStringLiteral("ñ") << QByteArray("?");
}

void TestCp1250::unrepresentableBecomesQuestionMark() {
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(toCp1250(text), bytes);
}

void TestCp1250::writesCp1250WithCrLf() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("export.txt");
    writeCp1250Lines(path, {QStringLiteral("Nájem"), QString(), QStringLiteral("Plyn – záloha")});
    QCOMPARE(readAll(path), QByteArray("N\xE1jem\r\n\r\nPlyn \x96 z\xE1loha\r\n"));
}

void TestCp1250::replacesExistingFile() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("export.txt");
    writeCp1250Lines(path, {QStringLiteral("first, a longer content"), QStringLiteral("x")});
    writeCp1250Lines(path, {QStringLiteral("druhý")});
    QCOMPARE(readAll(path), QByteArray("druh\xFD\r\n"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"export.txt"}); // no leftovers
}

void TestCp1250::failureNamesTheFile() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("chybi/export.txt"); // the folder does not exist
    try {
        writeCp1250Lines(path, {QStringLiteral("x")});
        QFAIL("no error thrown");
    } catch (const Error& e) {
        QVERIFY2(e.message().contains(path), qPrintable(e.message()));
    }
    QVERIFY(!QFile::exists(path));
}

QTEST_GUILESS_MAIN(TestCp1250)
#include "tst_cp1250.moc"

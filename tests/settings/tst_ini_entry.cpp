// IniEntry: reads and writes of single keys straight on the settings file.
#include "settings/ini_entry.h"

#include "platform/error.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

using namespace zlatkor;

namespace {

void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray readBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const QByteArray ReadFixture = "; settings of the test\n"
                               "[Nastaveni]\n"
                               "Two=2\n"
                               "Abc=abc\n"
                               "Zero=0\n"
                               "Dollar=$1F\n"
                               "Hex=0x1F\n"
                               "Blank=  42  \n"
                               "Empty=\n"
                               "Spaced = text with blanks  \n"
                               "Czech=Žluťoučký kůň\n"
                               "\n"
                               "[Other]\n"
                               "Only=7\n"
                               "Two=0\n";

} // namespace

class TestIniEntry : public QObject {
    Q_OBJECT

private slots:
    void init();

    void readInteger_data();
    void readInteger();
    void readBool_data();
    void readBool();
    void readString_data();
    void readString();
    void errorHandlerFiresOnMarkersOnly();
    void longTextIsKeptButReadCut();
    void olderPasswordRecord();

    void write_data();
    void write();
    void writtenValuesReadBack();
    void twoEntriesAgree();

    void cp1250FileStaysCp1250();
    void utf8FileWithMarkStaysUtf8();
    void brokenFilesGiveMarkers_data();
    void brokenFilesGiveMarkers();

    void failedWriteLeavesFile_data();
    void failedWriteLeavesFile();
    void writeCutShortKeepsOldFile();

    void readSpeed();

private:
    QString path(const QString& name) const { return m_dir->filePath(name); }

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestIniEntry::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    writeBytes(path("Zlatkor.ini"), ReadFixture);
}

void TestIniEntry::readInteger_data() {
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("expected");

    QTest::newRow("decimal") << "Nastaveni"
                             << "Two" << 2;
    QTest::newRow("dollar hex") << "Nastaveni"
                                << "Dollar" << 31;
    QTest::newRow("0x hex") << "Nastaveni"
                            << "Hex" << 31;
    QTest::newRow("blanks around value") << "Nastaveni"
                                         << "Blank" << 42;
    QTest::newRow("not an integer") << "Nastaveni"
                                    << "Abc" << MissingInteger;
    QTest::newRow("empty value") << "Nastaveni"
                                 << "Empty" << MissingInteger;
    QTest::newRow("missing key") << "Nastaveni"
                                 << "Nothing" << -11073;
    QTest::newRow("missing section") << "Nowhere"
                                     << "Two" << -11073;
    QTest::newRow("section name any case") << "NASTAVENI"
                                           << "Two" << 2;
    QTest::newRow("key name any case") << "Nastaveni"
                                       << "tWO" << 2;
    QTest::newRow("same key in later section") << "other"
                                               << "two" << 0;
    QTest::newRow("key of another section") << "Nastaveni"
                                            << "Only" << MissingInteger;
}

void TestIniEntry::readInteger() {
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(int, expected);
    QCOMPARE(IniEntry(path("Zlatkor.ini"), section).readInteger(key), expected);
}

void TestIniEntry::readBool_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("expected");

    QTest::newRow("2 is true") << "Two" << true;
    QTest::newRow("hex is true") << "Dollar" << true;
    QTest::newRow("0 is false") << "Zero" << false;
    QTest::newRow("abc is false") << "Abc" << false;
    QTest::newRow("empty is false") << "Empty" << false;
    QTest::newRow("missing is false") << "Nothing" << false;
}

void TestIniEntry::readBool() {
    QFETCH(QString, key);
    QFETCH(bool, expected);
    QCOMPARE(IniEntry(path("Zlatkor.ini"), "Nastaveni").readBool(key), expected);
}

void TestIniEntry::readString_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");

    QTest::newRow("plain") << "Abc"
                           << "abc";
    QTest::newRow("blanks trimmed, inner kept") << "Spaced"
                                                << "text with blanks";
    QTest::newRow("empty value is empty, not missing") << "Empty"
                                                       << "";
    QTest::newRow("czech text") << "Czech"
                                << "Žluťoučký kůň";
    QTest::newRow("missing") << "Nothing"
                             << "ERROR";
}

void TestIniEntry::readString() {
    QFETCH(QString, key);
    QFETCH(QString, expected);
    QCOMPARE(IniEntry(path("Zlatkor.ini"), "Nastaveni").readString(key), expected);
}

void TestIniEntry::errorHandlerFiresOnMarkersOnly() {
    IniEntry entry(path("Zlatkor.ini"), "Nastaveni");
    QStringList reported;
    entry.setErrorHandler([&](const QString& key) { reported << key; });

    entry.readInteger("Two");
    entry.readString("Abc");
    entry.readBool("Nothing"); // a missing flag is plain false
    QVERIFY(reported.isEmpty());

    entry.readInteger("Abc");
    entry.readString("Nothing");
    QCOMPARE(reported, QStringList({"Abc", "Nothing"}));
}

void TestIniEntry::longTextIsKeptButReadCut() {
    IniEntry entry(path("Zlatkor.ini"), "Nastaveni");
    const QString text = QString(1000, u'a') + QString(100, u'š');
    entry.writeString("TextBudik", text);
    QCOMPARE(entry.readString("TextBudik"), text.left(1023));
    QVERIFY(QString::fromUtf8(readBytes(path("Zlatkor.ini"))).contains(text));
}

void TestIniEntry::olderPasswordRecord() {
    IniEntry entry(path("Zlatkor.ini"), "Nastaveni");
    entry.writeString("Pas", encodeOlderPassword(QStringLiteral("tajné")));
    QCOMPARE(entry.readOlderPassword("Pas"), QStringLiteral("tajné"));
    QCOMPARE(entry.readOlderPassword("Nothing"), QStringLiteral("ERROR"));
}

void TestIniEntry::write_data() {
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("after");

    QTest::newRow("replace keeps comments, blanks and other sections")
        << QByteArray("; c\r\n[A]\r\nk=1\r\n\r\n[B]\r\nk=2\r\n  ;end\r\n") << "B"
        << "k"
        << "5" << QByteArray("; c\r\n[A]\r\nk=1\r\n\r\n[B]\r\nk=5\r\n  ;end\r\n");
    QTest::newRow("names any case, spelling kept")
        << QByteArray("[Nastaveni]\nBtnColor=1\n") << "nastaveni"
        << "BTNCOLOR"
        << "2" << QByteArray("[Nastaveni]\nBtnColor=2\n");
    QTest::newRow("blanks around equals kept") << QByteArray("[A]\n  k = 1  \n") << "A"
                                               << "k"
                                               << "9" << QByteArray("[A]\n  k = 9\n");
    QTest::newRow("header with blanks") << QByteArray(" [ A ] \nk=1\n") << "A"
                                        << "k"
                                        << "2" << QByteArray(" [ A ] \nk=2\n");
    QTest::newRow("new key at end of its section, before the blank line")
        << QByteArray("[A]\nx=1\n\n[B]\ny=2\n") << "A"
        << "k"
        << "3" << QByteArray("[A]\nx=1\nk=3\n\n[B]\ny=2\n");
    QTest::newRow("new key into empty section") << QByteArray("[A]\n[B]\ny=2\n") << "a"
                                                << "k"
                                                << "3" << QByteArray("[A]\nk=3\n[B]\ny=2\n");
    QTest::newRow("new section at end") << QByteArray("[A]\nx=1\n") << "B"
                                        << "k"
                                        << "3" << QByteArray("[A]\nx=1\n[B]\nk=3\n");
    QTest::newRow("last line without line end") << QByteArray("[A]\r\nx=1") << "A"
                                                << "k"
                                                << "3" << QByteArray("[A]\r\nx=1\r\nk=3\r\n");
    QTest::newRow("replace on last line without line end") << QByteArray("[A]\r\nk=1") << "A"
                                                           << "k"
                                                           << "3" << QByteArray("[A]\r\nk=3");
    QTest::newRow("new file uses CR LF") << QByteArray() << "Nastaveni"
                                         << "X"
                                         << "1" << QByteArray("[Nastaveni]\r\nX=1\r\n");
    QTest::newRow("each line keeps its own ending") << QByteArray("[A]\r\nx=1\ny=2\r\n") << "A"
                                                    << "y"
                                                    << "3" << QByteArray("[A]\r\nx=1\ny=3\r\n");
    QTest::newRow("first of two equal keys") << QByteArray("[A]\nk=1\nK=2\n") << "A"
                                             << "k"
                                             << "9" << QByteArray("[A]\nk=9\nK=2\n");
    QTest::newRow("first of two equal sections") << QByteArray("[A]\nk=1\n[a]\nk=2\n") << "A"
                                                 << "k"
                                                 << "9" << QByteArray("[A]\nk=9\n[a]\nk=2\n");
    QTest::newRow("commented key is no key") << QByteArray("[A]\n;k=1\n") << "A"
                                             << "k"
                                             << "2" << QByteArray("[A]\n;k=1\nk=2\n");
    QTest::newRow("line break in a value stays on one line")
        << QByteArray("[A]\n") << "A"
        << "k"
        << "a\r\nb" << QByteArray("[A]\nk=a  b\n");
    QTest::newRow("equals sign inside the value") << QByteArray("[A]\nk=a=b\n") << "A"
                                                  << "k"
                                                  << "c=d" << QByteArray("[A]\nk=c=d\n");
}

void TestIniEntry::write() {
    QFETCH(QByteArray, before);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QByteArray, after);

    const QString file = path("edit.ini");
    if (!before.isEmpty())
        writeBytes(file, before);
    IniEntry(file, section).writeString(key, value);
    QCOMPARE(readBytes(file), after);
}

void TestIniEntry::writtenValuesReadBack() {
    IniEntry entry(path("new.ini"), "SetMesice");
    entry.writeBool("Doplnek", true);
    entry.writeBool("Celkem", false);
    entry.writeInteger("BckgDatabaze", 13434879);
    entry.writeInteger("Zaporne", -11073);
    entry.writeString("TextDop", QStringLiteral("  Nájem  "));
    QCOMPARE(entry.readBool("Doplnek"), true);
    QCOMPARE(entry.readBool("Celkem"), false);
    QCOMPARE(entry.readInteger("BckgDatabaze"), 13434879);
    QCOMPARE(entry.readString("TextDop"), QStringLiteral("Nájem")); // blanks go, as on Windows
    QCOMPARE(readBytes(path("new.ini")),
             QByteArray("[SetMesice]\r\nDoplnek=1\r\nCelkem=0\r\nBckgDatabaze=13434879\r\n"
                        "Zaporne=-11073\r\nTextDop=  Nájem  \r\n"));
}

void TestIniEntry::twoEntriesAgree() {
    IniEntry writer(path("Zlatkor.ini"), "Nastaveni");
    const IniEntry reader(path("Zlatkor.ini"), "nastaveni");
    QCOMPARE(reader.readInteger("Two"), 2);
    writer.writeInteger("Two", 3);
    QCOMPARE(reader.readInteger("Two"), 3);
}

void TestIniEntry::cp1250FileStaysCp1250() {
    // "účet" in Windows-1250, and an unassigned byte (0x81) that must survive.
    const QByteArray before = "[Nastaveni]\r\nTextDop=\xFA\xE8"
                              "et\r\nJine=\x81\r\n";
    writeBytes(path("old.ini"), before);
    IniEntry entry(path("old.ini"), "Nastaveni");
    QCOMPARE(entry.readString("TextDop"), QStringLiteral("účet"));

    entry.writeString("TextBudik", QStringLiteral("Žluťoučký kůň €"));
    QCOMPARE(readBytes(path("old.ini")), before + "TextBudik=\x8Elu\x9Do"
                                                  "u\xE8k\xFD k\xF9\xF2 \x80\r\n");
    QCOMPARE(entry.readString("TextBudik"), QStringLiteral("Žluťoučký kůň €"));

    entry.writeString("Cinsky", QStringLiteral("中")); // not in the code page
    QCOMPARE(entry.readString("Cinsky"), QStringLiteral("?"));
}

void TestIniEntry::utf8FileWithMarkStaysUtf8() {
    const QByteArray before = "\xEF\xBB\xBF[Nastaveni]\nA=\xC5\xBE\n";
    writeBytes(path("bom.ini"), before);
    IniEntry entry(path("bom.ini"), "Nastaveni");
    QCOMPARE(entry.readString("A"), QStringLiteral("ž"));
    entry.writeString("B", QStringLiteral("č"));
    QCOMPARE(readBytes(path("bom.ini")), before + "B=\xC4\x8D\n");
}

void TestIniEntry::brokenFilesGiveMarkers_data() {
    QTest::addColumn<QByteArray>("content");

    QTest::newRow("empty") << QByteArray("");
    QTest::newRow("blank lines") << QByteArray("\r\n\r\n");
    QTest::newRow("cut in the header") << QByteArray("[Nastav");
    QTest::newRow("cut in a key") << QByteArray("[Nastaveni]\r\nTw");
    QTest::newRow("cut in a UTF-8 character") << QByteArray("[Nastaveni]\r\nJ=\xC5");
    QTest::newRow("no sections") << QByteArray("Two=2\r\nText=a\r\n");
    static const char garbage[] = "\x00\xFF[\x01=]\x00\n=\n[\n]]]==\xC3";
    QTest::newRow("binary garbage") << QByteArray(garbage, sizeof garbage - 1);
}

void TestIniEntry::brokenFilesGiveMarkers() {
    QFETCH(QByteArray, content);
    writeBytes(path("broken.ini"), content);
    IniEntry entry(path("broken.ini"), "Nastaveni");
    QCOMPARE(entry.readInteger("Two"), MissingInteger);
    QCOMPARE(entry.readString("Text"), QStringLiteral("ERROR"));
    QCOMPARE(entry.readBool("Two"), false);

    // A write still works and keeps what was there.
    entry.writeInteger("Two", 2);
    QCOMPARE(entry.readInteger("Two"), 2);
    QVERIFY(readBytes(path("broken.ini")).startsWith(content));
}

void TestIniEntry::failedWriteLeavesFile_data() {
    QTest::addColumn<QString>("target");

    // Root ignores permissions, so each case fails by the shape of the path itself.
    QTest::newRow("read-only file") << "readonly/Zlatkor.ini";
    QTest::newRow("missing folder") << "missing/Zlatkor.ini";
    QTest::newRow("folder is a file") << "plain.txt/Zlatkor.ini";
    QTest::newRow("file is a folder") << "folder.ini";
}

void TestIniEntry::failedWriteLeavesFile() {
    QFETCH(QString, target);
    QDir(m_dir->path()).mkpath("readonly");
    QDir(m_dir->path()).mkpath("folder.ini");
    writeBytes(path("plain.txt"), "plain");
    writeBytes(path("readonly/Zlatkor.ini"), ReadFixture);
    QFile::setPermissions(path("readonly/Zlatkor.ini"), QFile::ReadOwner | QFile::ReadGroup);
    const QStringList entriesBefore =
        QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::Hidden);

    IniEntry entry(path(target), "Nastaveni");
    try {
        entry.writeInteger("Two", 3);
        QFAIL("the write should have failed");
    } catch (const SettingsError& error) {
        QVERIFY2(error.message().contains(QStringLiteral("Zlatkor.ini")) ||
                     error.message().contains(QStringLiteral("folder.ini")),
                 qPrintable(error.message()));
        QVERIFY(error.message().contains(QStringLiteral("nelze zapsat")));
    }
    QCOMPARE(readBytes(path("readonly/Zlatkor.ini")), ReadFixture);
    QCOMPARE(readBytes(path("plain.txt")), QByteArray("plain"));
    QVERIFY(QFileInfo(path("folder.ini")).isDir());
    QVERIFY(!QFileInfo::exists(path("missing")));
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::Hidden), entriesBefore);
}

void TestIniEntry::writeCutShortKeepsOldFile() {
    // A file-size limit makes the new content fail halfway through, even for root.
    QByteArray big = "[Nastaveni]\n";
    for (int i = 0; i < 400; ++i)
        big += "Klic" + QByteArray::number(i) + "=hodnota\n";
    writeBytes(path("big.ini"), big);
    const QStringList entriesBefore =
        QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::Hidden);

    rlimit previous{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &previous), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = previous;
    limited.rlim_cur = 1024;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &limited), 0);
    bool failed = false;
    try {
        IniEntry(path("big.ini"), "Nastaveni").writeInteger("Klic399", 1);
    } catch (const SettingsError&) {
        failed = true;
    }
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, oldHandler);

    QVERIFY(failed);
    QCOMPARE(readBytes(path("big.ini")), big);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::Hidden), entriesBefore);
}

void TestIniEntry::readSpeed() {
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("the sanitizers' checks, not the reading, set the time here");
#endif
    QByteArray text = "[Nastaveni]\r\n";
    for (int i = 0; text.size() < 10 * 1024; ++i)
        text += "Klic" + QByteArray::number(i) + "=" + QByteArray::number(i * 7) + "\r\n";
    text += "[SetUziv1]\r\nTextDop=konec\r\n";
    writeBytes(path("speed.ini"), text);
    const IniEntry entry(path("speed.ini"), "SetUziv1");

    constexpr int reads = 500;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < reads; ++i)
        QCOMPARE(entry.readString("TextDop"), QStringLiteral("konec"));
    const double microseconds = timer.nsecsElapsed() / 1000.0 / reads;
    qInfo("one read of the last key of a %d-byte file: %.1f us", int(text.size()), microseconds);
    QVERIFY(microseconds < 1000.0);
}

QTEST_GUILESS_MAIN(TestIniEntry)
#include "tst_ini_entry.moc"

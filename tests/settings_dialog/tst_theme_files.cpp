// The data side of the themes: the key kinds and bounds, the checked reading with its fallbacks,
// the writers' key order and the one-replacement write.
#include "settings/ini_entry.h"
#include "settings/ini_file.h"
#include "settings/values.h"
#include "settings_dialog/module/named_colors.h"
#include "settings_dialog/module/shown_look.h"
#include "settings_dialog/module/theme_keys.h"
#include "settings_dialog/module/theme_reader.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace zlatkor;

namespace {

const QString Section = QStringLiteral("Nastaveni");

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList keysOf(const KeyValues& values) {
    QStringList keys;
    for (const auto& kv : values)
        keys << kv.first;
    return keys;
}

// A look whose every value differs from its neighbours', so a swapped key shows.
ShownLook sampleLook() {
    ShownLook look;
    for (int n = 1; n <= 12; ++n)
        look.positions[std::size_t(n - 1)] = QPoint(10 * n, 20 * n);
    look.btnStyl = 12;
    look.btnColor = 40;
    look.btnColor1 = 255;
    look.btnColor2 = 65280;
    look.oknoCl1 = 1;
    look.oknoCl2 = 2;
    look.oknoClx = 30;
    look.oknoStyl = 3;
    look.frmZobr = 0;
    look.x = true;
    look.statusBar1 = false;
    look.gradientCaption1 = true;
    look.gradientColor = 128;
    look.gradientBckg1 = true;
    look.bkgStartColor = 5;
    look.bkgEndColor = 6;
    look.bckgColors = 60;
    look.pozadiBckg1 = false;
    return look;
}

} // namespace

class TestThemeFiles : public QObject {
    Q_OBJECT

private slots:
    void init();

    void namedColorsInTheirOrder();
    void valuesAThemeMayGive_data();
    void valuesAThemeMayGive();
    void keptInsideTheArea_data();
    void keptInsideTheArea();

    void unfitValuesFallBackInOrder();
    void writesGoIntoTheThemeAndAreReadBack();
    void badFilesAreNoTheme_data();
    void badFilesAreNoTheme();

    void keysInTheWritersOrder();
    void itemsComeFromTheirSource();
    void writeKeepsOtherKeysAndReplacesInPlace();
    void failedWriteLeavesTheFileWhole();

private:
    QString path(const QString& name) const { return m_dir->filePath(name); }

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestThemeFiles::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestThemeFiles::namedColorsInTheirOrder() {
    const std::vector<NamedColor>& colors = namedColors();
    QCOMPARE(colors.size(), std::size_t(16));
    QCOMPARE(colors.front().name, QStringLiteral("Černá"));
    QCOMPARE(colors[4].name, QStringLiteral("Námořnická modř"));
    QCOMPARE(colors[4].value, 0x800000); // navy: blue in the high byte
    QCOMPARE(colors[9].value, 0x0000FF); // red in the low byte
    QCOMPARE(colors.back().name, QStringLiteral("Bílá"));
    QCOMPARE(namedColorIndex(0x00FFFF), 11); // yellow
    QCOMPARE(namedColorIndex(0x123456), -1);
}

void TestThemeFiles::valuesAThemeMayGive_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value"); // "<missing>" for no value
    QTest::addColumn<bool>("fits");

    QTest::newRow("style 12") << "BtnStyl"
                              << "12" << true;
    QTest::newRow("style 13") << "BtnStyl"
                              << "13" << false;
    QTest::newRow("style 99") << "OknoStyl"
                              << "99" << false;
    QTest::newRow("style -1") << "OknoStyl"
                              << "-1" << false;
    QTest::newRow("style hex") << "btnstyl"
                               << "$0C" << true;
    QTest::newRow("count 0") << "BtnColor"
                             << "0" << false;
    QTest::newRow("count 1") << "OknoClx"
                             << "1" << true;
    QTest::newRow("count 256") << "BckgColors"
                               << "256" << true;
    QTest::newRow("count 100000") << "BckgColors"
                                  << "100000" << false;
    QTest::newRow("colour white") << "BtnColor1"
                                  << "16777215" << true;
    QTest::newRow("colour -5") << "GradientColor"
                               << "-5" << false;
    QTest::newRow("colour too big") << "OknoCl2"
                                    << "16777216" << false;
    QTest::newRow("system colour") << "BkgEndColor"
                                   << "-2147483633" << true; // clBtnFace
    QTest::newRow("form 1") << "FrmZobr"
                            << "1" << true;
    QTest::newRow("form 2") << "FrmZobr"
                            << "2" << false;
    QTest::newRow("flag 2") << "StatusBar1"
                            << "2" << true;
    QTest::newRow("flag abc") << "X"
                              << "abc" << false;
    QTest::newRow("flag missing") << "RychloTl"
                                  << "<missing>" << false;
    QTest::newRow("position far off") << "But3.L"
                                      << "-90000" << true;
    QTest::newRow("position at Qt's limit") << "But3.L"
                                            << "-16777215" << true;
    QTest::newRow("position past Qt's limit") << "But3.T"
                                              << "16777216" << false;
    QTest::newRow("position largest integer") << "But12.L"
                                              << "2147483647" << false;
    QTest::newRow("position text") << "But3.T"
                                   << "vlevo" << false;
    QTest::newRow("path") << "Textura"
                          << "Textura.bmp" << true;
    QTest::newRow("path blank") << "PozadiPath"
                                << "  " << false;
}

void TestThemeFiles::valuesAThemeMayGive() {
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(bool, fits);
    const std::optional<ThemeKeyKind> kind = themeKeyKind(key);
    QVERIFY(kind);
    const std::optional<QString> given =
        value == QLatin1String("<missing>") ? std::nullopt : std::optional<QString>(value);
    QCOMPARE(fitsThemeKey(*kind, given), fits);
}

void TestThemeFiles::keptInsideTheArea_data() {
    QTest::addColumn<QRect>("button");
    QTest::addColumn<QPoint>("expected");
    const QSize size(130, 50);
    QTest::newRow("inside stays") << QRect(QPoint(100, 100), size) << QPoint(100, 100);
    QTest::newRow("far left and up") << QRect(QPoint(-11073, -11073), size) << QPoint(0, 0);
    QTest::newRow("far right") << QRect(QPoint(90000, 30), size) << QPoint(670, 30);
    QTest::newRow("below") << QRect(QPoint(10, 5000), size) << QPoint(10, 550);
}

void TestThemeFiles::keptInsideTheArea() {
    QFETCH(QRect, button);
    QFETCH(QPoint, expected);
    QCOMPARE(keptInside(button, QSize(800, 600)), expected);
    // An area smaller than the button puts it at the edge.
    QCOMPARE(keptInside(button, QSize(50, 20)), QPoint(0, 0));
}

void TestThemeFiles::unfitValuesFallBackInOrder() {
    writeFile(path("tema.vzd"), "[Nastaveni]\nBtnStyl=99\nBtnColor=0\nOknoClx=100000\n"
                                "GradientColor=-5\nX=abc\nBtnColor1=255\nNeniKlic=7\n");
    writeFile(path("TemaDef.vdd"), "[Nastaveni]\nBtnStyl=4\nBtnColor=64\nGradientColor=1067128\n"
                                   "OknoClx=nic\n");
    writeFile(path("Zlatkor.ini"), "[Nastaveni]\nOknoClx=32\nX=1\nBtnColor1=65280\n");
    const ThemeReader theme(path("tema.vzd"), Section, {path("TemaDef.vdd"), path("Zlatkor.ini")});
    QCOMPARE(theme.readInteger("BtnStyl"), 4);             // the standard theme's
    QCOMPARE(theme.readInteger("BtnColor"), 64);           // the standard theme's
    QCOMPARE(theme.readInteger("OknoClx"), 32);            // neither theme fits: settings
    QCOMPARE(theme.readInteger("GradientColor"), 1067128); // colour -5
    QCOMPARE(theme.readBool("X"), true);                   // "abc" is no flag
    QCOMPARE(theme.readInteger("BtnColor1"), 255);         // a fitting value is its own
    QCOMPARE(theme.readInteger("NeniKlic"), 7);            // not a theme key: as written
    // Nowhere fits: the theme's own value, as the settings store reads it.
    QCOMPARE(theme.readInteger("BckgColors"), MissingInteger);
}

void TestThemeFiles::writesGoIntoTheThemeAndAreReadBack() {
    writeFile(path("tema.vzd"), "[Nastaveni]\r\nFrmZobr=1\r\nTextura=Nikde.bmp\r\n");
    ThemeReader theme(path("tema.vzd"), Section, {});
    theme.writeString("Textura", "Textura.bmp");
    QCOMPARE(theme.readString("Textura"), QStringLiteral("Textura.bmp"));
    QCOMPARE(readFile(path("tema.vzd")),
             QByteArray("[Nastaveni]\r\nFrmZobr=1\r\nTextura=Textura.bmp\r\n"));
}

void TestThemeFiles::badFilesAreNoTheme_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("theme");

    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("garbage") << QByteArray("\x01\x02nesmysl=\xff\xfe[[[\n==\n") << false;
    QByteArray binary(4096, '\0');
    for (int i = 0; i < binary.size(); ++i)
        binary[i] = char((i * 7919) & 0xFF);
    QTest::newRow("binary") << binary << false;
    QTest::newRow("other section") << QByteArray("[Jine]\nBtnStyl=1\n") << false;
    QTest::newRow("cp1250") << QByteArray("[Nastaveni]\nPozadiPath=Obr\xe1zek.jpg\nX=1\n") << true;
    QTest::newRow("utf-16") << QByteArray("\xff\xfe[\0N\0") << false;
    QTest::newRow("one key") << QByteArray("[nastaveni]\nbtnstyl=2\n") << true;
    QTest::newRow("too large") << (QByteArray("[Nastaveni]\nX=1\n") +
                                   QByteArray(MaxThemeFileSize, ';'))
                               << false;
}

void TestThemeFiles::badFilesAreNoTheme() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, theme);
    writeFile(path("tema.vzd"), bytes);
    const std::optional<QString> problem = themeFileProblem(path("tema.vzd"));
    QCOMPARE(!problem.has_value(), theme);
    if (problem)
        QVERIFY(problem->contains(QStringLiteral("není téma vzhledu")));
    // Reading it never fails: every key has an answer.
    const ThemeReader reader(path("tema.vzd"), Section, {});
    for (const QString& key : themeKeys())
        reader.readString(key);
}

void TestThemeFiles::keysInTheWritersOrder() {
    IniEntry items(path("Zlatkor.ini"), Section);
    items.writeBool("RychloTl", true);
    ShownLook look = sampleLook();
    QStringList expected{"RychloTl"};
    for (int n = 1; n <= 12; ++n)
        expected << QStringLiteral("But%1.L").arg(n) << QStringLiteral("But%1.T").arg(n);
    expected << "BtnStyl"
             << "BtnColor"
             << "BtnColor1"
             << "BtnColor2"
             << "OknoCl1"
             << "OknoCl2"
             << "OknoClx"
             << "OknoStyl"
             << "FrmZobr"
             << "X"
             << "StatusBar1"
             << "GradientCaption1"
             << "GradientColor"
             << "GradientBckg1"
             << "BkgStartColor"
             << "BkgEndColor"
             << "BckgColors"
             << "PozadiBckg1";
    const KeyValues values = lookKeyValues(look, items);
    QCOMPARE(keysOf(values), expected);
    QCOMPARE(values[0].second, QStringLiteral("1"));
    QCOMPARE(values[24], std::make_pair(QStringLiteral("But12.T"), QStringLiteral("240")));
    QCOMPARE(values[25], std::make_pair(QStringLiteral("BtnStyl"), QStringLiteral("12")));

    // A style outside the table writes nothing.
    look.btnStyl = -1;
    QVERIFY(!keysOf(lookKeyValues(look, items)).contains("BtnStyl"));
}

void TestThemeFiles::itemsComeFromTheirSource() {
    IniEntry items(path("Zlatkor.ini"), Section);
    items.writeString("Textura", "Kamen.bmp");
    items.writeBool("PozadiBckg1", true);
    items.writeString("PozadiPath", "Les.jpg");
    ShownLook look = sampleLook();
    look.frmZobr = 1;
    const KeyValues values = lookKeyValues(look, items);
    const QStringList keys = keysOf(values);
    QCOMPARE(keys.mid(keys.indexOf("FrmZobr"), 2), (QStringList{"FrmZobr", "Textura"}));
    QCOMPARE(values[std::size_t(keys.indexOf("Textura"))].second, QStringLiteral("Kamen.bmp"));
    // The window's picture flag, then the file's on again with its path.
    QCOMPARE(keys.mid(keys.size() - 3), (QStringList{"PozadiBckg1", "PozadiBckg1", "PozadiPath"}));
    QCOMPARE(values.back().second, QStringLiteral("Les.jpg"));
    QCOMPARE(values[values.size() - 2].second, QStringLiteral("1"));

    // Gradient and no picture in the source: neither item is written.
    items.writeBool("PozadiBckg1", false);
    look.frmZobr = 0;
    const QStringList plain = keysOf(lookKeyValues(look, items));
    QVERIFY(!plain.contains("Textura"));
    QVERIFY(!plain.contains("PozadiPath"));
}

void TestThemeFiles::writeKeepsOtherKeysAndReplacesInPlace() {
    writeFile(path("tema.vzd"), "; muj vzhled\r\n[Nastaveni]\r\nTextura=Stara.bmp\r\nX=0\r\n"
                                "[Jine]\r\nA=1\r\n");
    writeKeyValues(path("tema.vzd"), Section, {{"X", "1"}, {"FrmZobr", "0"}});
    QCOMPARE(readFile(path("tema.vzd")),
             QByteArray("; muj vzhled\r\n[Nastaveni]\r\nTextura=Stara.bmp\r\nX=1\r\nFrmZobr=0\r\n"
                        "[Jine]\r\nA=1\r\n"));
    // A new file is made.
    writeKeyValues(path("novy.vzd"), Section, {{"X", "1"}});
    QCOMPARE(IniEntry(path("novy.vzd"), Section).readBool("X"), true);
}

void TestThemeFiles::failedWriteLeavesTheFileWhole() {
    const QByteArray before("[Nastaveni]\nX=0\n");
    writeFile(path("tema.vzd"), before);
    QFile::setPermissions(path("tema.vzd"), QFile::ReadOwner | QFile::ReadUser);
    QVERIFY_THROWS_EXCEPTION(
        SettingsError, UlozVzhledDoTematu(sampleLook(), path("tema.vzd"), path("Zlatkor.ini")));
    QCOMPARE(readFile(path("tema.vzd")), before);
}

QTEST_GUILESS_MAIN(TestThemeFiles)
#include "tst_theme_files.moc"

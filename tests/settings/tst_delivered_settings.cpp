// The delivered settings file and standard theme: every key, the centred button grid, the theme
// order.
#include "settings/ini_entry.h"
#include "tests/support/temp_program_folder.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>

using namespace zlatkor;

namespace {

QString templateFile(const QString& name) {
    return QFINDTESTDATA(QStringLiteral("../../data/template/") + name);
}

QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Keys of one section, in file order.
QStringList keysOf(const QString& path, const QString& section) {
    QStringList keys;
    bool inside = false;
    for (const QString& line : QString::fromUtf8(bytesOf(path)).split(QStringLiteral("\r\n"))) {
        if (line.startsWith(u'['))
            inside = line == QLatin1Char('[') + section + QLatin1Char(']');
        else if (inside && line.contains(u'='))
            keys << line.section(u'=', 0, 0);
    }
    return keys;
}

QStringList themeKeysInOrder() {
    QStringList keys{"RychloTl"};
    for (int n = 1; n <= 12; ++n)
        keys << QStringLiteral("But%1.L").arg(n) << QStringLiteral("But%1.T").arg(n);
    keys << "BtnStyl"
         << "BtnColor"
         << "BtnColor1"
         << "BtnColor2"
         << "OknoCl1"
         << "OknoCl2"
         << "OknoClx"
         << "OknoStyl"
         << "FrmZobr"
         << "Textura"
         << "X"
         << "StatusBar1"
         << "GradientCaption1"
         << "GradientColor"
         << "GradientBckg1"
         << "BkgStartColor"
         << "BkgEndColor"
         << "BckgColors"
         << "PozadiBckg1"
         << "PozadiPath";
    return keys;
}

QStringList otherKeys() {
    return {
        "RAdrTel",   "DatabazeMesic",   "DatabazeUzv", "DatabazeUzv2", "TlPr",       "Esp",
        "Voda",      "Elekt",           "Plyn",        "SNoc",         "StaraDat01", "StaraDat",
        "Directory", "ParentDirectory", "MenOkn",      "Scr",          "Tipy",       "TrayIcon1",
        "HAct",      "GrPol",           "TextBudik"};
}

QStringList windowKeys() {
    return {"Doplnek", "Celkem", "BtnHledani", "BtnSipky",     "BtnEditace", "MenuGrafu",
            "TlKal",   "Cas1",   "TextDop",    "BckgDatabaze", "Directory"};
}

// The centred grid for client width w: four columns, four rows 56 pixels apart.
QPoint centredButton(int button, int w) {
    const int c = (w - 26) / 2;
    const int columnOf[] = {0, 0, 3, 1, 1, 2, 2, 3, 0, 1, 2, 1, 2};
    const int rowOf[] = {0, 0, 0, 0, 1, 0, 1, 1, 1, 2, 2, 3, 3};
    const int columnLeft[] = {c - 245, c - 101, c + 35, c + 171};
    return {columnLeft[columnOf[button]], 40 + 56 * rowOf[button]};
}

} // namespace

class TestDeliveredSettings : public QObject {
    Q_OBJECT

private slots:
    void filesAreCrLfUtf8_data();
    void filesAreCrLfUtf8();
    void everyKeyOnce_data();
    void everyKeyOnce();
    void chosenValues_data();
    void chosenValues();
    void integersAndFlagsAreValid();
    void noPasswordDelivered();
    void buttonsOnCentredGrid_data();
    void buttonsOnCentredGrid();
    void themeMatchesSettings();
    void picturesAreDelivered();
};

void TestDeliveredSettings::filesAreCrLfUtf8_data() {
    QTest::addColumn<QString>("file");
    QTest::newRow("Zlatkor.ini") << "Zlatkor.ini";
    QTest::newRow("TemaDef.vdd") << "TemaDef.vdd";
}

void TestDeliveredSettings::filesAreCrLfUtf8() {
    QFETCH(QString, file);
    const QByteArray bytes = bytesOf(templateFile(file));
    QVERIFY(!bytes.isEmpty());
    QVERIFY(bytes.endsWith("\r\n"));
    QCOMPARE(bytes.count("\n"), bytes.count("\r\n"));
    QCOMPARE(bytes.count("\r"), bytes.count("\r\n"));
    QVERIFY(!bytes.startsWith("\xEF\xBB\xBF"));
    QCOMPARE(QString::fromUtf8(bytes).toUtf8(), bytes);
}

void TestDeliveredSettings::everyKeyOnce_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("settings") << "Zlatkor.ini"
                              << "Nastaveni" << themeKeysInOrder() + otherKeys();
    QTest::newRow("month window") << "Zlatkor.ini"
                                  << "SetMesice" << windowKeys();
    QTest::newRow("record window") << "Zlatkor.ini"
                                   << "SetUziv1" << windowKeys();
    QTest::newRow("standard theme, in writing order") << "TemaDef.vdd"
                                                      << "Nastaveni" << themeKeysInOrder();
}

void TestDeliveredSettings::everyKeyOnce() {
    QFETCH(QString, file);
    QFETCH(QString, section);
    QFETCH(QStringList, expected);
    QCOMPARE(keysOf(templateFile(file), section), expected);
}

void TestDeliveredSettings::chosenValues_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");

    const char* const ones[] = {"RychloTl",
                                "RAdrTel",
                                "DatabazeMesic",
                                "DatabazeUzv",
                                "DatabazeUzv2",
                                "Esp",
                                "Voda",
                                "Elekt",
                                "Plyn",
                                "StaraDat01",
                                "X",
                                "StatusBar1",
                                "GradientCaption1",
                                "TrayIcon1",
                                "MenOkn",
                                "TlPr"};
    for (const char* key : ones)
        QTest::newRow(key) << key << "1";
    const char* const zeros[] = {"FrmZobr", "PozadiBckg1", "Scr", "Tipy", "HAct", "GrPol"};
    for (const char* key : zeros)
        QTest::newRow(key) << key << "0";
    QTest::newRow("Textura") << "Textura"
                             << "Textura.bmp";
}

void TestDeliveredSettings::chosenValues() {
    QFETCH(QString, key);
    QFETCH(QString, expected);
    QCOMPARE(IniEntry(templateFile("Zlatkor.ini"), "Nastaveni").readString(key), expected);
}

void TestDeliveredSettings::integersAndFlagsAreValid() {
    const IniEntry settings(templateFile("Zlatkor.ini"), "Nastaveni");
    const QStringList texts{"Textura", "PozadiPath", "Directory", "ParentDirectory", "TextBudik"};
    for (const QString& key : themeKeysInOrder() + otherKeys()) {
        if (texts.contains(key))
            continue;
        QVERIFY2(settings.readInteger(key) != MissingInteger, qPrintable(key));
    }
    for (const char* key : {"BtnStyl", "OknoStyl"})
        QVERIFY(settings.readInteger(key) >= 0 && settings.readInteger(key) <= 12);

    const QRegularExpression flag(QStringLiteral("^[01]$"));
    for (const QString& section : {QStringLiteral("SetMesice"), QStringLiteral("SetUziv1")}) {
        const IniEntry window(templateFile("Zlatkor.ini"), section);
        for (const QString& key : windowKeys().mid(0, 8))
            QVERIFY2(flag.match(window.readString(key)).hasMatch(),
                     qPrintable(section + "/" + key));
        QVERIFY(!window.readString("TextDop").isEmpty());
        QVERIFY(window.readString("TextDop") != QLatin1String(MissingText));
        QVERIFY(window.readInteger("BckgDatabaze") >= 0);
    }
}

void TestDeliveredSettings::noPasswordDelivered() {
    const IniEntry settings(templateFile("Zlatkor.ini"), "Nastaveni");
    QCOMPARE(settings.readBool("HAct"), false);
    QCOMPARE(settings.readString("Pas"), QStringLiteral("ERROR"));
}

void TestDeliveredSettings::buttonsOnCentredGrid_data() {
    QTest::addColumn<QString>("file");
    QTest::newRow("Zlatkor.ini") << "Zlatkor.ini";
    QTest::newRow("TemaDef.vdd") << "TemaDef.vdd";
}

void TestDeliveredSettings::buttonsOnCentredGrid() {
    QFETCH(QString, file);
    // The examples of the centring command pin the table down before it is used.
    QCOMPARE(centredButton(1, 800), QPoint(142, 40));
    QCOMPARE(centredButton(2, 800), QPoint(558, 40));
    QCOMPARE(centredButton(12, 800), QPoint(422, 208));
    QCOMPARE(centredButton(1, 25), QPoint(-245, 40));

    const IniEntry settings(templateFile(file), "Nastaveni");
    for (int n = 1; n <= 12; ++n) {
        const QPoint stored(settings.readInteger(QStringLiteral("But%1.L").arg(n)),
                            settings.readInteger(QStringLiteral("But%1.T").arg(n)));
        QVERIFY2(stored == centredButton(n, 1024), qPrintable(QStringLiteral("button %1").arg(n)));
    }
}

void TestDeliveredSettings::themeMatchesSettings() {
    const IniEntry theme(templateFile("TemaDef.vdd"), "Nastaveni");
    const IniEntry settings(templateFile("Zlatkor.ini"), "Nastaveni");
    for (const QString& key : themeKeysInOrder())
        QVERIFY2(theme.readString(key) == settings.readString(key), qPrintable(key));
}

void TestDeliveredSettings::picturesAreDelivered() {
    // Names relative to the program folder, so they hold wherever it is installed.
    const IniEntry settings(templateFile("Zlatkor.ini"), "Nastaveni");
    for (const char* key : {"Textura", "PozadiPath"}) {
        const QString picture = settings.readString(key);
        QVERIFY2(QFileInfo(picture).isRelative(), key);
        QVERIFY2(QFile::exists(test::templateDir() + QLatin1Char('/') + picture),
                 qPrintable(picture));
    }
}

QTEST_GUILESS_MAIN(TestDeliveredSettings)
#include "tst_delivered_settings.moc"

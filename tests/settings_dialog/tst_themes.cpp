// Appearance themes from the settings dialog: saving, opening, the standard theme, the questions,
// the items taken from files, and theme files that are bad input.
#include "platform/linux/application.h"
#include "settings_dialog/module/theme_keys.h"
#include "shell/main_menus.h"
#include "shell/main_surface.h"
#include "shell/main_window.h"
#include "shell/picture_layer.h"
#include "shell/settings_link.h"
#include "tests/settings_dialog/dialog_fixture.h"
#include "tests/support/user_home.h"
#include "widgets/button_look.h"
#include "widgets/gradient_button.h"
#include "widgets/gradient_caption.h"
#include "widgets/setting_color.h"
#include "widgets/window_background.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

using namespace zlatkor;
using zlatkor::test::DialogFixture;
using zlatkor::test::fileBytes;
using zlatkor::test::writeKeys;

namespace {

// The look as the main window shows it, for comparisons.
QStringList lookOf(THlavni_Formular& window) {
    const ShownLook look = SettingsLink(window).shownLook();
    QStringList parts;
    for (const QPoint& p : look.positions)
        parts << QStringLiteral("%1,%2").arg(p.x()).arg(p.y());
    for (int v : {look.btnStyl, look.btnColor, look.btnColor1, look.btnColor2, look.oknoCl1,
                  look.oknoCl2, look.oknoClx, look.oknoStyl, look.frmZobr, look.gradientColor,
                  look.bkgStartColor, look.bkgEndColor, look.bckgColors})
        parts << QString::number(v);
    for (bool b :
         {look.x, look.statusBar1, look.gradientCaption1, look.gradientBckg1, look.pozadiBckg1})
        parts << (b ? "1" : "0");
    return parts;
}

void pick(QComboBox* combo, const QString& text) {
    const int i = combo->findText(text);
    QVERIFY(i >= 0);
    combo->setCurrentIndex(i);
    emit combo->activated(i);
}

} // namespace

class TestThemes : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void savedThemeBringsEverythingBack();
    void standardAnsweredNoChangesNothing();
    void standardAnsweredYesAppliesTheStandardTheme();
    void missingStandardThemeIsTold();
    void overwriteIsAsked();
    void cancelledDialogsChangeNothing();
    void gradientThemeCarriesNoNewTexture();
    void pictureOffKeepsThePicturePath();
    void badFilesAreRefused_data();
    void badFilesAreRefused();
    void unfitValuesFallBackAndButtonsComeBack();
    void readOnlyThemeIsReportedAndStaysWhole();

private:
    QTemporaryDir m_home;
};

void TestThemes::initTestCase() {
    QVERIFY(m_home.isValid());
    test::redirectUserHome(m_home);
}

void TestThemes::savedThemeBringsEverythingBack() {
    DialogFixture f;
    f.start();
    const QString theme = f.folder.filePath("Muj.vzd");
    f.main().largeButton(4)->move(333, 222);
    const QStringList saved = lookOf(f.main());
    f.saveAnswer = theme;
    f.dialog().ulozitTema();
    QCOMPARE(f.filesAsked.last().title, QStringLiteral("Uložit vzhled"));
    QCOMPARE(f.filesAsked.last().filter,
             QStringLiteral("Témata vzhledu programu (*.vzd);;Všechny soubory (*)"));
    QCOMPARE(f.filesAsked.last().defaultSuffix, QStringLiteral("vzd"));
    QCOMPARE(f.dialog().themeFile(), theme);
    QVERIFY(QFile::exists(theme));

    // Change every kind of item.
    TForm11& d = f.dialog();
    f.main().largeButton(4)->move(10, 10);
    pick(d.comboBox("BtnStyl"), "Spektrum");
    pick(d.comboBox("OknoStyl"), "Kruh");
    pick(d.comboBox("FrmZobr"), "Textura");
    f.colorAnswer = QColor(9, 9, 9);
    for (const char* key : {"BtnColor1", "OknoCl2", "GradientColor", "BkgEndColor"})
        d.colorBox(key)->otherButton()->click();
    d.countSpin("BtnColor")->setValue(5);
    for (const char* key : {"X", "StatusBar1", "GradientCaption1", "GradientBckg1", "RychloTl"})
        d.checkBox(key)->click();
    QVERIFY(lookOf(f.main()) != saved);

    f.openAnswer = theme;
    d.otevritTema();
    QCOMPARE(f.filesAsked.last().title, QStringLiteral("Otevřít vzhled"));
    QCOMPARE(lookOf(f.main()), saved);
    QVERIFY(!f.main().largeButton(1)->isHidden()); // RychloTl from the theme
    QVERIFY(d.checkBox("RychloTl")->isChecked());  // the dialog refilled
    QCOMPARE(d.comboBox("OknoStyl")->currentText(), QStringLiteral("Vertikální"));
    // The settings file holds what the theme holds.
    const IniEntry written(theme, "Nastaveni");
    for (const QString& key : themeKeys())
        if (auto value = written.readStringIfPresent(key))
            QCOMPARE(f.ini().readString(key), *value);
    QVERIFY(f.fakes.messages.messages().isEmpty());
}

void TestThemes::standardAnsweredNoChangesNothing() {
    DialogFixture f;
    f.start();
    f.main().largeButton(2)->move(5, 5);
    const QStringList look = lookOf(f.main());
    const QByteArray settings = f.settingsBytes();
    f.fakes.messages.queueAnswers({false});
    f.dialog().button("Standardní")->click();
    QCOMPARE(f.fakes.messages.questions().size(), 1);
    QCOMPARE(f.fakes.messages.questions().first().title, QStringLiteral("Potvrdit"));
    QCOMPARE(f.fakes.messages.questions().first().message,
             QStringLiteral("Má se obnovit standartní vzhled ?"));
    QCOMPARE(f.fakes.messages.questions().first().iconKind, 2);
    QCOMPARE(lookOf(f.main()), look);
    QCOMPARE(f.settingsBytes(), settings);
    QVERIFY(f.dialog().themeFile().isEmpty());
}

void TestThemes::standardAnsweredYesAppliesTheStandardTheme() {
    DialogFixture f;
    writeKeys(f.settings.settingsFile(), "BtnStyl=9;But2.L=5;StatusBar1=0");
    f.start();
    f.fakes.messages.queueAnswers({true});
    f.dialog().standardniTema();
    QCOMPARE(f.dialog().themeFile(), f.settings.filePath("TemaDef.vdd"));
    const IniEntry standard(f.settings.filePath("TemaDef.vdd"), "Nastaveni");
    QCOMPARE(f.ini().readInteger("BtnStyl"), standard.readInteger("BtnStyl"));
    QCOMPARE(f.main().largeButton(2)->x(), standard.readInteger("But2.L"));
    QVERIFY(!f.main().surface()->statusBar()->isHidden());
    QCOMPARE(f.dialog().comboBox("BtnStyl")->currentText(), QStringLiteral("Horizontalní"));
}

void TestThemes::missingStandardThemeIsTold() {
    DialogFixture f;
    f.start();
    QVERIFY(QFile::remove(f.settings.filePath("TemaDef.vdd")));
    const QByteArray settings = f.settingsBytes();
    const QStringList look = lookOf(f.main());
    f.fakes.messages.queueAnswers({true});
    f.dialog().standardniTema();
    QCOMPARE(
        f.fakes.messages.messageTexts(),
        QStringList{
            QStringLiteral("Soubor %1 se nedá otevřít.").arg(f.settings.filePath("TemaDef.vdd"))});
    QCOMPARE(f.settingsBytes(), settings);
    QCOMPARE(lookOf(f.main()), look);
}

void TestThemes::overwriteIsAsked() {
    DialogFixture f;
    f.start();
    const QString theme = f.folder.filePath("Stary.vzd");
    writeKeys(theme, "BtnStyl=3;Vlastni=ano");
    const QByteArray before = fileBytes(theme);
    f.saveAnswer = theme;
    f.fakes.messages.queueAnswers({false});
    f.dialog().ulozitTema();
    QCOMPARE(f.fakes.messages.questions().size(), 1);
    QCOMPARE(f.fakes.messages.questions().first().title, QStringLiteral("Přepsat"));
    QCOMPARE(f.fakes.messages.questions().first().message,
             QStringLiteral("Přejete si přepsat soubor ") + theme + QStringLiteral(" ?"));
    QCOMPARE(f.fakes.messages.questions().first().iconKind, 1);
    QCOMPARE(fileBytes(theme), before);

    f.fakes.messages.queueAnswers({true});
    f.dialog().ulozitTema();
    const IniEntry written(theme, "Nastaveni");
    QCOMPARE(written.readInteger("BtnStyl"), 0);
    QCOMPARE(written.readString("Vlastni"), QStringLiteral("ano")); // old keys stay
}

void TestThemes::cancelledDialogsChangeNothing() {
    DialogFixture f;
    f.start();
    const QByteArray settings = f.settingsBytes();
    const QStringList look = lookOf(f.main());
    f.dialog().otevritTema();
    f.dialog().ulozitTema();
    QCOMPARE(f.filesAsked.size(), 2);
    QCOMPARE(f.settingsBytes(), settings);
    QCOMPARE(lookOf(f.main()), look);
    QVERIFY(f.dialog().themeFile().isEmpty());
}

void TestThemes::gradientThemeCarriesNoNewTexture() {
    DialogFixture f;
    writeKeys(f.settings.settingsFile(), "FrmZobr=0;Textura=Nova.bmp");
    f.start();
    const QString fresh = f.folder.filePath("Novy.vzd");
    const QString old = f.folder.filePath("Stary.vzd");
    writeKeys(old, "FrmZobr=1;Textura=Stara.bmp");
    for (const QString& theme : {fresh, old}) {
        f.saveAnswer = theme;
        f.fakes.messages.queueAnswers({true});
        f.dialog().ulozitTema();
    }
    QVERIFY(!IniEntry(fresh, "Nastaveni").readStringIfPresent("Textura"));
    QCOMPARE(IniEntry(old, "Nastaveni").readString("Textura"), QStringLiteral("Stara.bmp"));
    QCOMPARE(IniEntry(old, "Nastaveni").readInteger("FrmZobr"), 0);

    // A texture theme takes it from the settings file.
    pick(f.dialog().comboBox("FrmZobr"), "Textura");
    f.fakes.messages.queueAnswers({true});
    f.dialog().ulozitTema();
    QCOMPARE(IniEntry(old, "Nastaveni").readString("Textura"), f.ini().readString("Textura"));
}

void TestThemes::pictureOffKeepsThePicturePath() {
    DialogFixture f;
    writeKeys(f.settings.settingsFile(), "PozadiPath=Moje.jpg");
    f.start();
    const QString theme = f.folder.filePath("Bez.vzd");
    QFile::copy(f.settings.filePath("TemaDef.vdd"), theme);
    writeKeys(theme, "PozadiBckg1=0;PozadiPath=Cizi.jpg");
    f.openAnswer = theme;
    f.dialog().otevritTema();
    QCOMPARE(f.ini().readString("PozadiPath"), QStringLiteral("Moje.jpg"));
    QCOMPARE(f.ini().readBool("PozadiBckg1"), false);

    // With the picture on, the theme's path comes along.
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QVERIFY(picture.save(f.folder.filePath("Cizi.jpg")));
    writeKeys(theme, "PozadiBckg1=1;GradientBckg1=0");
    f.dialog().otevritTema();
    QCOMPARE(f.ini().readString("PozadiPath"), QStringLiteral("Cizi.jpg"));
    QCOMPARE(f.ini().readBool("PozadiBckg1"), true);
    QVERIFY(!f.main().surface()->pozadi()->isHidden());
}

void TestThemes::badFilesAreRefused_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("garbage") << QByteArray("nesmysl ]]] \xff\xfe\x01 = = =\n[");
    QByteArray binary(10000, '\0');
    for (int i = 0; i < binary.size(); ++i)
        binary[i] = char((i * 131 + 7) & 0xFF);
    QTest::newRow("binary") << binary;
    QTest::newRow("utf-16") << QByteArray::fromHex("fffe5b004e0061007300");
    QTest::newRow("no theme keys") << QByteArray("[Nastaveni]\nTextBudik=ahoj\n");
}

void TestThemes::badFilesAreRefused() {
    QFETCH(QByteArray, bytes);
    DialogFixture f;
    f.start();
    const QString theme = f.folder.filePath("Spatny.vzd");
    QFile file(theme);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    const QByteArray settings = f.settingsBytes();
    const QStringList look = lookOf(f.main());
    f.openAnswer = theme;
    f.dialog().otevritTema();
    QCOMPARE(f.fakes.messages.messages().size(), 1);
    QCOMPARE(f.fakes.messages.messages().first().text,
             QStringLiteral("Soubor %1 není téma vzhledu. Vzhled zůstává beze změny.").arg(theme));
    QCOMPARE(f.settingsBytes(), settings);
    QCOMPARE(lookOf(f.main()), look);
    QCOMPARE(fileBytes(theme), bytes);
    QVERIFY(f.dialog().themeFile().isEmpty());
}

void TestThemes::unfitValuesFallBackAndButtonsComeBack() {
    DialogFixture f;
    f.start();
    const QString theme = f.folder.filePath("Divny.vzd");
    writeKeys(theme, "BtnStyl=99;OknoStyl=7;BtnColor=0;OknoClx=100000;BtnColor1=-5;"
                     "GradientColor=abc;FrmZobr=9;StatusBar1=ne;"
                     "But1.L=90000;But1.T=-400;But2.L=-11073;But2.T=-11073;But3.L=200;But3.T=100");
    f.openAnswer = theme;
    f.dialog().otevritTema();
    const IniEntry standard(f.settings.filePath("TemaDef.vdd"), "Nastaveni");
    QCOMPARE(f.ini().readInteger("BtnStyl"), standard.readInteger("BtnStyl"));
    QCOMPARE(f.ini().readInteger("OknoStyl"), 7); // fits: the theme's own
    QCOMPARE(f.main().buttonGradient().colorCount, standard.readInteger("BtnColor"));
    QCOMPARE(f.main().windowBackground()->gradient().colorCount, standard.readInteger("OknoClx"));
    QCOMPARE(f.main().buttonGradient().startColor,
             colorFromSetting(standard.readInteger("BtnColor1")));
    QCOMPARE(f.main().gradientCaption()->startColor(),
             colorFromSetting(standard.readInteger("GradientColor")));
    QCOMPARE(f.ini().readInteger("FrmZobr"), standard.readInteger("FrmZobr"));
    QCOMPARE(f.main().surface()->statusBar()->isHidden(), !standard.readBool("StatusBar1"));
    // Every button stands wholly inside the window; one already inside stays where it was.
    const QRect area(QPoint(0, 0), f.main().surface()->size());
    for (int n = 1; n <= 12; ++n)
        QVERIFY2(area.contains(f.main().largeButton(n)->geometry()),
                 qPrintable(QString::number(n)));
    QCOMPARE(f.main().largeButton(3)->pos(), QPoint(200, 100));
    QCOMPARE(f.main().largeButton(1)->y(), 0);
    QCOMPARE(f.main().largeButton(1)->geometry().right(), area.right());
    QVERIFY(f.fakes.messages.messages().isEmpty());
}

void TestThemes::readOnlyThemeIsReportedAndStaysWhole() {
    DialogFixture f;
    f.start();
    const QString theme = f.folder.filePath("Chraneny.vzd");
    writeKeys(theme, "BtnStyl=3");
    QFile::setPermissions(theme, QFile::ReadOwner | QFile::ReadUser);
    const QByteArray before = fileBytes(theme);
    f.saveAnswer = theme;
    f.fakes.messages.queueAnswers({true});
    f.dialog().ulozitTema();
    QCOMPARE(f.fakes.messages.messages().size(), 1);
    QCOMPARE(f.fakes.messages.messages().first().kind, MessageKind::Error);
    QCOMPARE(fileBytes(theme), before);

    // Applied, a read-only theme whose texture is missing still applies whole.
    QFile::setPermissions(theme, QFile::ReadOwner | QFile::WriteOwner);
    writeKeys(theme, "FrmZobr=1;Textura=Nikde.bmp;StatusBar1=0");
    QFile::setPermissions(theme, QFile::ReadOwner | QFile::ReadUser);
    f.fakes.messages.clear();
    f.openAnswer = theme;
    f.dialog().otevritTema();
    QVERIFY(f.main().surface()->statusBar()->isHidden());
    QVERIFY(f.fakes.messages.messageTexts().contains("Nedá se otevřít obrázek textury !"));
    QCOMPARE(f.ini().readString("Textura"), QStringLiteral("Textura.bmp"));
}

int main(int argc, char** argv) {
    Application app(argc, argv);
    TestThemes test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_themes.moc"

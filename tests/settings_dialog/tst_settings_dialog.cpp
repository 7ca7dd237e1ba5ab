// TForm11: every control writes its key and changes the main window at once; the activation
// refill, the texture, the password, a settings file that cannot be written, and the opener.
#include "command/command.h"
#include "guard/module/password_record.h"
#include "platform/linux/application.h"
#include "settings_dialog/color_box.h"
#include "settings_dialog/module/named_colors.h"
#include "settings_dialog/password_lamp.h"
#include "settings_dialog/settings_dialog_openers.h"
#include "shell/caption_buttons.h"
#include "shell/main_menus.h"
#include "shell/main_surface.h"
#include "shell/main_window.h"
#include "shell/main_window_tray.h"
#include "shell/picture_layer.h"
#include "shell/start_menu.h"
#include "tests/settings_dialog/dialog_fixture.h"
#include "tests/support/fake_dispatcher.h"
#include "tests/support/user_home.h"
#include "widgets/background_layer.h"
#include "widgets/button_look.h"
#include "widgets/gradient_button.h"
#include "widgets/gradient_caption.h"
#include "widgets/gradient_style.h"
#include "widgets/setting_color.h"
#include "widgets/window_background.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace zlatkor;
using zlatkor::test::DialogFixture;

namespace {

// What the main window shows of one setting: true while shown.
using Probe = std::function<std::optional<bool>(THlavni_Formular&)>;

bool menuShown(THlavni_Formular& w, const char* name) {
    return w.menus()->menu(QString::fromLatin1(name))->menuAction()->isVisible();
}
bool actionShown(THlavni_Formular& w, const char* name) {
    return w.menus()->action(QString::fromLatin1(name))->isVisible();
}
// True when all of them show, false when none does; a mix is neither and fails the comparison.
std::optional<bool> buttonsShown(THlavni_Formular& w, std::initializer_list<int> buttons) {
    int shown = 0;
    for (int n : buttons)
        shown += w.largeButton(n)->isHidden() ? 0 : 1;
    if (shown == 0 || shown == int(buttons.size()))
        return shown > 0;
    return std::nullopt;
}
std::optional<bool> allOf(std::initializer_list<std::optional<bool>> parts) {
    std::optional<bool> result;
    for (const std::optional<bool>& part : parts) {
        if (!part || (result && *result != *part))
            return std::nullopt;
        result = part;
    }
    return result;
}

const QHash<QString, Probe>& probes() {
    static const QHash<QString, Probe> table = {
        {"months",
         [](THlavni_Formular& w) {
             const bool row =
                 !w.surface()->startMenu()->databaseButton(StartMenu::Months)->isHidden();
             return allOf({menuShown(w, "MenuDatabaze"), buttonsShown(w, {3, 5}), row});
         }},
        {"group1",
         [](THlavni_Formular& w) {
             const bool row =
                 !w.surface()->startMenu()->databaseButton(StartMenu::Group1)->isHidden();
             return allOf({menuShown(w, "MenuSkupina1"), buttonsShown(w, {4, 6}), row});
         }},
        {"group2",
         [](THlavni_Formular& w) {
             const bool row =
                 !w.surface()->startMenu()->databaseButton(StartMenu::Group2)->isHidden();
             return allOf({menuShown(w, "MenuSkupina2"), buttonsShown(w, {9, 10}), row});
         }},
        {"adrTel",
         [](THlavni_Formular& w) {
             return buttonsShown(w, {11, 12});
         }},
        {"quickButtons",
         [](THlavni_Formular& w) {
             return buttonsShown(w, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
         }},
        {"consumption", [](THlavni_Formular& w) { return menuShown(w, "MenuSpotreba"); }},
        {"water", [](THlavni_Formular& w) { return actionShown(w, "Voda1"); }},
        {"electricity", [](THlavni_Formular& w) { return actionShown(w, "Elektrina1"); }},
        {"gas", [](THlavni_Formular& w) { return actionShown(w, "Plyn1"); }},
        {"exit", [](THlavni_Formular& w) { return menuShown(w, "MenuX"); }},
        {"statusBar", [](THlavni_Formular& w) { return !w.surface()->statusBar()->isHidden(); }},
        {"tray", [](THlavni_Formular& w) { return w.tray()->isIconVisible(); }},
        {"saverButtons", [](THlavni_Formular& w) { return !w.captionButtons()->isHidden(); }},
        {"caption", [](THlavni_Formular& w) { return w.gradientCaption()->isCaptionOn(); }},
    };
    return table;
}

} // namespace

class TestSettingsDialog : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void pagesCaptionsAndHints();
    void checkBoxWritesAndApplies_data();
    void checkBoxWritesAndApplies();
    void hiddenMonthsStayHiddenAfterRestart();
    void previousYearMenu_data();
    void previousYearMenu();
    void gradientCaptionTakesTheDialogAlong();
    void gradientBackgroundAgainstPicture();
    void colorBoxes_data();
    void colorBoxes();
    void otherColourCancelledChangesNothing();
    void styleCombos_data();
    void styleCombos();
    void colourCountsOnTheButtonOnly_data();
    void colourCountsOnTheButtonOnly();
    void windowBackgroundForm();
    void texturePicture_data();
    void texturePicture();
    void missingTextureAtActivation();
    void password_data();
    void password();
    void cancelPasswordKeepsTheRecord();
    void readOnlySettingsChangeNothing();
    void openerShowsWithoutWaiting();

private:
    QTemporaryDir m_home;
};

void TestSettingsDialog::initTestCase() {
    QVERIFY(m_home.isValid());
    test::redirectUserHome(m_home);
}

void TestSettingsDialog::pagesCaptionsAndHints() {
    DialogFixture f;
    f.start();
    TForm11& d = f.dialog();
    QCOMPARE(d.windowTitle(), QStringLiteral("Nastavení"));
    QCOMPARE(d.toolTip(), QStringLiteral("Nastavení Zlatkor"));
    QStringList pages;
    for (int i = 0; i < d.pages()->count(); ++i)
        pages << d.pages()->tabText(i);
    QCOMPARE(pages, (QStringList{"Zobrazení v menu", "Nastavení zobrazení ", "Grafika okna",
                                 "Grafika tlačítek", "Grafika oken", "Další funkce"}));
    QCOMPARE(d.button("OK")->text(), QStringLiteral("OK    "));
    QCOMPARE(d.button("OK")->toolTip(), QStringLiteral("Zavře okno Nastavení"));
    QCOMPARE(d.button("Otevřít")->toolTip(), QStringLiteral("Otevření uloženého vzhledu"));
    QCOMPARE(d.button("Standardní")->toolTip(), QStringLiteral("Standardní vzhled"));
    QCOMPARE(d.button("Uložit")->toolTip(), QStringLiteral("Uložení aktuálního vzhledu"));
    QCOMPARE(d.button("Uložit heslo")->toolTip(), QStringLiteral("Zapíše nastavené heslo"));
    QCOMPARE(d.button("Zrušit heslo")->toolTip(), QStringLiteral("Zruší nastavené heslo"));
    QCOMPARE(d.lamp()->toolTip(), PasswordLamp::Hint);
    QCOMPARE(d.passwordEdit()->echoMode(), QLineEdit::Password);
    QCOMPARE(d.checkEdit()->echoMode(), QLineEdit::Password);
    QCOMPARE(d.checkBox("Esp")->text(), QStringLiteral("Zobrazovat evidenci"));
    QCOMPARE(d.checkBox("RAdrTel")->text(),
             QStringLiteral("Zobrazovat ryhlotlačítka Adresy a Tel. Seznam"));
    QCOMPARE(d.colorBox("BtnColor1")->otherButton()->text(), QStringLiteral("Jiná"));
    QStringList form;
    for (int i = 0; i < d.comboBox("FrmZobr")->count(); ++i)
        form << d.comboBox("FrmZobr")->itemText(i);
    QCOMPARE(form, (QStringList{"Stoupání barev", "Textura"}));
    // Every named colour in its order.
    QComboBox* box = d.colorBox("OknoCl1")->box();
    QCOMPARE(box->findText("Černá"), box->findText("Černá", Qt::MatchExactly));
    QCOMPARE(box->itemText(box->count() - 1), QStringLiteral("Bílá"));

    d.show();
    d.button("OK")->click();
    QVERIFY(!d.isVisible());
}

void TestSettingsDialog::checkBoxWritesAndApplies_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("probe"); // empty: no effect now
    QTest::addColumn<bool>("delivered");

    QTest::newRow("months") << "DatabazeMesic"
                            << "months" << true;
    QTest::newRow("group 1") << "DatabazeUzv"
                             << "group1" << true;
    QTest::newRow("group 2") << "DatabazeUzv2"
                             << "group2" << true;
    QTest::newRow("addresses and phones") << "RAdrTel"
                                          << "adrTel" << true;
    QTest::newRow("smaller window") << "MenOkn"
                                    << "" << true;
    QTest::newRow("consumption") << "Esp"
                                 << "consumption" << true;
    QTest::newRow("water") << "Voda"
                           << "water" << true;
    QTest::newRow("electricity") << "Elekt"
                                 << "electricity" << true;
    QTest::newRow("gas") << "Plyn"
                         << "gas" << true;
    QTest::newRow("quick exit") << "X"
                                << "exit" << true;
    QTest::newRow("status bar") << "StatusBar1"
                                << "statusBar" << true;
    QTest::newRow("tray icon") << "TrayIcon1"
                               << "tray" << true;
    QTest::newRow("quick buttons") << "RychloTl"
                                   << "quickButtons" << true;
    QTest::newRow("tips") << "Tipy"
                          << "" << false;
    QTest::newRow("saver buttons") << "TlPr"
                                   << "saverButtons" << true;
    QTest::newRow("gradient caption") << "GradientCaption1"
                                      << "caption" << true;
    QTest::newRow("item charts") << "GrPol"
                                 << "" << false;
    QTest::newRow("transition pictures") << "Scr"
                                         << "" << false;
    QTest::newRow("night rate") << "SNoc"
                                << "" << false;
}

void TestSettingsDialog::checkBoxWritesAndApplies() {
    QFETCH(QString, key);
    QFETCH(QString, probe);
    QFETCH(bool, delivered);
    DialogFixture f;
    f.start();
    // The tray only shows its icon after the first paint; here it follows the key now.
    f.main().tray()->applyKey();
    QCheckBox* box = f.dialog().checkBox(key);
    QVERIFY(box);
    QCOMPARE(box->isChecked(), delivered);
    const Probe shown = probes().value(probe);
    if (shown)
        QCOMPARE(shown(f.main()), std::optional<bool>(delivered));

    for (bool expected : {!delivered, delivered}) {
        box->click();
        QCOMPARE(f.ini().readBool(key), expected);
        if (shown)
            QCOMPARE(shown(f.main()), std::optional<bool>(expected));
    }
    QVERIFY(f.fakes.messages.messages().isEmpty());
}

void TestSettingsDialog::hiddenMonthsStayHiddenAfterRestart() {
    DialogFixture f;
    f.start();
    f.dialog().checkBox("DatabazeMesic")->click();
    const Probe months = probes().value("months");
    QCOMPARE(months(f.main()), false);
    // The other groups are untouched.
    QCOMPARE(probes().value("group1")(f.main()), true);
    f.restart();
    QCOMPARE(months(f.main()), false);
    QVERIFY(!f.dialog().checkBox("DatabazeMesic")->isChecked());
    // With the quick buttons off, the months come back in the menu only.
    f.dialog().checkBox("RychloTl")->click();
    f.dialog().checkBox("DatabazeMesic")->click();
    QVERIFY(menuShown(f.main(), "MenuDatabaze"));
    QVERIFY(f.main().largeButton(3)->isHidden());
}

void TestSettingsDialog::previousYearMenu_data() {
    QTest::addColumn<bool>("folder");
    QTest::newRow("with Data/Data01") << true;
    QTest::newRow("without Data/Data01") << false;
}

void TestSettingsDialog::previousYearMenu() {
    QFETCH(bool, folder);
    DialogFixture f;
    test::writeKeys(f.settings.settingsFile(), "StaraDat01=0");
    if (!folder)
        QVERIFY(QDir(f.folder.filePath("Data/Data01")).removeRecursively());
    else
        QVERIFY(QDir(f.folder.path()).mkpath("Data/Data01"));
    f.start();
    QVERIFY(!menuShown(f.main(), "MenuStaraDatabaze"));
    f.dialog().checkBox("StaraDat01")->click();
    QCOMPARE(f.ini().readBool("StaraDat01"), true);
    QCOMPARE(menuShown(f.main(), "MenuStaraDatabaze"), folder);
    QCOMPARE(f.previousYearNamings, folder ? 1 : 0);
    f.dialog().checkBox("StaraDat01")->click();
    QCOMPARE(f.ini().readBool("StaraDat01"), false);
    QVERIFY(!menuShown(f.main(), "MenuStaraDatabaze"));
}

void TestSettingsDialog::gradientCaptionTakesTheDialogAlong() {
    DialogFixture f;
    f.start();
    GradientCaption* own = f.dialog().findChild<GradientCaption*>();
    QVERIFY(own && own->isCaptionOn());
    f.dialog().checkBox("GradientCaption1")->click();
    QVERIFY(!f.main().gradientCaption()->isCaptionOn());
    QVERIFY(!own->isCaptionOn());

    f.dialog().checkBox("GradientCaption1")->click();
    f.colorAnswer = QColor(200, 10, 10);
    f.dialog().colorBox("GradientColor")->otherButton()->click();
    QCOMPARE(f.ini().readInteger("GradientColor"), settingFromColor(QColor(200, 10, 10)));
    QCOMPARE(f.main().gradientCaption()->startColor(), QColor(200, 10, 10));
    QCOMPARE(own->startColor(), QColor(200, 10, 10));
}

void TestSettingsDialog::gradientBackgroundAgainstPicture() {
    DialogFixture f;
    f.start();
    QVERIFY(!f.main().surface()->fillBckg1()->isHidden());
    QVERIFY(f.main().surface()->pozadi()->isHidden());
    f.dialog().checkBox("GradientBckg1")->click();
    QCOMPARE(f.ini().readBool("GradientBckg1"), false);
    QCOMPARE(f.ini().readBool("PozadiBckg1"), true);
    QVERIFY(f.main().surface()->fillBckg1()->isHidden());
    QVERIFY(!f.main().surface()->pozadi()->isHidden());
    QVERIFY(f.main().surface()->pozadi()->hasPicture()); // read from PozadiPath now
    f.dialog().checkBox("GradientBckg1")->click();
    QCOMPARE(f.ini().readBool("PozadiBckg1"), false);
    QVERIFY(!f.main().surface()->fillBckg1()->isHidden());
    QVERIFY(f.main().surface()->pozadi()->isHidden());
}

void TestSettingsDialog::colorBoxes_data() {
    QTest::addColumn<QString>("key");
    for (const char* key :
         {"BtnColor1", "BtnColor2", "OknoCl1", "OknoCl2", "BkgStartColor", "BkgEndColor"})
        QTest::newRow(key) << QString::fromLatin1(key);
}

void TestSettingsDialog::colorBoxes() {
    QFETCH(QString, key);
    DialogFixture f;
    f.start();
    auto shownColor = [&f, key] {
        const Gradient g = key.startsWith("Btn")    ? f.main().buttonGradient()
                           : key.startsWith("Okno") ? f.main().windowBackground()->gradient()
                                                    : f.main().backgroundGradient();
        return key.endsWith('1') || key.contains("Start") ? g.startColor : g.endColor;
    };
    ColorBox* box = f.dialog().colorBox(key);
    // A named colour picked in the box.
    const int navy = box->box()->findText(QStringLiteral("Námořnická modř"));
    box->box()->setCurrentIndex(navy);
    emit box->box()->activated(navy);
    QCOMPARE(f.ini().readInteger(key), 0x800000);
    QCOMPARE(shownColor(), QColor(0, 0, 128));
    // Another colour through "Jiná", asked at the box's colour; the button shows it.
    f.colorAnswer = QColor(1, 2, 3);
    box->otherButton()->click();
    QCOMPARE(f.colorsAsked, QList<QColor>{QColor(0, 0, 128)});
    QCOMPARE(f.ini().readInteger(key), settingFromColor(QColor(1, 2, 3)));
    QCOMPARE(shownColor(), QColor(1, 2, 3));
    QCOMPARE(box->otherButton()->palette().color(QPalette::Button), QColor(1, 2, 3));
    QCOMPARE(box->box()->currentText(), QStringLiteral("#010203"));
    // Refilled from the file, the box shows a named colour by its name again.
    test::writeKeys(f.settings.settingsFile(), key + "=255");
    f.dialog().FormActivate();
    QCOMPARE(box->box()->currentText(), QStringLiteral("Červená"));
    QCOMPARE(box->otherButton()->palette().color(QPalette::Button), QColor(255, 0, 0));
    QCOMPARE(box->box()->count(), 16);
}

void TestSettingsDialog::otherColourCancelledChangesNothing() {
    DialogFixture f;
    f.start();
    const QByteArray before = f.settingsBytes();
    const Gradient buttons = f.main().buttonGradient();
    f.colorAnswer = QColor(); // Cancel
    f.dialog().colorBox("BtnColor1")->otherButton()->click();
    QCOMPARE(f.colorsAsked.size(), 1);
    QCOMPARE(f.settingsBytes(), before);
    QCOMPARE(f.main().buttonGradient(), buttons);
}

void TestSettingsDialog::styleCombos_data() {
    QTest::addColumn<QString>("key");
    QTest::newRow("buttons") << "BtnStyl";
    QTest::newRow("windows") << "OknoStyl";
}

void TestSettingsDialog::styleCombos() {
    QFETCH(QString, key);
    DialogFixture f;
    f.start();
    QComboBox* combo = f.dialog().comboBox(key);
    QStringList names;
    for (int i = 0; i < combo->count(); ++i)
        names << combo->itemText(i);
    QCOMPARE(names,
             (QStringList{"Kruh", "Zrdcadlový", "Horizontalní", "Horizontální Zrdcadlový",
                          "LevoHorní", "Přepážka H", "Přepážka V", "Jemný Kruh", "Rohový",
                          "Spektrum", "Trojůhelníkový", "Vertikální", "Vertikální Zrdcadlový"}));
    auto shownStyle = [&f, key] {
        return key == "BtnStyl" ? f.main().buttonGradient().style
                                : f.main().windowBackground()->gradient().style;
    };
    const int last = combo->findText("Vertikální Zrdcadlový");
    combo->setCurrentIndex(last);
    emit combo->activated(last);
    QCOMPARE(f.ini().readInteger(key), 12);
    QCOMPARE(shownStyle(), GradientStyle::VerticalDoppelBar);

    // Shown again at the next opening, also after a restart.
    f.restart();
    QCOMPARE(f.dialog().comboBox(key)->currentText(), QStringLiteral("Vertikální Zrdcadlový"));
    QCOMPARE(shownStyle(), GradientStyle::VerticalDoppelBar);
    // An unknown code leaves the combo's text as it was.
    test::writeKeys(f.settings.settingsFile(), key + "=13");
    f.dialog().FormActivate();
    QCOMPARE(f.dialog().comboBox(key)->currentText(), QStringLiteral("Vertikální Zrdcadlový"));
}

void TestSettingsDialog::colourCountsOnTheButtonOnly_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("button");
    QTest::newRow("background") << "BckgColors"
                                << "Nastav barvy";
    QTest::newRow("buttons") << "BtnColor"
                             << "Nastavit barvy";
    QTest::newRow("windows") << "OknoClx"
                             << "Nastavit barvy";
}

void TestSettingsDialog::colourCountsOnTheButtonOnly() {
    QFETCH(QString, key);
    QFETCH(QString, button);
    DialogFixture f;
    f.start();
    auto shownCount = [&f, key] {
        return key == "BtnColor"  ? f.main().buttonGradient().colorCount
               : key == "OknoClx" ? f.main().windowBackground()->gradient().colorCount
                                  : f.main().backgroundGradient().colorCount;
    };
    const int before = shownCount();
    QSpinBox* spin = f.dialog().countSpin(key);
    spin->setValue(7);
    QCOMPARE(f.ini().readInteger(key), before);
    QCOMPARE(shownCount(), before);
    // The button beside the number sets it; the number's own button, not another page's.
    QPushButton* set = nullptr;
    for (QPushButton* b : spin->parentWidget()->findChildren<QPushButton*>())
        if (b->text() == button && b->parentWidget() == spin->parentWidget() &&
            qAbs(b->y() - spin->y()) < spin->height())
            set = b;
    QVERIFY(set);
    set->click();
    QCOMPARE(f.ini().readInteger(key), 7);
    QCOMPARE(shownCount(), 7);
}

void TestSettingsDialog::windowBackgroundForm() {
    DialogFixture f;
    f.start();
    WindowBackground* background = f.main().windowBackground();
    QCOMPARE(background->form(), WindowBackground::Form::GradientForm);
    QComboBox* form = f.dialog().comboBox("FrmZobr");
    form->setCurrentIndex(1);
    emit form->activated(1);
    QCOMPARE(f.ini().readInteger("FrmZobr"), 1);
    QCOMPARE(background->form(), WindowBackground::Form::TextureForm);
    QVERIFY(!background->texture().isNull()); // loaded at activation
    // The preview paints the one shared background.
    const QImage preview = f.dialog().preview()->grab().toImage();
    QVERIFY(!preview.isNull());
}

void TestSettingsDialog::texturePicture_data() {
    QTest::addColumn<QString>("answer"); // file the dialog answers, in the program folder
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("stored"); // empty: the key is not written

    QTest::newRow("picture") << "Vzor.bmp" << QStringList{"Soubor se bude otevírat z %1/Vzor.bmp"}
                             << "%1/Vzor.bmp";
    QTest::newRow("not a picture")
        << "Text.bmp"
        << QStringList{"Soubor se bude otevírat z %1/Text.bmp", "Nedá se otevřít obrázek textury !"}
        << "%1/Textura.bmp";
    QTest::newRow("cancelled") << "" << QStringList{} << "";
}

void TestSettingsDialog::texturePicture() {
    QFETCH(QString, answer);
    QFETCH(QStringList, messages);
    QFETCH(QString, stored);
    DialogFixture f;
    QImage pattern(8, 8, QImage::Format_RGB32);
    pattern.fill(QColor(10, 200, 30));
    QVERIFY(pattern.save(f.folder.filePath("Vzor.bmp")));
    QFile text(f.folder.filePath("Text.bmp"));
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("toto neni obrazek");
    text.close();
    f.start();
    const QString before = f.ini().readString("Textura");
    f.openAnswer = answer.isEmpty() ? QString() : f.folder.filePath(answer);
    QTemporaryDir elsewhere;
    f.chooserChangesFolderTo = elsewhere.path();
    f.dialog().otevritBmp();

    QCOMPARE(QDir::currentPath(), QDir(f.folder.path()).canonicalPath());
    QCOMPARE(f.filesAsked.size(), 1);
    QCOMPARE(f.filesAsked.first().title,
             QStringLiteral("Otevření bitmapového souboru pro Pozadí oken"));
    QCOMPARE(f.filesAsked.first().filter, QStringLiteral("Bitmapové soubory - (*.bmp)"));
    QStringList expected;
    for (const QString& m : messages)
        expected << (m.contains("%1") ? m.arg(f.folder.path()) : m);
    QCOMPARE(f.fakes.messages.messageTexts(), expected);
    const QString key = f.ini().readString("Textura");
    QCOMPARE(QDir::fromNativeSeparators(key),
             stored.isEmpty() ? before : stored.arg(f.folder.path()));
    if (answer == "Vzor.bmp")
        QCOMPARE(f.main().windowBackground()->texture().pixelColor(0, 0), QColor(10, 200, 30));
}

void TestSettingsDialog::missingTextureAtActivation() {
    DialogFixture f;
    test::writeKeys(f.settings.settingsFile(), "Textura=Zmizela.bmp");
    f.start();
    QCOMPARE(f.fakes.messages.messageTexts(),
             QStringList{"Nedá se otevřít obrázek textury ! Použit Default: Textura.bmp"});
    QCOMPARE(f.ini().readString("Textura"), QStringLiteral("Textura.bmp"));
    QVERIFY(!f.main().windowBackground()->texture().isNull());
    // The next activations are quiet.
    f.dialog().FormActivate();
    QCOMPARE(f.fakes.messages.messages().size(), 1);
}

void TestSettingsDialog::password_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("mismatch") << "tajne"
                              << "tajné" << false;
    QTest::newRow("match") << "Heslo 1"
                           << "Heslo 1" << true;
    QTest::newRow("empty pair") << ""
                                << "" << true;
}

void TestSettingsDialog::password() {
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, accepted);
    DialogFixture f;
    test::writeKeys(f.settings.settingsFile(), "HAct=1;Pas=" + guard::hashPassword("staré"));
    f.start();
    QVERIFY(f.dialog().lamp()->isOn());
    const QString oldRecord = f.ini().readString("Pas");
    f.dialog().passwordEdit()->setText(first);
    f.dialog().checkEdit()->setText(second);
    f.dialog().button("Uložit heslo")->click();

    QCOMPARE(f.ini().readBool("HAct"), accepted);
    QCOMPARE(f.dialog().lamp()->isOn(), accepted);
    QCOMPARE(f.dialog().lamp()->color(), accepted ? QColor(220, 0, 0) : QColor(0, 176, 0));
    const QString record = f.ini().readString("Pas");
    if (accepted) {
        QCOMPARE(
            f.fakes.messages.messageTexts(),
            QStringList{"Od této chvíle při každém spuštění Zlatkor bude program žádat heslo !"});
        QVERIFY(guard::isHashedRecord(record));
        QVERIFY(!record.contains(first.isEmpty() ? QStringLiteral("\x01") : first));
        QVERIFY(guard::checkPassword(record, first).accepted);
        QVERIFY(!guard::checkPassword(record, "staré").accepted);
        QVERIFY(f.dialog().passwordEdit()->text().isEmpty());
    } else {
        QCOMPARE(f.fakes.messages.messageTexts(), QStringList{"KONTROLA: Hesla nejsou stejná !"});
        QCOMPARE(record, oldRecord); // stored earlier, stays
    }
}

void TestSettingsDialog::cancelPasswordKeepsTheRecord() {
    DialogFixture f;
    test::writeKeys(f.settings.settingsFile(), "HAct=1;Pas=" + guard::hashPassword("x"));
    f.start();
    const QString record = f.ini().readString("Pas");
    f.dialog().button("Zrušit heslo")->click();
    QCOMPARE(f.ini().readBool("HAct"), false);
    QVERIFY(!f.dialog().lamp()->isOn());
    QCOMPARE(f.ini().readString("Pas"), record);
}

void TestSettingsDialog::readOnlySettingsChangeNothing() {
    DialogFixture f;
    f.start();
    QFile::setPermissions(f.settings.settingsFile(), QFile::ReadOwner | QFile::ReadUser);
    const QByteArray before = f.settingsBytes();
    f.dialog().checkBox("StatusBar1")->click();
    QCOMPARE(f.fakes.messages.messages().size(), 1);
    QCOMPARE(f.fakes.messages.messages().first().kind, MessageKind::Error);
    QVERIFY(f.fakes.messages.messages().first().text.contains("Zlatkor.ini"));
    QVERIFY(f.dialog().checkBox("StatusBar1")->isChecked()); // shows the file again
    QVERIFY(!f.main().surface()->statusBar()->isHidden());
    f.dialog().passwordEdit()->setText("a");
    f.dialog().checkEdit()->setText("a");
    f.dialog().button("Uložit heslo")->click();
    QVERIFY(!f.dialog().lamp()->isOn());
    QVERIFY(!f.fakes.messages.messageTexts().contains(
        "Od této chvíle při každém spuštění Zlatkor bude program žádat heslo !"));
    QCOMPARE(f.settingsBytes(), before);
}

void TestSettingsDialog::openerShowsWithoutWaiting() {
    DialogFixture f;
    f.start();
    test::FakeDispatcher dispatcher;
    settings_dialog::registerOpeners(dispatcher, f.dialog());
    const Command command = toolCommand(ToolWindowKind::Settings);
    QCOMPARE(command.picture, QStringLiteral("Nast"));
    dispatcher.run(command);
    QVERIFY(f.dialog().isVisible());
    QVERIFY(!f.dialog().isModal());
    QCOMPARE(dispatcher.modalCount, 0);
    QCOMPARE(f.dialog().parentWidget(), &f.main());
    // Shown again, it is the same dialog.
    f.dialog().hide();
    dispatcher.run(command);
    QVERIFY(f.dialog().isVisible());
}

int main(int argc, char** argv) {
    Application app(argc, argv);
    TestSettingsDialog test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_settings_dialog.moc"

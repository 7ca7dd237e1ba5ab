// Appearance: the quick-button rules, the theme order and the texture and picture fallbacks.
#include "platform/linux/application.h"
#include "settings/ini_entry.h"
#include "shell/appearance.h"
#include "tests/support/fake_message_service.h"
#include "tests/support/temp_program_folder.h"
#include "widgets/setting_color.h"

#include <QFile>
#include <QTest>

using namespace zlatkor;
using zlatkor::test::FakeMessageService;
using zlatkor::test::TempProgramFolder;

namespace {

// Records what the keys did, in order.
class FakeTarget : public AppearanceTarget {
public:
    QStringList log;
    bool visible[13] = {};
    QPoint pos[13];
    Gradient buttons, window, background;
    int form = -1;
    QImage texture;
    bool gradientShown = false;
    bool pictureShown = false;
    QImage picture;

    void setLargeButtonVisible(int n, bool v) override {
        visible[n] = v;
        note("visible");
    }
    void setLargeButtonPosition(int n, const QPoint& p) override {
        pos[n] = p;
        note("position");
    }
    Gradient buttonGradient() const override { return buttons; }
    void setButtonGradient(const Gradient& g) override { buttons = g, note("buttonGradient"); }
    Gradient windowGradient() const override { return window; }
    void setWindowGradient(const Gradient& g) override { window = g, note("windowGradient"); }
    void setWindowTexture(const QImage& t) override { texture = t, note("texture"); }
    void setWindowForm(int f) override { form = f, note("form"); }
    void setMenuXVisible(bool) override { note("menuX"); }
    void setStatusBarVisible(bool) override { note("statusBar"); }
    void setGradientCaption(bool, const QColor&) override { note("caption"); }
    Gradient backgroundGradient() const override { return background; }
    void setGradientBackground(bool shown, const Gradient& g) override {
        gradientShown = shown, background = g, note("gradientBackground");
    }
    void setPictureBackgroundVisible(bool v) override { pictureShown = v, note("pictureVisible"); }
    void setPictureBackground(const QImage& p) override { picture = p, note("picture"); }

private:
    // Repeated calls of one step count once.
    void note(const QString& what) {
        if (log.isEmpty() || log.last() != what)
            log.append(what);
    }
};

void writeKeys(const QString& file, const QList<QPair<QString, QString>>& keys) {
    IniEntry entry(file, QStringLiteral("Nastaveni"));
    for (const auto& [key, value] : keys)
        entry.writeString(key, value);
}

} // namespace

class TestAppearance : public QObject {
    Q_OBJECT
public:
    explicit TestAppearance(Application& app) : m_app(app) {}

private slots:
    void init();
    void cleanup();

    void quickButtons_data();
    void quickButtons();
    void themeIsAppliedInOrder();
    void themeTakesQuickButtonKeysFromSettings();
    void styleOutsideTableKeepsStyle();
    void formOutsideZeroOneKeepsForm();
    void missingTextureInThemeRewritesTheTheme();
    void missingTextureAtStartRewritesSettings();
    void pictureReadOnlyWhenShown();
    void unreadablePictureIsReported();
    void missingKeysAreAppliedAsTheyCome();

private:
    Application& m_app;
    FakeMessageService m_messages;
    std::unique_ptr<TempProgramFolder> m_folder;
    QString m_ini;
    QString m_theme;
};

void TestAppearance::init() {
    m_messages.clear();
    m_app.setMessageService(&m_messages);
    m_folder = std::make_unique<TempProgramFolder>();
    QVERIFY(m_folder->isValid());
    m_ini = m_folder->filePath(QStringLiteral("Zlatkor.ini"));
    m_theme = m_folder->filePath(QStringLiteral("Moje.vzd"));
    QVERIFY(QFile::copy(m_folder->filePath(QStringLiteral("TemaDef.vdd")), m_theme));
}

void TestAppearance::cleanup() {
    m_app.setMessageService(nullptr);
    m_folder.reset();
}

void TestAppearance::quickButtons_data() {
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QString>("keys");    // RAdrTel DatabazeMesic DatabazeUzv DatabazeUzv2
    QTest::addColumn<QString>("visible"); // buttons 1..12

    QTest::newRow("all on") << true << "1111"
                            << "111111111111";
    QTest::newRow("off hides all despite keys") << false << "1111"
                                                << "000000000000";
    QTest::newRow("addresses and phone off") << true << "0111"
                                             << "111111111100";
    QTest::newRow("months off") << true << "1011"
                                << "110101111111";
    QTest::newRow("group 1 off") << true << "1101"
                                 << "111010111111";
    QTest::newRow("group 2 off") << true << "1110"
                                 << "111111110011";
    QTest::newRow("only the fixed four") << true << "0000"
                                         << "110000110000";
    QTest::newRow("flag value 2 counts as true") << true << "2222"
                                                 << "111111111111";
}

void TestAppearance::quickButtons() {
    QFETCH(bool, shown);
    QFETCH(QString, keys);
    QFETCH(QString, visible);
    const QStringList names = {"RAdrTel", "DatabazeMesic", "DatabazeUzv", "DatabazeUzv2"};
    for (int i = 0; i < 4; ++i)
        writeKeys(m_ini, {{names[i], keys.mid(i, 1)}});
    FakeTarget target;
    CoRychloTl(shown, IniEntry(m_ini, QStringLiteral("Nastaveni")), target);
    QString got;
    for (int n = 1; n <= 12; ++n)
        got += target.visible[n] ? u'1' : u'0';
    QCOMPARE(got, visible);
}

void TestAppearance::themeIsAppliedInOrder() {
    writeKeys(m_theme, {{"FrmZobr", "1"}, {"PozadiBckg1", "1"}});
    FakeTarget target;
    NactiVzhled(m_theme, IniEntry(m_ini, QStringLiteral("Nastaveni")), target, m_messages);
    const QStringList expected = {
        "visible",   "position", "buttonGradient",     "windowGradient", "texture", "form", "menuX",
        "statusBar", "caption",  "gradientBackground", "pictureVisible", "picture"};
    QCOMPARE(target.log, expected);
    QCOMPARE(target.pos[1], QPoint(254, 40));
    QCOMPARE(target.pos[12], QPoint(534, 208));
    QCOMPARE(target.buttons.colorCount, 64);
    QCOMPARE(target.buttons.startColor, colorFromSetting(55295));
    QCOMPARE(target.window.style, GradientStyle::Vertical);
    QCOMPARE(target.form, 1);
    QVERIFY(!target.texture.isNull());
    QVERIFY(!target.picture.isNull());
    QVERIFY(m_messages.messages().isEmpty());
}

void TestAppearance::themeTakesQuickButtonKeysFromSettings() {
    writeKeys(m_theme, {{"RychloTl", "1"}, {"RAdrTel", "1"}});
    writeKeys(m_ini, {{"RychloTl", "0"}, {"RAdrTel", "0"}});
    FakeTarget target;
    NactiVzhled(m_theme, IniEntry(m_ini, QStringLiteral("Nastaveni")), target, m_messages);
    QVERIFY(target.visible[1]);   // the theme's RychloTl
    QVERIFY(!target.visible[11]); // Zlatkor.ini's RAdrTel
}

void TestAppearance::styleOutsideTableKeepsStyle() {
    writeKeys(m_theme, {{"BtnStyl", "13"}, {"OknoStyl", "-1"}});
    FakeTarget target;
    target.buttons.style = GradientStyle::Spectral;
    target.window.style = GradientStyle::Circle;
    NactiVzhled(m_theme, IniEntry(m_ini, QStringLiteral("Nastaveni")), target, m_messages);
    QCOMPARE(target.buttons.style, GradientStyle::Spectral);
    QCOMPARE(target.window.style, GradientStyle::Circle);
    writeKeys(m_theme, {{"BtnStyl", "12"}});
    NactiVzhled(m_theme, IniEntry(m_ini, QStringLiteral("Nastaveni")), target, m_messages);
    QCOMPARE(target.buttons.style, GradientStyle::VerticalDoppelBar);
}

void TestAppearance::formOutsideZeroOneKeepsForm() {
    writeKeys(m_theme, {{"FrmZobr", "2"}});
    FakeTarget target;
    NactiVzhled(m_theme, IniEntry(m_ini, QStringLiteral("Nastaveni")), target, m_messages);
    QCOMPARE(target.form, -1);
    QVERIFY(!target.log.contains("texture"));
}

void TestAppearance::missingTextureInThemeRewritesTheTheme() {
    writeKeys(m_theme, {{"FrmZobr", "1"}, {"Textura", "Nikde.bmp"}});
    writeKeys(m_ini, {{"Textura", "Nikde.bmp"}});
    FakeTarget target;
    NactiVzhled(m_theme, IniEntry(m_ini, QStringLiteral("Nastaveni")), target, m_messages);
    QCOMPARE(m_messages.messageTexts(), QStringList{"Nedá se otevřít obrázek textury !"});
    QCOMPARE(IniEntry(m_theme, "Nastaveni").readString("Textura"), QString("Textura.bmp"));
    QCOMPARE(IniEntry(m_ini, "Nastaveni").readString("Textura"), QString("Nikde.bmp"));
    QCOMPARE(target.texture.size(), QImage(m_folder->filePath("Textura.bmp")).size());
    QCOMPARE(target.form, 1);
}

void TestAppearance::missingTextureAtStartRewritesSettings() {
    writeKeys(m_ini, {{"FrmZobr", "1"}, {"Textura", "Nikde.bmp"}});
    IniEntry settings(m_ini, QStringLiteral("Nastaveni"));
    FakeTarget target;
    applyStartupLook(settings, target, m_messages);
    QCOMPARE(m_messages.messageTexts(), QStringList{"Nedá se otevřít obrázek textury !"});
    QCOMPARE(settings.readString("Textura"), QString("Textura.bmp"));
    QVERIFY(!target.texture.isNull());
}

void TestAppearance::pictureReadOnlyWhenShown() {
    writeKeys(m_theme, {{"PozadiBckg1", "0"}, {"PozadiPath", "Nikde.jpg"}});
    FakeTarget target;
    NactiVzhled(m_theme, IniEntry(m_ini, QStringLiteral("Nastaveni")), target, m_messages);
    QVERIFY(!target.pictureShown);
    QVERIFY(!target.log.contains("picture"));
    QVERIFY(m_messages.messages().isEmpty()); // the missing file was not even tried
}

void TestAppearance::unreadablePictureIsReported() {
    QFile junk(m_folder->filePath("Poskozeny.jpg"));
    QVERIFY(junk.open(QIODevice::WriteOnly));
    junk.write("neni to obrazek");
    junk.close();
    writeKeys(m_theme, {{"PozadiBckg1", "1"}, {"PozadiPath", junk.fileName()}});
    FakeTarget target;
    NactiVzhled(m_theme, IniEntry(m_ini, QStringLiteral("Nastaveni")), target, m_messages);
    QCOMPARE(m_messages.messages().size(), 1);
    QCOMPARE(m_messages.messages().first().kind, MessageKind::Error);
    QVERIFY(m_messages.messages().first().text.contains("Poskozeny.jpg"));
    QVERIFY(target.pictureShown);
    QVERIFY(target.picture.isNull());
}

void TestAppearance::missingKeysAreAppliedAsTheyCome() {
    QFile::remove(m_theme);
    FakeTarget target;
    NactiVzhled(m_theme, IniEntry(m_ini, QStringLiteral("Nastaveni")), target, m_messages);
    QCOMPARE(target.pos[5], QPoint(-11073, -11073));
    QCOMPARE(target.buttons.colorCount, -11073);
    QVERIFY(!target.visible[1]);
    QCOMPARE(target.form, -1);
    QVERIFY(m_messages.messages().isEmpty());
}

int main(int argc, char** argv) {
    Application app(argc, argv);
    TestAppearance test(app);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_appearance.moc"

#include "shell/appearance.h"

#include "platform/error_report.h"
#include "platform/message_service.h"
#include "settings/ini_entry.h"
#include "shell/button_layout.h"
#include "widgets/setting_color.h"

#include <QFileInfo>
#include <QImageReader>

namespace zlatkor {

namespace {

// Keeps the style when the code is outside the table.
void setStyleFromCode(Gradient& gradient, int code) {
    GradientStyle style;
    if (gradientStyleFromCode(code, &style))
        gradient.style = style;
}

// The steps common to the start-up and to a theme, in their fixed order.
void applyLook(TypedValues& source, const IniEntry& settings, AppearanceTarget& target,
               MessageService& messages) {
    CoRychloTl(source.readBool(QStringLiteral("RychloTl")), settings, target);
    applyButtonPositions(source, target);
    applyButtonGradient(source, target);
    applyWindowGradient(source, target);
    applyWindowForm(source, target, messages);
    applyMenuX(source, target);
    applyStatusBar(source, target);
    applyGradientCaption(source, target);
    applyGradientBackground(source, target);
    applyPictureBackground(source, target);
}

} // namespace

void CoRychloTl(bool shown, const IniEntry& settings, AppearanceTarget& target) {
    for (int n : {1, 2, 7, 8})
        target.setLargeButtonVisible(n, shown);
    const bool adrTel = shown && settings.readBool(QStringLiteral("RAdrTel"));
    const bool months = shown && settings.readBool(QStringLiteral("DatabazeMesic"));
    const bool group1 = shown && settings.readBool(QStringLiteral("DatabazeUzv"));
    const bool group2 = shown && settings.readBool(QStringLiteral("DatabazeUzv2"));
    target.setLargeButtonVisible(11, adrTel);
    target.setLargeButtonVisible(12, adrTel);
    target.setLargeButtonVisible(3, months);
    target.setLargeButtonVisible(5, months);
    target.setLargeButtonVisible(4, group1);
    target.setLargeButtonVisible(6, group1);
    target.setLargeButtonVisible(9, group2);
    target.setLargeButtonVisible(10, group2);
}

void applyButtonPositions(const TypedValues& source, AppearanceTarget& target) {
    for (int n = 1; n <= LargeButtonCount; ++n)
        target.setLargeButtonPosition(n, QPoint(source.readInteger(buttonPositionKey(n, u'L')),
                                                source.readInteger(buttonPositionKey(n, u'T'))));
}

void applyButtonGradient(const TypedValues& source, AppearanceTarget& target) {
    Gradient g = target.buttonGradient();
    setStyleFromCode(g, source.readInteger(QStringLiteral("BtnStyl")));
    g.colorCount = source.readInteger(QStringLiteral("BtnColor"));
    g.startColor = colorFromSetting(source.readInteger(QStringLiteral("BtnColor1")));
    g.endColor = colorFromSetting(source.readInteger(QStringLiteral("BtnColor2")));
    target.setButtonGradient(g);
}

void applyWindowGradient(const TypedValues& source, AppearanceTarget& target) {
    Gradient g = target.windowGradient();
    g.startColor = colorFromSetting(source.readInteger(QStringLiteral("OknoCl1")));
    g.endColor = colorFromSetting(source.readInteger(QStringLiteral("OknoCl2")));
    g.colorCount = source.readInteger(QStringLiteral("OknoClx"));
    setStyleFromCode(g, source.readInteger(QStringLiteral("OknoStyl")));
    target.setWindowGradient(g);
}

void applyWindowForm(TypedValues& source, AppearanceTarget& target, MessageService& messages) {
    const int form = source.readInteger(QStringLiteral("FrmZobr"));
    if (form == 0) {
        target.setWindowForm(0);
        return;
    }
    if (form != 1)
        return;
    QImage texture(source.readString(QStringLiteral("Textura")));
    const bool missing = texture.isNull();
    if (missing) {
        messages.showMessage(TextureMissingMessage);
        texture = QImage(FallbackTexture);
    }
    target.setWindowTexture(texture);
    target.setWindowForm(1);
    // A theme that cannot be written to is still applied whole.
    if (missing)
        reported([&source] { source.writeString(QStringLiteral("Textura"), FallbackTexture); });
}

void applyMenuX(const TypedValues& source, AppearanceTarget& target) {
    target.setMenuXVisible(source.readBool(QStringLiteral("X")));
}

void applyStatusBar(const TypedValues& source, AppearanceTarget& target) {
    target.setStatusBarVisible(source.readBool(QStringLiteral("StatusBar1")));
}

void applyGradientCaption(const TypedValues& source, AppearanceTarget& target) {
    target.setGradientCaption(
        source.readBool(QStringLiteral("GradientCaption1")),
        colorFromSetting(source.readInteger(QStringLiteral("GradientColor"))));
}

void applyGradientBackground(const TypedValues& source, AppearanceTarget& target) {
    Gradient g = target.backgroundGradient();
    g.startColor = colorFromSetting(source.readInteger(QStringLiteral("BkgStartColor")));
    g.endColor = colorFromSetting(source.readInteger(QStringLiteral("BkgEndColor")));
    g.colorCount = source.readInteger(QStringLiteral("BckgColors"));
    target.setGradientBackground(source.readBool(QStringLiteral("GradientBckg1")), g);
}

void applyPictureBackground(const TypedValues& source, AppearanceTarget& target) {
    const bool shown = source.readBool(QStringLiteral("PozadiBckg1"));
    target.setPictureBackgroundVisible(shown);
    if (!shown)
        return;
    const QImage picture = readPictureOrReport(source.readString(QStringLiteral("PozadiPath")));
    if (!picture.isNull())
        target.setPictureBackground(picture);
}

void applyStartupLook(IniEntry& settings, AppearanceTarget& target, MessageService& messages) {
    applyLook(settings, settings, target, messages);
}

void NactiVzhled(const QString& themeFile, const IniEntry& settings, AppearanceTarget& target,
                 MessageService& messages) {
    IniEntry theme(themeFile, settings.section());
    applyLook(theme, settings, target, messages);
}

void NactiVzhled(TypedValues& theme, const IniEntry& settings, AppearanceTarget& target,
                 MessageService& messages) {
    applyLook(theme, settings, target, messages);
}

QImage readPictureOrReport(const QString& path) {
    QImageReader reader(path);
    QImage picture = reader.read();
    if (picture.isNull())
        reportError(QStringLiteral("Obrázek pozadí „%1“ se nedá načíst.")
                        .arg(QFileInfo(path).absoluteFilePath()));
    return picture;
}

} // namespace zlatkor

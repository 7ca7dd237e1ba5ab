// Appearance: how the main window takes its look from the settings file or from a theme file.
#pragma once

#include "widgets/gradient.h"

#include <QImage>
#include <QPoint>
#include <QString>

namespace zlatkor {

class IniEntry;
class MessageService;
class TypedValues;

// What the appearance keys act on; the main window implements it.
class AppearanceTarget {
public:
    virtual ~AppearanceTarget() = default;

    virtual void setLargeButtonVisible(int n, bool visible) = 0; // n is 1..12
    virtual void setLargeButtonPosition(int n, const QPoint& pos) = 0;
    virtual Gradient buttonGradient() const = 0;
    virtual void setButtonGradient(const Gradient& gradient) = 0;
    // The shared window background of all windows.
    virtual Gradient windowGradient() const = 0;
    virtual void setWindowGradient(const Gradient& gradient) = 0;
    virtual void setWindowTexture(const QImage& texture) = 0;
    // The values of `FrmZobr`: 0 gradient, 1 texture.
    virtual void setWindowForm(int form) = 0;
    virtual void setMenuXVisible(bool visible) = 0;
    virtual void setStatusBarVisible(bool visible) = 0;
    virtual void setGradientCaption(bool on, const QColor& startColor) = 0;
    virtual Gradient backgroundGradient() const = 0;
    virtual void setGradientBackground(bool shown, const Gradient& gradient) = 0;
    virtual void setPictureBackgroundVisible(bool visible) = 0;
    virtual void setPictureBackground(const QImage& picture) = 0;
};

inline const QString TextureMissingMessage = QStringLiteral("Nedá se otevřít obrázek textury !");
inline const QString FallbackTexture = QStringLiteral("Textura.bmp");

// Shows or hides the large buttons: `shown` governs all twelve; the address, phone,
// month and group buttons also follow their keys in `settings` (Zlatkor.ini).
void CoRychloTl(bool shown, const IniEntry& settings, AppearanceTarget& target);

// One step each, reading its keys from `source` (the settings file or a theme).
void applyButtonPositions(const TypedValues& source, AppearanceTarget& target);
void applyButtonGradient(const TypedValues& source, AppearanceTarget& target);
void applyWindowGradient(const TypedValues& source, AppearanceTarget& target);
// `FrmZobr`; a texture that cannot be read is replaced by "Textura.bmp" and the key
// `Textura` of `source` rewritten.
void applyWindowForm(TypedValues& source, AppearanceTarget& target, MessageService& messages);
void applyMenuX(const TypedValues& source, AppearanceTarget& target);
void applyStatusBar(const TypedValues& source, AppearanceTarget& target);
void applyGradientCaption(const TypedValues& source, AppearanceTarget& target);
void applyGradientBackground(const TypedValues& source, AppearanceTarget& target);
// The picture is read only when `PozadiBckg1` is true; a picture that cannot be read
// goes to the application's error box and the layer stays as it was.
void applyPictureBackground(const TypedValues& source, AppearanceTarget& target);

// The look at the main window's creation, from Zlatkor.ini.
void applyStartupLook(IniEntry& settings, AppearanceTarget& target, MessageService& messages);

// Applies the theme in its fixed order; `settings` is Zlatkor.ini, which supplies the other
// keys of CoRychloTl. Writes nothing into Zlatkor.ini.
void NactiVzhled(TypedValues& theme, const IniEntry& settings, AppearanceTarget& target,
                 MessageService& messages);
// The same with the theme file's values as they are written.
void NactiVzhled(const QString& themeFile, const IniEntry& settings, AppearanceTarget& target,
                 MessageService& messages);

// Reads a picture file; reports to the application's error box and returns a null
// image when it cannot be read.
QImage readPictureOrReport(const QString& path);

} // namespace zlatkor

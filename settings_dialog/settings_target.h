// SettingsTarget: the parts of the main window the settings dialog changes at once.
#pragma once

#include "settings_dialog/module/shown_look.h"
#include "widgets/gradient.h"

#include <QColor>
#include <QString>

namespace zlatkor {

// The main window implements it (the shell hands it to the dialog); the shared window
// background comes with the dialog's WindowContext.
class SettingsTarget {
public:
    enum class Entry { Consumption, Water, Electricity, Gas, QuickExit };

    virtual ~SettingsTarget() = default;

    // Group 0 is the months, 1 and 2 the record groups: the main-menu entry and the
    // start-menu row with its arrow (the large buttons follow `CoRychloTl`).
    virtual void setDatabasesShown(int group, bool shown) = 0;
    // The large buttons by `shown` and the keys of the settings file.
    virtual void CoRychloTl(bool shown) = 0;
    virtual void setEntryShown(Entry entry, bool shown) = 0;
    // "&Databáze předešlého roku": shown, with last year's names, only when `wanted` and the
    // previous-year folder exists; hidden otherwise.
    virtual void showPreviousYearMenu(bool wanted) = 0;
    virtual void setStatusBarShown(bool shown) = 0;
    virtual void setTrayIconShown(bool shown) = 0;
    virtual void setCaptionButtonsShown(bool shown) = 0;
    virtual void setGradientCaption(bool on, const QColor& startColor) = 0;
    virtual Gradient buttonGradient() const = 0;
    virtual void setButtonGradient(const Gradient& gradient) = 0;
    virtual Gradient backgroundGradient() const = 0;
    virtual void setGradientBackground(bool shown, const Gradient& gradient) = 0;
    // Shown, the layer reads the picture of `PozadiPath` when it has none yet.
    virtual void setPictureBackgroundShown(bool shown) = 0;
    // Applies the theme file (`NactiVzhled`).
    virtual void NactiVzhled(const QString& themeFile) = 0;
    virtual ShownLook shownLook() const = 0;
};

} // namespace zlatkor

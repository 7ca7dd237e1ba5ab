// SettingsLink: the main window as the settings dialog sees it.
#pragma once

#include "settings_dialog/settings_target.h"

namespace zlatkor {

class THlavni_Formular;

class SettingsLink : public SettingsTarget {
public:
    explicit SettingsLink(THlavni_Formular& window) : m_window(window) {}

    void setDatabasesShown(int group, bool shown) override;
    void CoRychloTl(bool shown) override;
    void setEntryShown(Entry entry, bool shown) override;
    void showPreviousYearMenu(bool wanted) override;
    void setStatusBarShown(bool shown) override;
    void setTrayIconShown(bool shown) override;
    void setCaptionButtonsShown(bool shown) override;
    void setGradientCaption(bool on, const QColor& startColor) override;
    Gradient buttonGradient() const override;
    void setButtonGradient(const Gradient& gradient) override;
    Gradient backgroundGradient() const override;
    void setGradientBackground(bool shown, const Gradient& gradient) override;
    void setPictureBackgroundShown(bool shown) override;
    void NactiVzhled(const QString& themeFile) override;
    ShownLook shownLook() const override;

private:
    THlavni_Formular& m_window;
};

} // namespace zlatkor

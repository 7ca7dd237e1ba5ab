#include "shell/settings_link.h"

#include "shell/appearance.h"
#include "shell/button_layout.h"
#include "shell/caption_buttons.h"
#include "shell/main_menus.h"
#include "shell/main_surface.h"
#include "shell/main_window.h"
#include "shell/main_window_tray.h"
#include "shell/move_mode.h"
#include "shell/picture_layer.h"
#include "shell/start_menu.h"
#include "widgets/button_look.h"
#include "widgets/gradient_button.h"
#include "widgets/gradient_caption.h"
#include "widgets/setting_color.h"
#include "widgets/window_background.h"

#include <QAction>
#include <QMenu>
#include <QStatusBar>

namespace zlatkor {

void SettingsLink::setDatabasesShown(int group, bool shown) {
    if (group == 0)
        m_window.menus()->setMonthMenuVisible(shown);
    else
        m_window.menus()->setGroupMenuVisible(group, shown);
    m_window.surface()->startMenu()->setRowVisible(static_cast<StartMenu::Row>(group), shown);
}

void SettingsLink::CoRychloTl(bool shown) {
    m_window.CoRychloTl(shown);
}

void SettingsLink::setEntryShown(Entry entry, bool shown) {
    MainMenus* menus = m_window.menus();
    switch (entry) {
    case Entry::Consumption:
        menus->setConsumptionMenuVisible(shown);
        break;
    case Entry::Water:
        menus->setWaterEntryVisible(shown);
        break;
    case Entry::Electricity:
        menus->setElectricityEntryVisible(shown);
        break;
    case Entry::Gas:
        menus->setGasEntryVisible(shown);
        break;
    case Entry::QuickExit:
        menus->setExitMenuVisible(shown);
        break;
    }
}

void SettingsLink::showPreviousYearMenu(bool wanted) {
    m_window.setPreviousYearMenuWanted(wanted);
}

void SettingsLink::setStatusBarShown(bool shown) {
    m_window.setStatusBarVisible(shown);
}

void SettingsLink::setTrayIconShown(bool) {
    m_window.tray()->applyKey(); // the key is written already
}

void SettingsLink::setCaptionButtonsShown(bool shown) {
    m_window.captionButtons()->setShown(shown);
}

void SettingsLink::setGradientCaption(bool on, const QColor& startColor) {
    m_window.setGradientCaption(on, startColor);
}

Gradient SettingsLink::buttonGradient() const {
    return m_window.buttonGradient();
}

void SettingsLink::setButtonGradient(const Gradient& gradient) {
    m_window.setButtonGradient(gradient);
}

Gradient SettingsLink::backgroundGradient() const {
    return m_window.backgroundGradient();
}

void SettingsLink::setGradientBackground(bool shown, const Gradient& gradient) {
    m_window.setGradientBackground(shown, gradient);
}

void SettingsLink::setPictureBackgroundShown(bool shown) {
    if (shown && !m_window.surface()->pozadi()->hasPicture())
        applyPictureBackground(m_window.INISet(), m_window);
    m_window.setPictureBackgroundVisible(shown);
}

void SettingsLink::NactiVzhled(const QString& themeFile) {
    m_window.NactiVzhled(themeFile);
}

ShownLook SettingsLink::shownLook() const {
    ShownLook look;
    for (int n = 1; n <= LargeButtonCount; ++n)
        look.positions[std::size_t(n - 1)] = m_window.largeButton(n)->pos();
    const Gradient buttons = m_window.buttonGradient();
    look.btnStyl = gradientStyleCode(buttons.style);
    look.btnColor = buttons.colorCount;
    look.btnColor1 = settingFromColor(buttons.startColor);
    look.btnColor2 = settingFromColor(buttons.endColor);
    const WindowBackground* background = m_window.windowBackground();
    const Gradient& window = background->gradient();
    look.oknoCl1 = settingFromColor(window.startColor);
    look.oknoCl2 = settingFromColor(window.endColor);
    look.oknoClx = window.colorCount;
    look.oknoStyl = gradientStyleCode(window.style);
    look.frmZobr = background->form() == WindowBackground::Form::TextureForm ? 1 : 0;
    look.x = m_window.menus()->menu(QStringLiteral("MenuX"))->menuAction()->isVisible();
    look.statusBar1 = !m_window.surface()->statusBar()->isHidden();
    const GradientCaption* caption = m_window.gradientCaption();
    look.gradientCaption1 = caption->isCaptionOn();
    look.gradientColor = settingFromColor(caption->startColor());
    look.gradientBckg1 = m_window.moveMode()->isGradientBackgroundShown();
    const Gradient background2 = m_window.backgroundGradient();
    look.bkgStartColor = settingFromColor(background2.startColor);
    look.bkgEndColor = settingFromColor(background2.endColor);
    look.bckgColors = background2.colorCount;
    look.pozadiBckg1 = !m_window.surface()->pozadi()->isHidden();
    return look;
}

} // namespace zlatkor

// THlavni_Formular: the main window with its twelve large buttons, menus, start menu and tray icon.
#pragma once

#include "platform/services.h"
#include "settings/ini_entry.h"
#include "shell/appearance.h"

#include <QMainWindow>

#include <array>
#include <functional>

namespace zlatkor {

class AppState;
class ButtonLook;
class CaptionButtons;
class GradientButton;
class GradientCaption;
class HintRouter;
class ItemNameTargets;
class MainMenus;
class MainSurface;
class MainWindowTray;
class MoveMode;
class ProgramSettings;
class WindowBackground;
struct Command;

// What the main window is given by the start-up. The hooks of windows that come later
// may stay empty: the step they serve is then skipped.
struct MainWindowContext {
    Services services;
    const ProgramSettings* settings = nullptr;
    AppState* state = nullptr;
    // `TDataModule12.NastavitPolozky`: the record databases' names into the menus.
    std::function<void(ItemNameTargets&)> nastavitPolozky;
    // `NastavJmenaStareDatabaze`: names of last year's record databases.
    std::function<void(MainMenus&)> nastavJmenaStareDatabaze;
    // First paint: the password prompt (`HAct`; false ends the program) and the tip of the
    // day (`Tipy`).
    std::function<bool()> passwordPrompt;
    std::function<void()> tipOfTheDay;
    // The background picture dialog; returns the chosen file or an empty text.
    std::function<QString(QWidget* parent, const QString& title, const QString& filters)>
        chooseBackgroundFile;
    // Whether the desktop shows tray icons; without a tray, minimising keeps the window in
    // the task bar, since a hidden window could not be brought back.
    std::function<bool()> systemTrayAvailable;
};

class THlavni_Formular : public QMainWindow, public AppearanceTarget {
    Q_OBJECT
public:
    static inline const QString BackgroundDialogTitle =
        QStringLiteral("Obrázek pro pozadí Hlavního okna");
    static QString backgroundFilters();

    explicit THlavni_Formular(const MainWindowContext& context, QWidget* parent = nullptr);
    ~THlavni_Formular() override;

    AppState& state() const { return *m_context.state; }
    IniEntry& INISet() { return m_ini; }
    MainMenus* menus() const { return m_menus; }
    MainSurface* surface() const { return m_surface; }
    GradientButton* largeButton(int n) const { return m_buttons.at(n - 1); }
    ButtonLook* buttonLook() const { return m_buttonLook; }
    WindowBackground* windowBackground() const { return m_windowBackground; }
    GradientCaption* gradientCaption() const { return m_caption; }
    CaptionButtons* captionButtons() const { return m_captionButtons; }
    MainWindowTray* tray() const { return m_tray; }
    MoveMode* moveMode() const { return m_moveMode; }

    // Operations the other windows call.
    // Applies a theme file; its unfit values fall back (ThemeReader), and buttons it puts
    // outside the window are brought back in.
    void NactiVzhled(const QString& themeFile);
    void CoRychloTl(bool shown);
    // The settings dialog's choice for the previous-year menu: shown, with last year's names,
    // only when `wanted` and the folder "Data/Data01" exists; hidden otherwise.
    void setPreviousYearMenuWanted(bool wanted);
    void ShowHint(const QString& hint);
    void setStatusText(const QString& text); // panel 1 of the status bar

    void FormActivate();
    // The once-only work of the first paint; later calls do nothing.
    void FormPaint();
    // Writes the 24 position keys; runs once, at the latest when the window is destroyed.
    void FormDestroy();

    void setMoveModeOn(bool on);
    void centreButtons();
    void backgroundNone();
    void backgroundOpen();

    // AppearanceTarget
    void setLargeButtonVisible(int n, bool visible) override;
    void setLargeButtonPosition(int n, const QPoint& pos) override;
    Gradient buttonGradient() const override;
    void setButtonGradient(const Gradient& gradient) override;
    Gradient windowGradient() const override;
    void setWindowGradient(const Gradient& gradient) override;
    void setWindowTexture(const QImage& texture) override;
    void setWindowForm(int form) override;
    void setMenuXVisible(bool visible) override;
    void setStatusBarVisible(bool visible) override;
    void setGradientCaption(bool on, const QColor& startColor) override;
    Gradient backgroundGradient() const override;
    void setGradientBackground(bool shown, const Gradient& gradient) override;
    void setPictureBackgroundVisible(bool visible) override;
    void setPictureBackground(const QImage& picture) override;

signals:
    // Commands the dispatch serves.
    void commandRequested(const zlatkor::Command& command);
    void systemScreenSaverRequested();
    void ownScreenSaverRequested();
    void shutDownRequested();
    void closed();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void createButtons();
    void createParts();
    void connectMenus();
    void FormCreate();
    void clearWindowFlags(); // `RunFrm` and `FrmGraf`, left set by a crash
    void showPreviousYearMenu();
    bool previousYearFolderExists() const;
    void keepButtonsInside();
    void showByKeys();
    void applyHints();
    void largeButtonClicked(int n);
    void dropDown(int n, QMenu* menu);
    void menuCommand(const Command& command);

    MainWindowContext m_context;
    IniEntry m_ini;
    MainMenus* m_menus = nullptr;
    MainSurface* m_surface = nullptr;
    ButtonLook* m_buttonLook = nullptr;
    WindowBackground* m_windowBackground = nullptr;
    GradientCaption* m_caption = nullptr;
    CaptionButtons* m_captionButtons = nullptr;
    MainWindowTray* m_tray = nullptr;
    MoveMode* m_moveMode = nullptr;
    HintRouter* m_hintRouter = nullptr;
    std::array<GradientButton*, 12> m_buttons{};
    bool m_positionsWritten = false;
};

} // namespace zlatkor

// TForm11: the settings dialog — six pages whose every control writes its key and changes the
// main window at once; the appearance themes.
#pragma once

#include "command/window_context.h"
#include "settings/ini_entry.h"
#include "settings_dialog/color_box.h"

#include <QDialog>
#include <QHash>

#include <functional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;

namespace zlatkor {

class GradientCaption;
class PasswordLamp;
class SettingsTarget;
struct Gradient;

// What the file dialogs are asked; Qt's filter form.
struct FileRequest {
    QString title;
    QString filter;
    QString defaultSuffix; // without the dot; added when the name typed has none
};

// Who answers the dialog's colour and file dialogs; empty members get Qt's dialogs.
struct SettingsDialogChoosers {
    ColorBox::ColorChooser color;
    // The chosen file, or an empty text when the user cancelled. The save dialog does not
    // ask before replacing a file: the settings dialog asks itself.
    std::function<QString(QWidget* parent, const FileRequest& request)> openFile;
    std::function<QString(QWidget* parent, const FileRequest& request)> saveFile;
};

class TForm11 : public QDialog {
    Q_OBJECT
public:
    static FileRequest textureRequest();
    static FileRequest openThemeRequest();
    static FileRequest saveThemeRequest();

    // Lives for the whole run; `context.owner` (the main window) is its parent.
    TForm11(const WindowContext& context, SettingsTarget& target,
            SettingsDialogChoosers choosers = {});
    ~TForm11() override;

    // Every activation: the controls, the texture and the lamp from the settings file.
    void FormActivate();

    // The theme file the dialog's theme entry points at (empty until one is chosen).
    const QString& themeFile() const { return m_themeFile; }

    // The controls, by the key they write (the style and form combos by theirs too).
    QCheckBox* checkBox(const QString& key) const;
    ColorBox* colorBox(const QString& key) const;
    QSpinBox* countSpin(const QString& key) const;
    QComboBox* comboBox(const QString& key) const;
    QPushButton* button(const QString& caption) const; // by its caption, blanks trimmed
    QTabWidget* pages() const { return m_pages; }
    QLineEdit* passwordEdit() const { return m_password; }
    QLineEdit* checkEdit() const { return m_check; }
    PasswordLamp* lamp() const { return m_lamp; }
    QWidget* preview() const { return m_preview; }

    // The buttons' work, also for the tests.
    void otevritBmp();
    void otevritTema();
    void standardniTema();
    void ulozitTema();
    void ulozitHeslo();
    void zrusitHeslo();

protected:
    bool event(QEvent* event) override;

private:
    struct CheckSetting {
        QString key;
        QString caption;
        std::function<void(bool)> effect;
    };

    // Building (settings_dialog_pages.cpp).
    void buildPages();
    QWidget* menuPage();
    QWidget* displayPage();
    QWidget* windowPage();
    QWidget* buttonsPage();
    QWidget* windowsPage();
    QWidget* morePage();
    QCheckBox* addCheck(const CheckSetting& setting);
    ColorBox* addColorBox(const QString& key, std::function<void(const QColor&)> apply);
    QSpinBox* addCountSpin(const QString& key, const QString& buttonCaption,
                           std::function<void(int)> apply, QPushButton** button);
    QComboBox* addStyleCombo(const QString& key, std::function<void(int)> apply);
    QPushButton* addButton(const QString& caption, const QString& hint, void (TForm11::*work)());

    // Effects of the controls.
    void checkClicked(const CheckSetting& setting, bool checked);
    void gradientBackgroundClicked(bool checked);
    void applyOwnCaption();
    void changeButtonGradient(const std::function<void(Gradient&)>& change);
    void changeBackgroundGradient(const std::function<void(Gradient&)>& change);
    void changeWindowGradient(const std::function<void(Gradient&)>& change);
    void formChosen(int index);

    // Refilling.
    void refillControls();
    void refillTexture();
    void refillLamp();

    // Files and themes (settings_dialog_files.cpp).
    QString chooseFile(bool save, const FileRequest& request);
    bool loadTexture(const QString& path);
    void applyTheme(const QString& file);

    // Runs a write; false, after the error box, when it failed.
    bool written(const std::function<void()>& write);

    WindowContext m_context;
    SettingsTarget& m_target;
    SettingsDialogChoosers m_choosers;
    IniEntry m_ini;
    QString m_themeFile;
    QString m_loadedTexture;      // the texture path last loaded on activation
    QString m_lastMissingTexture; // told once, not at every activation
    bool m_inOwnDialog = false;   // no refill while a dialog of this window is open

    QTabWidget* m_pages = nullptr;
    QHash<QString, QCheckBox*> m_checks;
    QHash<QString, ColorBox*> m_colors;
    QHash<QString, QSpinBox*> m_spins;
    QHash<QString, QComboBox*> m_combos;
    QLineEdit* m_password = nullptr;
    QLineEdit* m_check = nullptr;
    PasswordLamp* m_lamp = nullptr;
    QWidget* m_preview = nullptr;
};

} // namespace zlatkor

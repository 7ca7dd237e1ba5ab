// Startup: the ordered creation of the program's long-lived modules and windows behind the loading
// window.
#pragma once

#include "platform/services.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace zlatkor {

class AppState;
class Dispatch;
class ProgramSettings;
class TDataModule12;
class TDataModule14;
class TDataModule19;
class TDataModule2;
class TDataModule23;
class TDataModule6;
class SettingsLink;
class TForm11;
class TForm26;
class TFormLoad;
class THlavni_Formular;

// One named creation; a step whose module does not exist yet has no factory and is skipped.
struct StartupStep {
    QString name;
    std::function<void()> create;
};

// Owns what it creates; destroying it frees the windows and modules in reverse order.
class Startup {
public:
    // `settings` and `state` outlive it.
    Startup(const Services& services, const ProgramSettings& settings, AppState& state);
    ~Startup();

    // Every module and window of the program in creation order.
    std::vector<StartupStep> steps();
    // Creates them, advancing the loading window before each and once at the end. A step
    // that fails is reported and skipped; the others still run.
    void run(TFormLoad* loading);

    THlavni_Formular* mainWindow() const { return m_mainWindow.get(); }
    TDataModule12* itemNames() const { return m_itemNames.get(); }
    TDataModule2* ledger() const { return m_ledger.get(); }
    TDataModule6* quickTexts() const { return m_quickTexts.get(); } // null when it failed
    TDataModule14* phones() const { return m_phones.get(); }
    TDataModule19* areaCodes() const { return m_areaCodes.get(); }
    Dispatch* dispatch() const { return m_dispatch.get(); }
    TForm26* shutdownWait() const { return m_shutdownWait.get(); }
    TForm11* settingsDialog() const { return m_settingsDialog.get(); }

private:
    void createMainWindow();
    void createSettingsDialog();
    void createPhones();
    void createLedger();
    void createDispatch();
    void createTransitionPicture();
    bool askPassword();
    void showTipOfTheDay();

    Services m_services;
    const ProgramSettings& m_settings;
    AppState& m_state;
    std::unique_ptr<TDataModule12> m_itemNames;
    std::unique_ptr<THlavni_Formular> m_mainWindow;
    std::unique_ptr<SettingsLink> m_settingsLink;
    std::unique_ptr<TForm11> m_settingsDialog;
    std::unique_ptr<TDataModule14> m_phones;
    std::unique_ptr<TDataModule6> m_quickTexts;
    std::unique_ptr<TDataModule19> m_areaCodes;
    std::unique_ptr<TDataModule23> m_secondLedger;
    std::unique_ptr<TForm26> m_shutdownWait;
    std::unique_ptr<TDataModule2> m_ledger;
    std::unique_ptr<Dispatch> m_dispatch; // serves the main window's commands
};

// The colour of every pop-up hint of the application.
void applyHintColour();

} // namespace zlatkor

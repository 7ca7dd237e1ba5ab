// Window openers: the context every opened window is handed, and the one place where each
// subsystem registers the windows it opens.
#pragma once

#include "command/window_context.h"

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
class TForm11;
class TForm26;
class THlavni_Formular;

// The long-lived modules the opened windows work on; not owned, null when not created.
struct OpenerModules {
    TDataModule2* ledger = nullptr;
    TDataModule6* quickTexts = nullptr;
    TDataModule23* secondLedger = nullptr;
    TDataModule12* itemNames = nullptr;
    TDataModule14* phones = nullptr;
    TDataModule19* areaCodes = nullptr;
    TForm26* shutdownWait = nullptr;   // shown while the computer switches off
    TForm11* settingsDialog = nullptr; // lives for the whole run
};

// The context of the windows that `main` owns.
WindowContext windowContextOf(THlavni_Formular& main, const Services& services,
                              const ProgramSettings& settings, AppState& state);

// Every subsystem's openers into `dispatch`; the modules report to the main window.
void registerOpeners(Dispatch& dispatch, const WindowContext& context, THlavni_Formular& main,
                     const OpenerModules& modules);

} // namespace zlatkor

// Dispatch: serves the main window's commands by opening the windows they ask for.
#pragma once

#include "ledger_window/busy_cursor.h"
#include "platform/services.h"

#include <QObject>

#include <functional>
#include <memory>

class QDialog;

namespace zlatkor {

class AppState;
class TDataModule12;
class TDataModule2;
class TDataModule6;
class TDataModule23;
class TForm3;
class THlavni_Formular;
struct Command;

// The long-lived modules the opened windows work on; not owned.
struct DispatchModules {
    TDataModule2* ledger = nullptr;
    TDataModule6* quickTexts = nullptr;
    TDataModule23* secondLedger = nullptr;
    TDataModule12* itemNames = nullptr;
};

class Dispatch : public QObject {
    Q_OBJECT
public:
    Dispatch(THlavni_Formular& mainWindow, AppState& state, const Services& services,
             const DispatchModules& modules, QObject* parent = nullptr);
    ~Dispatch() override;

    // Commands whose windows do not exist yet are left alone.
    void run(const Command& command);

    // Pattern A: the database window on one table (months, record databases, last year).
    void openTable(const Command& command);

    // Pattern D without a picture: the item names of record-database group 1 or 2.
    void openItemNames(int group);

    // Called with each database window just before it shows modally (tests drive it here).
    void setBeforeShow(std::function<void(TForm3&)> hook) { m_beforeShow = std::move(hook); }
    // The same for the tool dialogs.
    void setBeforeShowDialog(std::function<void(QDialog&)> hook) {
        m_beforeShowDialog = std::move(hook);
    }

private:
    class Host;

    template <typename Module> void connectModule(Module* module);

    THlavni_Formular& m_main;
    AppState& m_state;
    Services m_services;
    DispatchModules m_modules;
    std::unique_ptr<Host> m_host;
    BusyCursor m_busy;
    std::function<void(TForm3&)> m_beforeShow;
    std::function<void(QDialog&)> m_beforeShowDialog;
};

} // namespace zlatkor

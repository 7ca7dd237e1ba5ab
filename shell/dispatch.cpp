#include "shell/dispatch.h"

#include "ledger_window/database_window.h"
#include "ledger_window/ledger_host.h"
#include "platform/application.h"
#include "platform/error.h"
#include "platform/message_service.h"
#include "record_databases/item_names_module.h"
#include "record_databases/item_names_window.h"
#include "shell/app_state.h"
#include "shell/commands.h"
#include "shell/main_menus.h"
#include "shell/main_window.h"
#include "shell/registry.h"
#include "storage/data_folders.h"
#include "storage/ledger_module.h"
#include "storage/second_ledger_module.h"

#include <QMenu>

namespace zlatkor {

// What the database window asks of the main window.
class Dispatch::Host : public LedgerHost {
public:
    Host(Dispatch& dispatch) : m_dispatch(dispatch) {}

    QString JmenoDatabaze() const override { return m_dispatch.m_state.JmenoDatabaze; }
    void DtVisTrue() override { m_dispatch.m_state.DtVisTrue(); }
    void DtVisFalse() override { m_dispatch.m_state.DtVisFalse(); }
    void setMainStatusText(const QString& text) override { m_dispatch.m_main.setStatusText(text); }
    void setDatabaseHintPanel(std::function<void(const QString&)> panel) override {
        m_dispatch.m_state.databaseHintPanel = std::move(panel);
    }
    QMenu* chartMenu(int kind) override {
        MainMenus* menus = m_dispatch.m_main.menus();
        switch (kind) {
        case MonthDatabase:
            return menus->monthChartDropDown();
        case Group1Database:
            return menus->groupChartDropDown(1);
        case Group2Database:
            return menus->groupChartDropDown(2);
        default:
            return nullptr;
        }
    }
    void openTool(Tool tool, int) override {
        // The database window's own dialogs come with their windows; the organiser tools
        // are the main window's commands.
        switch (tool) {
        case Tool::Calculator:
            m_dispatch.run(toolCommand(ToolWindowKind::Calculator));
            break;
        case Tool::Calendar:
            m_dispatch.run(toolCommand(ToolWindowKind::Calendar));
            break;
        case Tool::Addresses:
            m_dispatch.run(toolCommand(ToolWindowKind::Addresses));
            break;
        case Tool::PhoneList:
            m_dispatch.run(toolCommand(ToolWindowKind::PhoneList));
            break;
        case Tool::AreaCodes:
            m_dispatch.run(outsideProgramCommand(QStringLiteral("prec.exe")));
            break;
        case Tool::AlarmSettings:
            m_dispatch.run(plainCommand(CommandKind::Alarm));
            break;
        default:
            break;
        }
    }
    const Services& services() const override { return m_dispatch.m_services; }
    WindowBackground* windowBackground() const override {
        return m_dispatch.m_main.windowBackground();
    }

private:
    Dispatch& m_dispatch;
};

// The module's status texts go to the main window's status bar, its busy state to the hourglass.
template <typename Module> void Dispatch::connectModule(Module* module) {
    if (!module)
        return;
    connect(module, &Module::statusText, &m_main, &THlavni_Formular::setStatusText);
    connect(module, &Module::busyChanged, this, [this](bool busy) { m_busy.set(busy); });
}

Dispatch::Dispatch(THlavni_Formular& mainWindow, AppState& state, const Services& services,
                   const DispatchModules& modules, QObject* parent)
    : QObject(parent), m_main(mainWindow), m_state(state), m_services(services), m_modules(modules),
      m_host(std::make_unique<Host>(*this)) {
    connect(&m_main, &THlavni_Formular::commandRequested, this, &Dispatch::run);
    connectModule(m_modules.ledger);
    connectModule(m_modules.itemNames);
    connectModule(m_modules.secondLedger);
}

Dispatch::~Dispatch() = default;

void Dispatch::run(const Command& command) {
    switch (command.kind) {
    case CommandKind::OpenTable:
        openTable(command);
        break;
    case CommandKind::ToolWindow:
        if (command.tool == ToolWindowKind::ItemNames1)
            openItemNames(1);
        else if (command.tool == ToolWindowKind::ItemNames2)
            openItemNames(2);
        break;
    default:
        break;
    }
}

void Dispatch::openTable(const Command& command) {
    if (Registry(QStringLiteral("RunFrm")).readBool(QStringLiteral("RunFrm"))) {
        m_services.messages->showMessage(QStringLiteral("Databáze je již aktivní !"));
        return;
    }
    if (!m_modules.ledger)
        return;
    TForm3::TypDatabaze(command.databaseKind);
    m_state.JmenoDatabaze = command.caption;
    try {
        m_modules.ledger->Soubor(command.table);
    } catch (const Error& error) {
        m_busy.set(false);
        reportError(error);
        return;
    }
    m_busy.set(false);
    TForm3 window(*m_modules.ledger, m_modules.quickTexts, *m_host, &m_main);
    window.setPlacementRemembered(m_main.INISet().readBool(QStringLiteral("MenOkn")));
    if (m_beforeShow)
        m_beforeShow(window);
    window.exec();
}

void Dispatch::openItemNames(int group) {
    TDataModule12* names = m_modules.itemNames;
    if (!names || !m_main.menus())
        return;
    try {
        names->Soubor(itemNameFileName(group));
    } catch (const Error& error) {
        reportError(error);
        return;
    }
    TForm13 window(*names, *m_main.menus(), m_main.INISet().fileName(), m_main.windowBackground(),
                   &m_main);
    if (m_beforeShowDialog)
        m_beforeShowDialog(window);
    window.exec();
}

} // namespace zlatkor

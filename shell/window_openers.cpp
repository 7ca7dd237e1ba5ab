#include "shell/window_openers.h"

#include "backup/backup_openers.h"
#include "bank_import/bank_import_openers.h"
#include "charts/chart_openers.h"
#include "consumption/consumption_openers.h"
#include "contacts/contacts_openers.h"
#include "contacts/module/contact_modules.h"
#include "guard/guard_openers.h"
#include "ledger_window/ledger_openers.h"
#include "payments/payments_openers.h"
#include "platform/error_report.h"
#include "record_databases/module/item_names_module.h"
#include "record_databases/record_openers.h"
#include "reports/report_openers.h"
#include "settings_dialog/settings_dialog_openers.h"
#include "shell/dispatch.h"
#include "shell/main_menus.h"
#include "shell/main_window.h"
#include "storage/ledger_module.h"
#include "storage/quick_texts_module.h"
#include "storage/second_ledger_module.h"
#include "tools/tools_openers.h"

namespace zlatkor {

namespace {

// The tips, the about box, and what the large buttons 1, 2, 8 and the caption buttons ask for.
void registerGuard(Dispatch& dispatch, const WindowContext& context, THlavni_Formular& main,
                   TForm26* shutdownWait) {
    guard::registerOpeners(dispatch, context);
    QObject::connect(&main, &THlavni_Formular::systemScreenSaverRequested, &dispatch,
                     [services = context.services] { guard::startSystemScreenSaver(services); });
    QObject::connect(&main, &THlavni_Formular::ownScreenSaverRequested, &dispatch,
                     [&dispatch, context] { guard::openOwnScreenSaver(dispatch, context); });
    if (shutdownWait)
        QObject::connect(&main, &THlavni_Formular::shutDownRequested, &dispatch,
                         [&dispatch, context, shutdownWait] {
                             guard::shutDown(dispatch, context, *shutdownWait);
                         });
}

// The tables of the quick texts and of both ledgers: closed by a restore and opened again.
std::vector<Table*> reopenedTables(const OpenerModules& m) {
    std::vector<Table*> tables;
    if (m.quickTexts)
        tables.push_back(&m.quickTexts->table());
    if (m.ledger)
        tables.push_back(&m.ledger->table());
    if (m.secondLedger)
        tables.push_back(&m.secondLedger->table());
    return tables;
}

// The item names and the contacts stay closed until the window that uses them opens them.
HeldTables heldTablesOf(const OpenerModules& m) {
    const auto close = [m] {
        for (Table* table : reopenedTables(m))
            table->close();
        if (m.itemNames)
            m.itemNames->table().close();
        if (m.phones)
            m.phones->close();
        if (m.areaCodes)
            m.areaCodes->close();
    };
    const auto reopen = [m] {
        for (Table* table : reopenedTables(m)) {
            if (!table->tableName().isEmpty())
                reported([table] { table->open(); });
        }
    };
    return {close, reopen};
}

} // namespace

WindowContext windowContextOf(THlavni_Formular& main, const Services& services,
                              const ProgramSettings& settings, AppState& state) {
    WindowContext context;
    context.services = services;
    context.settings = &settings;
    context.state = &state;
    context.owner = &main;
    context.background = main.windowBackground();
    context.mainStatusText = [&main](const QString& text) { main.setStatusText(text); };
    context.chartMenu = [&main](int kind) { return main.menus()->chartDropDown(kind); };
    return context;
}

void registerOpeners(Dispatch& dispatch, const WindowContext& context, THlavni_Formular& main,
                     const OpenerModules& modules) {
    if (modules.ledger) {
        ledger::registerOpeners(dispatch, context, *modules.ledger, modules.quickTexts,
                                modules.secondLedger);
        dispatch.followModule(*modules.ledger);
    }
    reports::registerOpeners(dispatch, context, modules.ledger);
    if (modules.itemNames) {
        records::registerOpeners(dispatch, context, *modules.itemNames, *main.menus());
        dispatch.followModule(*modules.itemNames);
    }
    if (modules.secondLedger)
        dispatch.followModule(*modules.secondLedger);
    tools::registerOpeners(dispatch, context);
    consumption::registerOpeners(dispatch, context);
    if (modules.ledger && modules.secondLedger)
        charts::registerOpeners(dispatch, context, *modules.ledger, *modules.secondLedger);
    contacts::registerOpeners(dispatch, context, modules.phones, modules.areaCodes);
    registerGuard(dispatch, context, main, modules.shutdownWait);
    if (modules.settingsDialog)
        settings_dialog::registerOpeners(dispatch, *modules.settingsDialog);
    payments::registerOpeners(
        dispatch, context, [&main](int group) { return main.menus()->currentGroupTitle(group); });
    backup::registerOpeners(dispatch, context, heldTablesOf(modules));
    if (modules.ledger)
        bank_import::registerOpeners(dispatch, context, *modules.ledger);
}

} // namespace zlatkor

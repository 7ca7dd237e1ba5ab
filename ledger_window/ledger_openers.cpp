#include "ledger_window/ledger_openers.h"

#include "command/app_state.h"
#include "command/dispatcher.h"
#include "command/window_context.h"
#include "ledger_window/database_window.h"
#include "platform/error_report.h"
#include "settings/program_settings.h"
#include "storage/ledger_module.h"

namespace zlatkor::ledger {

namespace {

// Opens the database window on the command's table; one window at a time.
void openTable(Dispatcher& dispatcher, const WindowContext& context, TDataModule2& ledger,
               TDataModule6* quickTexts, const Command& command) {
    if (dispatcher.refusedWhileDatabaseOpen())
        return;
    context.state->JmenoDatabaze = command.caption;
    try {
        ledger.Soubor(command.table);
    } catch (const Error& error) {
        reportError(error);
        return;
    }
    TForm3 window(command.databaseKind, ledger, quickTexts, context, context.owner);
    window.setPlacementRemembered(context.settings->section().readBool(QStringLiteral("MenOkn")));
    QObject::connect(&window, &TForm3::commandRequested, &window,
                     [&dispatcher](const Command& request) { dispatcher.run(request); });
    dispatcher.showModal(window);
}

} // namespace

void registerOpeners(Dispatcher& dispatcher, const WindowContext& context, TDataModule2& ledger,
                     TDataModule6* quickTexts) {
    dispatcher.registerOpener(CommandKind::OpenTable,
                              [&dispatcher, context, &ledger, quickTexts](const Command& command) {
                                  openTable(dispatcher, context, ledger, quickTexts, command);
                              });
}

} // namespace zlatkor::ledger

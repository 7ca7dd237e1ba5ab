#include "ledger_window/ledger_openers.h"

#include "command/app_state.h"
#include "command/dispatcher.h"
#include "command/window_context.h"
#include "ledger_window/database_window.h"
#include "ledger_window/tool_openers.h"
#include "platform/clock.h"
#include "platform/error_report.h"
#include "platform/message_service.h"
#include "settings/program_settings.h"
#include "storage/data_folders.h"
#include "storage/due_payments.h"
#include "storage/ledger_module.h"
#include "storage/month_result.h"
#include "storage/table.h"

#include <QDate>

namespace zlatkor::ledger {

namespace {

// Opens the database window on the command's table; one window at a time.
void openTable(Dispatcher& dispatcher, const WindowContext& context, TDataModule2& ledger,
               TDataModule6* quickTexts, const OpenWindow& open, const Command& command) {
    if (dispatcher.refusedWhileDatabaseOpen())
        return;
    context.state->JmenoDatabaze = command.caption;
    try {
        ledger.Soubor(command.table);
    } catch (const Error& error) {
        reportError(error);
        return;
    }
    Table payments; // the window's own handle on the month list, closed when the window goes
    TForm3 window(command.databaseKind, ledger, quickTexts, context, context.owner);
    window.setPlacementRemembered(context.settings->section().readBool(QStringLiteral("MenOkn")));
    window.setPaymentsHook([&ledger, &payments, services = context.services](int tableNumber) {
        MessageService* messages = services.messages;
        const QDate today = services.clock ? services.clock->today() : QDate::currentDate();
        reported([&] {
            offerDuePayments(ledger, payments, tableNumber, today,
                             [messages](const QString& title, const QString& text, int icon) {
                                 return messages->PolozDotaz(title, text, icon);
                             });
        });
    });
    QObject::connect(&window, &TForm3::commandRequested, &window,
                     [&dispatcher](const Command& request) { dispatcher.run(request); });
    *open = &window;
    dispatcher.showModal(window);
    *open = nullptr;
}

// "Vlož výsledek z měsíce …" of the open month window.
void insertMonthResult(TDataModule2& ledger, TDataModule23& source, const Command& command) {
    reported([&] {
        VlozitMesic(ledger, source, monthName(command.month), monthFileName(command.month));
    });
}

} // namespace

void registerOpeners(Dispatcher& dispatcher, const WindowContext& context, TDataModule2& ledger,
                     TDataModule6* quickTexts, TDataModule23* secondLedger) {
    auto open = std::make_shared<QPointer<TForm3>>();
    dispatcher.registerOpener(CommandKind::OpenTable,
                              [&dispatcher, context, &ledger, quickTexts, open](const Command& c) {
                                  openTable(dispatcher, context, ledger, quickTexts, open, c);
                              });
    registerToolOpeners(dispatcher, context, ledger, quickTexts, open);
    if (secondLedger)
        dispatcher.registerOpener(CommandKind::MonthResult,
                                  [&ledger, secondLedger](const Command& command) {
                                      insertMonthResult(ledger, *secondLedger, command);
                                  });
}

} // namespace zlatkor::ledger

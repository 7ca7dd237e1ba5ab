#include "bank_import/bank_import_openers.h"

#include "bank_import/module/import_writer.h"
#include "command/dispatcher.h"
#include "command/window_context.h"
#include "platform/clock.h"
#include "storage/data_folders.h"
#include "storage/ledger_module.h"

namespace zlatkor::bank_import {

namespace {

int currentYear(const WindowContext& context) {
    return (context.services.clock ? context.services.clock->today() : QDate::currentDate()).year();
}

} // namespace

void registerOpeners(Dispatcher& dispatcher, const WindowContext& context, TDataModule2& ledger,
                     StatementChooser choose, CsvMappingAsker askMapping) {
    dispatcher.registerOpener(
        CommandKind::ImportStatement, [&dispatcher, context, choose, askMapping](const Command&) {
            if (dispatcher.refusedWhileDatabaseOpen())
                return;
            const ImportTarget target{dataFolder(), currentYear(context), 0, nullptr};
            openModal<TFrmImportVypisu>(dispatcher, target, *context.services.messages, choose,
                                        askMapping, context.owner);
        });
    dispatcher.registerOpener(
        CommandKind::ImportStatementIntoTable,
        [&dispatcher, &ledger, context, choose, askMapping](const Command&) {
            Table& table = ledger.table();
            const int month = table.isOpen() ? monthOfTable(table.tableName()) : 0;
            if (month == 0)
                return; // record databases and last year's months take no statements
            const ImportTarget target{dataFolder(), currentYear(context), month, &table};
            TFrmImportVypisu dialog(target, *context.services.messages, choose, askMapping,
                                    context.owner);
            dispatcher.showModal(dialog);
            if (!dialog.outcome().written.isEmpty())
                ledger.ReCalc();
        });
}

} // namespace zlatkor::bank_import

#include "charts/chart_openers.h"

#include "charts/chart_window.h"
#include "charts/module/chart_kinds.h"
#include "command/app_state.h"
#include "command/dispatcher.h"
#include "command/window_context.h"
#include "platform/error_report.h"
#include "settings/program_settings.h"
#include "storage/ledger_module.h"

#include <memory>

namespace zlatkor::charts {

namespace {

// A row being typed in the open database window is written before its table is switched away.
void writePendingRow(Table& table) {
    if (!table.isOpen() || table.state() == Table::State::Browse)
        return;
    if (table.isUntouchedNewRow())
        table.cancel();
    else
        table.post();
}

// Pattern B: the chart of one table.
void openTableChart(Dispatcher& dispatcher, const WindowContext& context, TDataModule2& ledger,
                    TDataModule23& second, SharedChartKind& kind, const Command& command) {
    context.state->NazevGrafu = command.caption;
    if (!command.chartKind.isEmpty())
        kind.Graf(command.chartKind);
    try {
        writePendingRow(ledger.table());
        ledger.Soubor(command.table);
    } catch (const Error& error) {
        reportError(error);
        // The open database window keeps its own table.
        if (context.settings->databaseWindowOpen())
            reported([&] { ledger.ZpetSoubor(); });
        kind.clear();
        return;
    }
    openModal<TForm4>(dispatcher, ledger, second, kind, context, context.owner);
}

// Pattern B': the chart of the year.
void openYearChart(Dispatcher& dispatcher, const WindowContext& context, TDataModule2& ledger,
                   TDataModule23& second, SharedChartKind& kind, const Command& command) {
    if (context.mainStatusText)
        context.mainStatusText(QStringLiteral("Otevírám databázi..."));
    // Whatever table the ledger holds is opened; before the first month there is none.
    Table& table = ledger.table();
    if (!table.isOpen() && !table.tableName().isEmpty())
        reported([&] { table.open(); });
    context.state->NazevGrafu = command.caption;
    kind.Graf(command.chartKind);
    openModal<TForm4>(dispatcher, ledger, second, kind, context, context.owner);
}

} // namespace

void registerOpeners(Dispatcher& dispatcher, const WindowContext& context, TDataModule2& ledger,
                     TDataModule23& second) {
    auto kind = std::make_shared<SharedChartKind>();
    dispatcher.registerOpener(CommandKind::TableChart, [&dispatcher, context, &ledger, &second,
                                                        kind](const Command& command) {
        openTableChart(dispatcher, context, ledger, second, *kind, command);
    });
    dispatcher.registerOpener(CommandKind::YearChart, [&dispatcher, context, &ledger, &second,
                                                       kind](const Command& command) {
        openYearChart(dispatcher, context, ledger, second, *kind, command);
    });
}

} // namespace zlatkor::charts

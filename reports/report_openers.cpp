#include "reports/report_openers.h"

#include "command/app_state.h"
#include "command/dispatcher.h"
#include "command/window_context.h"
#include "platform/clock.h"
#include "platform/error_report.h"
#include "reports/export_command.h"
#include "reports/module/report_form.h"
#include "reports/preview_window.h"
#include "widgets/busy_cursor.h"

#include <QApplication>

namespace zlatkor::reports {

namespace {

QDate today(const WindowContext& context) {
    return context.services.clock ? context.services.clock->today() : QDate::currentDate();
}

// Print one table: the report chosen by its print code, then its preview, not modal.
void printTable(const WindowContext& context, const SaveFileChooser& chooseFile,
                const Command& command) {
    BusyCursor busy;
    busy.set(true);
    auto report = std::make_unique<TForm24>(today(context));
    try {
        report->PrMesic(command.printCode, command.caption);
    } catch (const Error& error) {
        busy.set(false);
        reportError(error);
        return;
    }
    auto* preview = new TFrmPrw(std::move(report), context, chooseFile, context.owner);
    busy.set(false);
    preview->showMaximized();
}

// The database window is modal: its save dialogs belong above it.
QWidget* dialogParent(const WindowContext& context) {
    QWidget* modal = QApplication::activeModalWidget();
    return modal ? modal : context.owner;
}

} // namespace

void registerOpeners(Dispatcher& dispatcher, const WindowContext& context, TDataModule2* ledger,
                     SaveFileChooser chooseFile) {
    dispatcher.registerOpener(CommandKind::PrintTable,
                              [context, chooseFile](const Command& command) {
                                  printTable(context, chooseFile, command);
                              });
    if (!ledger)
        return;
    for (const auto& [kind, format] : {std::pair{CommandKind::ExportText, ExportFormat::Text},
                                       std::pair{CommandKind::ExportHtml, ExportFormat::Html},
                                       std::pair{CommandKind::ExportCsv, ExportFormat::Csv}})
        dispatcher.registerOpener(kind,
                                  [context, ledger, chooseFile, format = format](const Command&) {
                                      runExport(*ledger, format, context.state->JmenoDatabaze,
                                                chooseFile, dialogParent(context));
                                  });
}

} // namespace zlatkor::reports

/*
 * Connects the two item-name tools to a modal naming window. A command opens its group's table
 * through the data module and then shows the window, which works on that open table; a failure to
 * open is reported and no window appears.
 */
#include "record_databases/record_openers.h"

#include "command/dispatcher.h"
#include "command/window_context.h"
#include "platform/error_report.h"
#include "record_databases/item_names_window.h"
#include "record_databases/module/item_names_module.h"
#include "storage/data_folders.h"

namespace zlatkor::records {

namespace {

void openItemNames(Dispatcher& dispatcher, const WindowContext& context, TDataModule12& names,
                   ItemNameTargets& targets, int group) {
    try {
        names.Soubor(itemNameFileName(group));
    } catch (const Error& error) {
        reportError(error);
        return;
    }
    openModal<TForm13>(dispatcher, names, targets, *context.settings, context.background,
                       context.owner);
}

} // namespace

void registerOpeners(Dispatcher& dispatcher, const WindowContext& context, TDataModule12& names,
                     ItemNameTargets& targets) {
    // The context is copied into the handler, while the dispatcher, module and targets are held by
    // reference and must outlive it.
    for (const auto& [tool, group] :
         {std::pair{ToolWindowKind::ItemNames1, 1}, std::pair{ToolWindowKind::ItemNames2, 2}})
        dispatcher.registerTool(
            tool, [&dispatcher, context, &names, &targets, group = group](const Command&) {
                openItemNames(dispatcher, context, names, targets, group);
            });
}

} // namespace zlatkor::records

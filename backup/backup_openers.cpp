#include "backup/backup_openers.h"

#include "backup/backup_window.h"
#include "command/dispatcher.h"
#include "command/window_context.h"

namespace zlatkor::backup {

void registerOpeners(Dispatcher& dispatcher, const WindowContext& context, HeldTables tables,
                     FolderPicker pick) {
    dispatcher.registerTool(ToolWindowKind::Backup, [&dispatcher, context, pick](const Command&) {
        openModal<TFrmZaloha>(dispatcher, *context.settings, *context.services.messages, pick,
                              context.owner);
    });
    dispatcher.registerTool(
        ToolWindowKind::Restore, [&dispatcher, context, tables, pick](const Command&) {
            openModal<TFrmOpenZaloha>(dispatcher, *context.settings, *context.services.messages,
                                      *context.services.clock, pick, tables, context.owner);
        });
}

} // namespace zlatkor::backup

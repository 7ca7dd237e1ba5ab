/*
 * Binds the Settings tool to one existing dialog by reference, so each command reuses that object
 * and control returns to the dispatcher at once.
 */
#include "settings_dialog/settings_dialog_openers.h"

#include "command/dispatcher.h"
#include "settings_dialog/settings_dialog.h"

namespace zlatkor::settings_dialog {

void registerOpeners(Dispatcher& dispatcher, TForm11& dialog) {
    dispatcher.registerTool(ToolWindowKind::Settings,
                            [&dialog](const Command&) { showDialog(dialog); });
}

void showDialog(TForm11& dialog) {
    dialog.show();
    dialog.raise();
    dialog.activateWindow();
}

} // namespace zlatkor::settings_dialog

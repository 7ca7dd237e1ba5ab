/*
 * Registers the handler that opens the payments window modally. The group names are asked for at
 * each opening, so a renamed group shows its current name.
 */
#include "payments/payments_openers.h"

#include "command/dispatcher.h"
#include "command/window_context.h"
#include "payments/payments_window.h"

namespace zlatkor::payments {

void registerOpeners(Dispatcher& dispatcher, const WindowContext& context, GroupName groupName) {
    dispatcher.registerTool(
        ToolWindowKind::RegularPayments, [&dispatcher, context, groupName](const Command&) {
            openModal<TForm17>(dispatcher, context, groupName(1), groupName(2), context.owner);
        });
}

} // namespace zlatkor::payments

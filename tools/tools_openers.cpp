#include "tools/tools_openers.h"

#include "command/dispatcher.h"
#include "command/window_context.h"
#include "tools/alarm_tray.h"
#include "tools/calculator_window.h"
#include "tools/calendar_window.h"
#include "tools/module/alarm_clock.h"

namespace zlatkor::tools {

void registerOpeners(Dispatcher& dispatcher, const WindowContext& context) {
    dispatcher.registerTool(ToolWindowKind::Calculator, [&dispatcher, context](const Command&) {
        openModal<TdlgCalculator>(dispatcher, context, context.owner);
    });
    dispatcher.registerTool(ToolWindowKind::Calendar, [&dispatcher, context](const Command&) {
        openModal<TForm5>(dispatcher, context, context.owner);
    });
    auto* alarm = new AlarmClock(*context.services.clock, context.owner);
    auto* tray = new AlarmTray(*alarm, dispatcher, context);
    dispatcher.registerOpener(CommandKind::Alarm, [tray](const Command&) { tray->Budik1Click(); });
}

} // namespace zlatkor::tools

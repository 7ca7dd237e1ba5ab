// The organiser tools' openers: calculator, calendar and the alarm with its tray icon.
#pragma once

namespace zlatkor {

class Dispatcher;
struct WindowContext;

namespace tools {

// Serves the tools `Calculator` and `Calendar` and the command `Alarm`; the alarm clock and
// its tray icon are made here and live as long as the main window (`context.owner`).
void registerOpeners(Dispatcher& dispatcher, const WindowContext& context);

} // namespace tools
} // namespace zlatkor

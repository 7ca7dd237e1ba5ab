// The guard's openers: the tip of the day, the about box, the two screen savers, the shut-down,
// and the password prompt of the start.
#pragma once

class QWidget;

namespace zlatkor {

class Dispatcher;
class ProgramSettings;
class ScreenSaverService;
class TForm26;
struct Services;
struct WindowContext;

namespace guard {

// Waiting time of the system screen saver that every start sets.
inline constexpr int SystemScreenSaverSeconds = 300;

// Serves `Tips` and the tool `About`. Everything given outlives the dispatcher.
void registerOpeners(Dispatcher& dispatcher, const WindowContext& context);

// The system screen saver switched on with its waiting time, as a lasting setting of the user.
void switchOnSystemScreenSaver(ScreenSaverService* saver);
// Starts the system screen saver now when it is switched on; otherwise nothing.
void startSystemScreenSaver(const Services& services);
// The program's own screen saver, shown modally until a click.
void openOwnScreenSaver(Dispatcher& dispatcher, const WindowContext& context);
// Asks, then shows `wait` and asks the system to switch off; when the system accepts, the
// main window (the context's owner) is closed, which ends the program in order. A refusal
// leaves `wait` shown and says nothing.
void shutDown(Dispatcher& dispatcher, const WindowContext& context, TForm26& wait);

// The password prompt; true when the typed password matched and the start may go on.
bool passwordAccepted(const ProgramSettings& settings, QWidget* owner);

} // namespace guard
} // namespace zlatkor

// The settings dialog's opener: "&Vlastnosti" shows the one dialog of the run without waiting.
#pragma once

namespace zlatkor {

class Dispatcher;
class TForm11;

namespace settings_dialog {

// Serves the tool `Settings`; the dialog outlives the dispatcher's use of it.
void registerOpeners(Dispatcher& dispatcher, TForm11& dialog);

// Shows the dialog, or brings it to the front when it shows already.
void showDialog(TForm11& dialog);

} // namespace settings_dialog
} // namespace zlatkor

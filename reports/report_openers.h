// Openers of exports and printing: the print commands of the main window and the export
// commands of the database window.
#pragma once

#include "reports/save_file_chooser.h"

namespace zlatkor {

class Dispatcher;
class TDataModule2;
struct WindowContext;

namespace reports {

// Serves `PrintTable` (the report's preview) and, when there is a `ledger`, `ExportText`,
// `ExportHtml` and `ExportCsv` on the table it shows, under the database window's caption.
// `chooseFile` answers every save dialog. Everything given outlives the dispatcher.
void registerOpeners(Dispatcher& dispatcher, const WindowContext& context, TDataModule2* ledger,
                     SaveFileChooser chooseFile = chooseSaveFile);

} // namespace reports
} // namespace zlatkor

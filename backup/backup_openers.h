// The backup's openers: the backup and restore windows from the main window's settings menu.
#pragma once

#include "backup/folder_picker.h"
#include "backup/restore_window.h"

namespace zlatkor {

class Dispatcher;
struct WindowContext;

namespace backup {

// Serves the tools `Backup` and `Restore`; `tables` are the data modules' tables the restore
// closes and opens again. Everything given outlives the dispatcher.
void registerOpeners(Dispatcher& dispatcher, const WindowContext& context, HeldTables tables,
                     FolderPicker pick = pickFolderWithDialog);

} // namespace backup
} // namespace zlatkor

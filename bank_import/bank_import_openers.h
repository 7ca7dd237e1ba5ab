// The bank statement's openers: the import from the main menu and from the database window.
#pragma once

#include "bank_import/import_dialog.h"

namespace zlatkor {

class Dispatcher;
class TDataModule2;
struct WindowContext;

namespace bank_import {

// Serves `ImportStatement` (every month; refused while a database window is open) and
// `ImportStatementIntoTable` (the open window's month, written through `ledger`'s table as one
// undo step, its total recomputed). Everything given outlives the dispatcher.
void registerOpeners(Dispatcher& dispatcher, const WindowContext& context, TDataModule2& ledger,
                     StatementChooser choose = chooseStatementWithDialog,
                     CsvMappingAsker askMapping = askCsvMappingWithDialog);

} // namespace bank_import
} // namespace zlatkor

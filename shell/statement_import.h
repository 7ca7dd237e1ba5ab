// `Zlatkor --import-statement FILE [--yes]` as the program runs it: in its program folder, and
// only while no other copy of Zlatkor holds that folder.
#pragma once

#include "bank_import/module/import_command_line.h"

class QTextStream;

namespace zlatkor {

// Seeds the program folder when new, claims it, and runs the import into its month ledgers for
// the current year. Exit code as runImportCommandLine; 1 when the folder is held or unusable.
int importStatementInProgramFolder(const ImportArguments& arguments, QTextStream& out);

} // namespace zlatkor

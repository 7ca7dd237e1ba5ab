// Export command: asks for the file, then writes the current ledger into it.
#pragma once

#include "reports/save_file_chooser.h"

namespace zlatkor {

class TDataModule2;

// Cancelling the dialog writes nothing; a file that cannot be written is reported in the
// application's error box and an existing file keeps its contents. True when written.
bool runExport(TDataModule2& ledger, ExportFormat format, const QString& caption,
               const SaveFileChooser& chooseFile, QWidget* parent);

} // namespace zlatkor

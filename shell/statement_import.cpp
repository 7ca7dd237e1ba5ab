#include "shell/statement_import.h"

#include "platform/error.h"
#include "platform/program_folder_path.h"
#include "shell/program_folder.h"
#include "shell/running_copy.h"
#include "storage/data_folders.h"

#include <QDate>
#include <QDir>
#include <QTextStream>

namespace zlatkor {

int importStatementInProgramFolder(const ImportArguments& arguments, QTextStream& out) {
    QString folder;
    try {
        folder = programFolderPath();
        seedProgramFolder(folder, templateFolderPath());
    } catch (const Error& e) {
        out << e.message() << Qt::endl;
        return 1;
    }
    // A running copy holds the month ledgers open and would write over the imported rows.
    RunningCopy copy(folder);
    if (!copy.claim()) {
        out << copy.refusal() << Qt::endl;
        return 1;
    }
    return runImportCommandLine(arguments, QDir(folder).filePath(dataFolder()),
                                QDate::currentDate().year(), out);
}

} // namespace zlatkor

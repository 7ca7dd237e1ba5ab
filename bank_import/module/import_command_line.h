// The command line `Zlatkor --import-statement FILE [--yes]`: the import without windows, for
// scripts and checks.
#pragma once

#include <QString>
#include <QStringList>

class QTextStream;

namespace zlatkor {

struct ImportArguments {
    bool requested = false; // --import-statement was given: no windows
    QString file;
    bool write = false; // --yes: write the new rows; otherwise only list them
    QString error;      // what is wrong with the arguments, empty when fine
};

// `arguments` without the program name; not requested when --import-statement is absent.
ImportArguments parseImportArguments(const QStringList& arguments);

QString importUsage();

// Reads the file, checks it against the months of `dataFolder` for `year`, lists the new rows
// (and the bad ones), writes them with --yes, and prints one line per month with the rows and
// their sum. A CSV file is read with the mapping remembered for its heading, or a guess.
// Exit code 0 when the file was read (and written), 1 when it cannot be read or written.
int runImportCommandLine(const ImportArguments& arguments, const QString& dataFolder, int year,
                         QTextStream& out);

} // namespace zlatkor

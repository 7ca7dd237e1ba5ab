// The converter's command line: `converter --from OLD --to NEW [--yes]`, for scripts and checks.
#pragma once

#include <QString>
#include <QStringList>

class QTextStream;

namespace zlatkor {

struct ConverterArguments {
    bool commandLine = false; // false: no arguments, the window is shown
    QString from;
    QString to;
    bool replaceAll = false; // --yes: replace files already in Data01 without asking
    QString error;           // what is wrong with the arguments, empty when fine
};

// `arguments` without the program name.
ConverterArguments parseConverterArguments(const QStringList& arguments);

QString converterUsage();

// Runs the conversion with the window's messages written to `out`, one a line, then the
// summary; exit code 0 only when everything was brought over, 1 otherwise. Without --yes
// files already in Data01 are kept.
int runConverterCommandLine(const ConverterArguments& arguments, QTextStream& out);

} // namespace zlatkor

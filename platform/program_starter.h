// ProgramStarter: starts an outside program without waiting for it.
#pragma once

#include <QString>
#include <QStringList>

namespace zlatkor {

class MessageService;

enum class StartFailure {
    None,        // started
    OutOfMemory, // not enough memory
    Damaged,     // the file is damaged or not a valid executable
    BadPath,     // the path does not exist
    NotFound,    // the file does not exist
    Other        // any other failure; not reported to the user
};

class ProgramStarter {
public:
    virtual ~ProgramStarter() = default;
    // `program` is relative to the current directory (the program folder) or absolute;
    // it runs in the current directory.
    virtual StartFailure start(const QString& program, const QStringList& arguments) = 0;
};

// The message the user is shown for a failed start; empty for None and Other.
QString startFailureMessage(StartFailure failure);

// Starts `program` and tells the user why when it fails; true when it started.
bool startProgram(ProgramStarter& starter, MessageService& messages, const QString& program,
                  const QStringList& arguments = {});

} // namespace zlatkor

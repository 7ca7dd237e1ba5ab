// The verified copy of one file: consistent for a table the program holds open, durable, read
// back and compared, and put in place by a rename.
#pragma once

#include <QString>

#include <functional>

namespace zlatkor {

// Ending of the side file a copy is written to before it takes the real name.
QString sideFileSuffix();

// A table file of the engine (an SQLite 3 database), by its header.
bool isTableFile(const QString& path);

// Runs on the verified side file before it replaces the target; returns why it must not, or
// an empty text.
using BeforeReplace = std::function<QString(const QString& sidePath)>;

// Copies `source` over `target` through a side file beside the target: written, synced to
// disk, read back and compared with the source, then renamed over the target in one step.
// A table file is read while SQLite's shared lock keeps every writer out, so the copy is one
// committed state even while the program holds the table open. Missing folders are made.
// Returns an empty text on success, else the reason in Czech naming `shownName`; the target is
// then as it was and no side file is left.
QString copyVerified(const QString& source, const QString& target, const QString& shownName,
                     const BeforeReplace& beforeReplace = {});

} // namespace zlatkor

// File copy of the converter: whole files only, never a half-written one under the real name.
#pragma once

#include <QString>

namespace zlatkor {

// Copies `from` to `to` through a side file renamed into place (replacing `to`).
// Throws Error naming the file when it cannot be read or written.
void copyFileAtomically(const QString& from, const QString& to);

// Whether the file is a table of our own format (an SQLite database file).
bool isOurTableFile(const QString& path);

} // namespace zlatkor

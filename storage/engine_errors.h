// Engine errors: SQLite's failures told in Czech, with the engine's own words kept as a detail.
#pragma once

#include <QString>

namespace zlatkor {

// What went wrong, in Czech, from SQLite's (extended) result code; a general text for codes
// the user cannot act on. Where the engine only knows that a file could not be opened or
// written, the system's error number (`systemError`, errno; 0 when unknown) says why.
QString engineFailureReason(int resultCode, int systemError = 0);

// "<what>: <reason>" and, on a second line in parentheses, the engine's own words.
QString engineFailureMessage(const QString& what, int resultCode, const QString& engineWords,
                             int systemError = 0);

} // namespace zlatkor

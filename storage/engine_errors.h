// Engine errors: SQLite's failures told in Czech, with the engine's own words kept as a detail.
#pragma once

#include <QString>

namespace zlatkor {

// What went wrong, in Czech, from SQLite's (extended) result code; a general text for codes
// the user cannot act on.
QString engineFailureReason(int resultCode);

// "<what>: <reason>" and, on a second line in parentheses, the engine's own words.
QString engineFailureMessage(const QString& what, int resultCode, const QString& engineWords);

} // namespace zlatkor

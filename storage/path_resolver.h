// Case-insensitive resolution of folder and file names, as the program spells them in any case.
#pragma once

#include <QString>

namespace zlatkor {

// Resolves `relative` (components split on '\' and '/') below `baseDir`, matching each
// component without regard to letter case (Unicode, e.g. "POLOŽKY1.DB" finds "Položky1.db").
// An exact spelling wins over other matches. Returns the existing path, or an empty string.
QString resolvePathCaseInsensitive(const QString& baseDir, const QString& relative);

} // namespace zlatkor

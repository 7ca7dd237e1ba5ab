// Writing the program's text files: Windows-1250, CR LF line ends, replaced atomically.
#pragma once

#include <QString>
#include <QStringList>

namespace zlatkor {

// Writes every line followed by CR LF, replacing `path` only once all is written.
// Throws zlatkor::Error naming the file when it cannot be created or written.
void writeCp1250Lines(const QString& path, const QStringList& lines);

} // namespace zlatkor

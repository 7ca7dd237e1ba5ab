// File lookup that forgives Windows habits: '\' separators and any letter case.
#pragma once

#include <QFileInfo>
#include <QString>

namespace zlatkor {

// `path` relative to the current directory or absolute; when no file of that exact name
// exists, the folder is searched for one whose name differs only in letter case.
QFileInfo findIgnoringCase(const QString& path);

} // namespace zlatkor

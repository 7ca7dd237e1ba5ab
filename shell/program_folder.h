// Program folder: where Zlatkor keeps its data, seeded from the installation template.
#pragma once

#include <QString>

namespace zlatkor {

// ZLATKOR_HOME, else $XDG_DATA_HOME/Zlatkor (~/.local/share/Zlatkor).
QString programFolderPath();

// ZLATKOR_TEMPLATE, else the data/ folder beside the program's bin/ folder.
QString templateFolderPath();

// Copies the template into `programFolder` when that folder is missing or empty;
// an existing program folder is never touched. Throws Error when copying fails.
void seedProgramFolder(const QString& programFolder, const QString& templateFolder);

} // namespace zlatkor

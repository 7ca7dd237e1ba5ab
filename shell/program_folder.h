// Program folder: where Zlatkor keeps its data, seeded from the installation template.
#pragma once

#include "platform/program_folder_path.h"

#include <QString>

namespace zlatkor {

// ZLATKOR_TEMPLATE, else the installed share/zlatkor/ beside the program's bin/ folder, else
// the built data/ folder there.
QString templateFolderPath();

// Copies the files the template's manifest lists into `programFolder` when that folder is
// missing or empty; a template without its manifest or a listed file is refused whole;
// an existing program folder is never touched. Throws Error when copying fails.
void seedProgramFolder(const QString& programFolder, const QString& templateFolder);

} // namespace zlatkor

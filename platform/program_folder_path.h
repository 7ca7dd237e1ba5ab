// Where Zlatkor keeps its data; the converter writes into the same folder.
#pragma once

#include <QString>

namespace zlatkor {

// ZLATKOR_HOME, else $XDG_DATA_HOME/Zlatkor (~/.local/share/Zlatkor).
QString programFolderPath();

} // namespace zlatkor

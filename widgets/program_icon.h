// The program's icon, the same picture the desktop shows for the installed program.
#pragma once

#include <QIcon>

namespace zlatkor {

QIcon programIcon();

} // namespace zlatkor

// The program's icon, drawn once: a gold coin with the letter Z.
#pragma once

#include <QIcon>

namespace zlatkor {

QIcon programIcon();

} // namespace zlatkor

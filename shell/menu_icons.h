// Menu icons: the small pictures of the menu entries, from the program's resources or drawn.
#pragma once

#include "shell/menu_table.h"

#include <QIcon>

namespace zlatkor {

// A null icon for MenuPicture::None.
QIcon menuIcon(MenuPicture picture);

} // namespace zlatkor

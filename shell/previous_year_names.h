// `NastavJmenaStareDatabaze`: last year's names of the record databases in the previous-year menu.
#pragma once

#include <QString>

namespace zlatkor {

class MainMenus;

// Reads the first row of "Položky1.db" and "Položky2.db" in `previousYearFolder` (reading only)
// and captions both group submenus and their twelve entries; an empty name gets its default.
// Throws StorageError when an item-name table cannot be opened.
void NastavJmenaStareDatabaze(MainMenus& menus, const QString& previousYearFolder);

} // namespace zlatkor

// Window placement: the database window's size and position, remembered per user.
#pragma once

class QWidget;

namespace zlatkor {

// Kept in the registry's per-user store (Registry::Organization, Registry::Application),
// group "TForm3".
void restorePlacement(QWidget* window); // leaves the window as it is when nothing is stored
void savePlacement(const QWidget* window);
bool hasStoredPlacement();

} // namespace zlatkor

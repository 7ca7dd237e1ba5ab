// Window placement: the database window's size and position, remembered per user.
#pragma once

class QWidget;

namespace zlatkor {

class ProgramSettings;

// Kept in the per-user store under the window's name "TForm3".
void restorePlacement(const ProgramSettings& settings, QWidget* window); // nothing stored: as is
void savePlacement(const ProgramSettings& settings, const QWidget* window);

} // namespace zlatkor

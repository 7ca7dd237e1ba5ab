// The gradient title strip of a window, switched on and coloured from the settings.
#pragma once

class QWidget;

namespace zlatkor {

class ProgramSettings;

// `GradientCaption1` switches the strip on, `GradientColor` gives its start colour; read when
// the window is created.
void applyCaptionSettings(QWidget* window, const ProgramSettings& settings);

} // namespace zlatkor

// The look every contacts window shares: the gradient caption from the settings and the
// screen position remembered per user.
#pragma once

#include <QString>

class QWidget;

namespace zlatkor {

class ProgramSettings;

// Caption on or off by `GradientCaption1`, its colour from `GradientColor`.
void applyCaptionSettings(QWidget* window, const ProgramSettings& settings);

// The window's last position and size under its class name, before it shows.
void restorePlacement(QWidget* window, const ProgramSettings& settings, const QString& name);
void savePlacement(const QWidget* window, const ProgramSettings& settings, const QString& name);

} // namespace zlatkor

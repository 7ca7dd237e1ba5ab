// The look every contacts window shares: its content on the shared background, a bold heading,
// the gradient caption from the settings and the screen position remembered per user.
#pragma once

#include <QString>

class QWidget;

namespace zlatkor {

struct WindowContext;

// The window's whole client area, painted with the shared background when there is one.
QWidget* contentArea(QWidget* window, const WindowContext& context);

// The caption on or off by `GradientCaption1`, its colour from `GradientColor`, and the last
// position and size stored under the window's class name.
void applyWindowLook(QWidget* window, const WindowContext& context, const QString& name);
void savePlacement(const QWidget* window, const WindowContext& context, const QString& name);

} // namespace zlatkor

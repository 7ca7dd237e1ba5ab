// WindowContext: what every window opened by a command is handed — services, settings, the
// program-wide values and the few parts of the main window it may use.
#pragma once

#include "platform/services.h"

#include <QString>

#include <functional>

class QMenu;
class QWidget;

namespace zlatkor {

class AppState;
class ProgramSettings;
class WindowBackground;

// Built once by the start-up; the pointers are not owned and live for the whole run.
struct WindowContext {
    Services services;
    const ProgramSettings* settings = nullptr;
    AppState* state = nullptr;
    // The main window: owner of every window a command opens.
    QWidget* owner = nullptr;
    // The shared background behind the bars of the windows; may be null.
    WindowBackground* background = nullptr;
    // Panel 1 of the main window's status bar.
    std::function<void(const QString& text)> mainStatusText;
    // The main window's chart menu of a database kind (0, 1, 2); null when it has none.
    std::function<QMenu*(int databaseKind)> chartMenu;
};

} // namespace zlatkor

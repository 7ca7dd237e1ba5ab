// Dispatcher: where commands are served — openers registered by each subsystem, and the shared
// steps of opening a window that every opener calls.
#pragma once

#include "command/command.h"

#include <functional>

class QDialog;

namespace zlatkor {

class Dispatcher {
public:
    using Opener = std::function<void(const Command& command)>;

    virtual ~Dispatcher() = default;

    // One opener per command kind, and per tool for tool windows; a later one replaces it.
    virtual void registerOpener(CommandKind kind, Opener opener) = 0;
    virtual void registerTool(ToolWindowKind tool, Opener opener) = 0;
    // Serves the outside program of that name (any letter case) instead of the plain start,
    // for a program the platform may lack. Outside programs without one are just started.
    virtual void registerProgram(const QString& program, Opener opener) = 0;
    // A command nobody registered for does nothing.
    virtual void run(const Command& command) = 0;

    // Database windows: true, after telling the user, while one is open (`RunFrm`).
    virtual bool refusedWhileDatabaseOpen() = 0;
    // Tool windows: the transition picture first when `Scr` is on; empty names none.
    virtual void showTransitionPicture(const QString& picture) = 0;
    // Shows a window modally and returns its result; the caller creates and frees it.
    virtual int showModal(QDialog& window) = 0;
    // Outside programs: started without waiting; a failure is told in Czech.
    virtual bool startOutsideProgram(const QString& program) = 0;
};

// A window made from `args` (its owner among them), shown modally and freed when it closes.
template <typename Window, typename... Args> int openModal(Dispatcher& dispatcher, Args&&... args) {
    Window window(std::forward<Args>(args)...);
    return dispatcher.showModal(window);
}

} // namespace zlatkor

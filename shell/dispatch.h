// Dispatch: serves every command of the main window and of the windows it opens, through the
// openers that each subsystem registers.
#pragma once

#include "command/dispatcher.h"
#include "command/window_context.h"
#include "widgets/busy_cursor.h"

#include <QObject>

#include <functional>
#include <map>

namespace zlatkor {

class THlavni_Formular;

class Dispatch : public QObject, public Dispatcher {
    Q_OBJECT
public:
    // Serves the main window's `commandRequested`.
    Dispatch(THlavni_Formular& mainWindow, const WindowContext& context, QObject* parent = nullptr);
    ~Dispatch() override;

    void registerOpener(CommandKind kind, Opener opener) override;
    void registerTool(ToolWindowKind tool, Opener opener) override;
    void registerProgram(const QString& program, Opener opener) override;
    // Tool windows get their transition picture before their opener runs.
    void run(const Command& command) override;

    bool refusedWhileDatabaseOpen() override;
    void showTransitionPicture(const QString& picture) override;
    int showModal(QDialog& window) override;
    bool startOutsideProgram(const QString& program) override;

    // A long-lived data module's status texts go to the main window's status bar, its busy
    // state to the hourglass.
    template <typename Module> void followModule(Module& module) {
        connect(&module, &Module::statusText, this, &Dispatch::showStatus);
        connect(&module, &Module::busyChanged, this, [this](bool busy) { m_busy.set(busy); });
    }

    // The transition picture window (`TForm45`), once the program has one.
    void setTransitionPicture(std::function<void(const QString& picture)> show) {
        m_transitionPicture = std::move(show);
    }
    // Sees every window just before it is shown modally (tests drive windows there).
    void setBeforeShow(std::function<void(QDialog&)> hook) { m_beforeShow = std::move(hook); }

private:
    void showStatus(const QString& text);

    WindowContext m_context;
    std::map<CommandKind, Opener> m_openers;
    std::map<ToolWindowKind, Opener> m_tools;
    std::map<QString, Opener> m_programs; // by the program's name in lower case
    BusyCursor m_busy;
    std::function<void(const QString&)> m_transitionPicture;
    std::function<void(QDialog&)> m_beforeShow;
};

} // namespace zlatkor

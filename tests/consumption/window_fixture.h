// Window fixture: a program folder, a user home, fake services and the context a consumption
// window is handed; and a dispatcher that records what it is asked.
#pragma once

#include "command/app_state.h"
#include "command/dispatcher.h"
#include "command/window_context.h"
#include "settings/program_settings.h"
#include "tests/support/fake_services.h"
#include "tests/support/temp_program_folder.h"

#include <QDialog>
#include <QDir>

#include <functional>
#include <map>

namespace zlatkor::test {

struct WindowFixture {
    WindowFixture() {
        context.services = fakes.services();
        context.settings = &settings;
        context.state = &state;
    }

    TempProgramFolder folder;
    FakeServices fakes;
    ProgramSettings settings{QDir::currentPath()};
    AppState state;
    WindowContext context;
};

// Serves commands like the program's dispatch; a window is handed to `beforeShow` instead of
// being shown modally.
class RecordingDispatcher : public Dispatcher {
public:
    void registerOpener(CommandKind kind, Opener opener) override { m_openers[kind] = opener; }
    void registerTool(ToolWindowKind tool, Opener opener) override { m_tools[tool] = opener; }
    void run(const Command& command) override {
        if (command.kind == CommandKind::ToolWindow) {
            if (m_tools.count(command.tool))
                m_tools[command.tool](command);
        } else if (m_openers.count(command.kind)) {
            m_openers[command.kind](command);
        }
    }
    bool refusedWhileDatabaseOpen() override { return false; }
    void showTransitionPicture(const QString& picture) override { pictures << picture; }
    int showModal(QDialog& window) override {
        shownWindows << window.objectName();
        if (beforeShow)
            beforeShow(window);
        return QDialog::Rejected;
    }
    bool startOutsideProgram(const QString&) override { return false; }

    QStringList pictures;
    QStringList shownWindows;
    std::function<void(QDialog&)> beforeShow;

private:
    std::map<CommandKind, Opener> m_openers;
    std::map<ToolWindowKind, Opener> m_tools;
};

} // namespace zlatkor::test

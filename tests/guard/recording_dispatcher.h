// RecordingDispatcher: a dispatcher that keeps the registered openers and answers every modal
// window itself, without running its event loop.
#pragma once

#include "command/dispatcher.h"

#include <QDialog>
#include <QStringList>

#include <map>

namespace zlatkor::test {

class RecordingDispatcher : public Dispatcher {
public:
    using Answer = std::function<int(QDialog& window)>;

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
    // Records the window's class and gives the answer; without one the window is rejected.
    int showModal(QDialog& window) override {
        shown << QString::fromLatin1(window.metaObject()->className());
        return answer ? answer(window) : int(QDialog::Rejected);
    }
    bool startOutsideProgram(const QString&) override { return false; }

    Answer answer;
    QStringList shown;
    QStringList pictures;

private:
    std::map<CommandKind, Opener> m_openers;
    std::map<ToolWindowKind, Opener> m_tools;
};

} // namespace zlatkor::test

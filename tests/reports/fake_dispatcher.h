// FakeDispatcher: the openers registered, run as the program's dispatch runs them.
#pragma once

#include "command/dispatcher.h"

#include <QDialog>

#include <map>

namespace zlatkor::test {

class FakeDispatcher : public Dispatcher {
public:
    void registerOpener(CommandKind kind, Opener opener) override { m_openers[kind] = opener; }
    void registerTool(ToolWindowKind tool, Opener opener) override { m_tools[tool] = opener; }
    void run(const Command& command) override {
        const auto it = m_openers.find(command.kind);
        if (it != m_openers.end())
            it->second(command);
    }
    bool refusedWhileDatabaseOpen() override { return false; }
    void showTransitionPicture(const QString&) override {}
    int showModal(QDialog& window) override { return window.exec(); }
    bool startOutsideProgram(const QString&) override { return false; }

    bool serves(CommandKind kind) const { return m_openers.count(kind) > 0; }

private:
    std::map<CommandKind, Opener> m_openers;
    std::map<ToolWindowKind, Opener> m_tools;
};

} // namespace zlatkor::test

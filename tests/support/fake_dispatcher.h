// FakeDispatcher: keeps the registered openers and hands every modal window to the test
// instead of running its loop.
#pragma once

#include "command/dispatcher.h"

#include <QDialog>
#include <QStringList>

#include <functional>
#include <map>

namespace zlatkor::test {

class FakeDispatcher : public Dispatcher {
public:
    void registerOpener(CommandKind kind, Opener opener) override { m_openers[kind] = opener; }
    void registerTool(ToolWindowKind tool, Opener opener) override { m_tools[tool] = opener; }
    void registerProgram(const QString&, Opener) override {}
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
    // The window is shown, handed to `onModal`, and closed.
    int showModal(QDialog& window) override {
        ++modalCount;
        window.show();
        if (onModal)
            onModal(window);
        window.hide();
        return window.result();
    }
    bool startOutsideProgram(const QString&) override { return false; }

    bool hasTool(ToolWindowKind tool) const { return m_tools.count(tool) > 0; }
    bool hasOpener(CommandKind kind) const { return m_openers.count(kind) > 0; }

    std::function<void(QDialog&)> onModal;
    int modalCount = 0;
    QStringList pictures; // the transition pictures asked for, in order

private:
    std::map<CommandKind, Opener> m_openers;
    std::map<ToolWindowKind, Opener> m_tools;
};

} // namespace zlatkor::test

#include "shell/dispatch.h"

#include "platform/message_service.h"
#include "platform/program_starter.h"
#include "settings/program_settings.h"
#include "shell/main_window.h"

#include <QDialog>

namespace zlatkor {

Dispatch::Dispatch(THlavni_Formular& mainWindow, const WindowContext& context, QObject* parent)
    : QObject(parent), m_context(context) {
    Q_ASSERT(m_context.settings && m_context.services.messages);
    connect(&mainWindow, &THlavni_Formular::commandRequested, this, &Dispatch::run);
}

Dispatch::~Dispatch() = default;

void Dispatch::registerOpener(CommandKind kind, Opener opener) {
    m_openers[kind] = std::move(opener);
}

void Dispatch::registerTool(ToolWindowKind tool, Opener opener) {
    m_tools[tool] = std::move(opener);
}

void Dispatch::registerProgram(const QString& program, Opener opener) {
    m_programs[program.toLower()] = std::move(opener);
}

void Dispatch::run(const Command& command) {
    if (command.kind == CommandKind::OutsideProgram) {
        const auto program = m_programs.find(command.program.toLower());
        if (program != m_programs.end())
            program->second(command);
        else
            startOutsideProgram(command.program);
        return;
    }
    if (command.kind == CommandKind::ToolWindow) {
        const auto tool = m_tools.find(command.tool);
        if (tool == m_tools.end())
            return;
        showTransitionPicture(command.picture);
        tool->second(command);
        return;
    }
    const auto opener = m_openers.find(command.kind);
    if (opener != m_openers.end())
        opener->second(command);
}

bool Dispatch::refusedWhileDatabaseOpen() {
    if (!m_context.settings->databaseWindowOpen())
        return false;
    m_context.services.messages->showMessage(QStringLiteral("Databáze je již aktivní !"));
    return true;
}

void Dispatch::showTransitionPicture(const QString& picture) {
    if (picture.isEmpty() || !m_transitionPicture)
        return;
    if (m_context.settings->section().readBool(QStringLiteral("Scr")))
        m_transitionPicture(picture);
}

int Dispatch::showModal(QDialog& window) {
    if (m_beforeShow)
        m_beforeShow(window);
    return window.exec();
}

bool Dispatch::startOutsideProgram(const QString& program) {
    ProgramStarter* starter = m_context.services.programs;
    return starter && startProgram(*starter, *m_context.services.messages, program);
}

void Dispatch::showStatus(const QString& text) {
    if (m_context.mainStatusText)
        m_context.mainStatusText(text);
}

} // namespace zlatkor

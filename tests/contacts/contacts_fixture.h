// Contacts test fixtures: filled contacts tables in a temporary program folder, the context
// the windows are handed, and a dispatcher that shows windows through a hook.
#pragma once

#include "command/dispatcher.h"
#include "command/window_context.h"
#include "settings/program_settings.h"
#include "tests/support/fake_services.h"
#include "tests/support/temp_program_folder.h"

#include <QDialog>
#include <QStringList>
#include <QVector>

#include <functional>
#include <map>

namespace zlatkor::test {

// Replaces the rows of a contacts table: `fields` names the columns of every row.
void fillContactTable(const QString& fileName, const QStringList& fields,
                      const QVector<QStringList>& rows);
// One field of every row of a contacts table, in stored order.
QStringList contactColumn(const QString& fileName, const QString& field);

// Types `text` into `widget` key by key, Czech letters included.
void typeText(QWidget* widget, const QString& text);

// Serves commands like the program's dispatch and shows windows through `beforeShow`.
class RecordingDispatcher : public Dispatcher {
public:
    void registerOpener(CommandKind kind, Opener opener) override { m_openers[kind] = opener; }
    void registerTool(ToolWindowKind tool, Opener opener) override { m_tools[tool] = opener; }
    void registerProgram(const QString& program, Opener opener) override {
        m_programs[program.toLower()] = opener;
    }
    void run(const Command& command) override;
    bool refusedWhileDatabaseOpen() override { return false; }
    void showTransitionPicture(const QString& picture) override { pictures << picture; }
    int showModal(QDialog& window) override;
    bool startOutsideProgram(const QString& program) override;

    ProgramStarter* programs = nullptr;
    MessageService* messages = nullptr;
    // Sees every window before it shows; it must close it (a queued call) or the test hangs.
    std::function<void(QDialog&)> beforeShow;
    QStringList shown; // class names of the windows shown, in order
    QStringList pictures;

private:
    const Opener* openerOf(const Command& command) const;

    std::map<CommandKind, Opener> m_openers;
    std::map<ToolWindowKind, Opener> m_tools;
    std::map<QString, Opener> m_programs;
};

// A program folder from the template with its own fakes and the context built on them.
struct ContactsFixture {
    ContactsFixture();

    TempProgramFolder folder;
    FakeServices fakes;
    ProgramSettings settings;
    RecordingDispatcher dispatcher;
    WindowContext context;
};

// The phone list, the address book and the area codes with the names the tests search.
void fillPhoneList();
void fillAddresses();
void fillAreaCodes();

} // namespace zlatkor::test

// DialogFixture: a program folder, the main window and the settings dialog on it, with colour and
// file dialogs answered by the test.
#pragma once

#include "command/app_state.h"
#include "settings/ini_entry.h"
#include "settings/program_settings.h"
#include "settings_dialog/settings_dialog.h"
#include "tests/support/fake_services.h"
#include "tests/support/temp_program_folder.h"

#include <QColor>
#include <QStringList>

#include <memory>

namespace zlatkor {
class SettingsLink;
class THlavni_Formular;
} // namespace zlatkor

namespace zlatkor::test {

class DialogFixture {
public:
    DialogFixture();
    ~DialogFixture();

    // The main window (shown, 1024×700) and the dialog, activated once.
    void start();
    // Ends the run (the main window writes its button positions) and starts again.
    void restart();

    IniEntry ini() const { return settings.section(); }
    QByteArray settingsBytes() const;
    THlavni_Formular& main() const { return *m_main; }
    TForm11& dialog() const { return *m_dialog; }

    TempProgramFolder folder;
    FakeServices fakes;
    ProgramSettings settings{folder.path()};
    AppState state;

    // What the colour and file dialogs answer: an invalid colour and an empty path cancel.
    QColor colorAnswer;
    QString openAnswer;
    QString saveAnswer;
    // What they were asked.
    QList<QColor> colorsAsked;
    QList<FileRequest> filesAsked;
    // A chooser that moves the working folder, as a real file dialog may.
    QString chooserChangesFolderTo;
    int previousYearNamings = 0;

private:
    void stop();

    std::unique_ptr<THlavni_Formular> m_main;
    std::unique_ptr<SettingsLink> m_link;
    std::unique_ptr<TForm11> m_dialog;
};

// Writes "Key=value;Key=value" into section `Nastaveni` of the file.
void writeKeys(const QString& file, const QString& pairs);
QByteArray fileBytes(const QString& file);

} // namespace zlatkor::test

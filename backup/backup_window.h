// TFrmZaloha: the backup window, copying all data into a folder the user chooses.
#pragma once

#include "backup/folder_picker.h"
#include "backup/module/backup_parts.h"
#include "backup/step_labels.h"

#include <QDialog>

#include <array>

class QPushButton;

namespace zlatkor {

class MessageService;
class ProgramSettings;

class TFrmZaloha : public QDialog {
    Q_OBJECT
public:
    // The status labels, top to bottom.
    enum Step { DiskCheck, CopyPhase, DataStep, ContactsStep, SettingsStep, EndStep, StepCount };

    TFrmZaloha(const ProgramSettings& settings, MessageService& messages, FolderPicker pick,
               QWidget* parent = nullptr);

    void AHMButton1Click(); // "Vytvoř zálohu": choose the folder, then back up into it
    void AHMButton2Click(); // "Zavřít"
    void Image1Click();     // the warning

    // The choice of the non-empty-folder dialog.
    void Pokracuj();
    void VymazTrue();
    void VymazFalse();

    // The backup into a chosen folder: the check with its choice, then the copy phase.
    void backUpTo(const QString& folder);

    QLabel* stepLabel(Step step) const { return m_steps.at(step); }
    QLabel* resultLabel() const { return m_result; }
    QPushButton* backupButton() const { return m_backup; }
    QPushButton* closeButton() const { return m_close; }
    void showStep(Step step, StepState state);

    static QString warningText();

private:
    enum class Choice { None, Continue, Erase };

    bool checkFolder(const QString& folder); // false: the backup stops here
    void eraseOldBackup(const QString& folder);
    void copyPart(Step step, BackupPart part, const QString& folder, CopyReport& report);
    void showEnd(const CopyReport& report);
    void resetSteps();

    const ProgramSettings& m_settings;
    MessageService& m_messages;
    FolderPicker m_pick;
    Choice m_choice = Choice::None;
    std::array<QLabel*, StepCount> m_steps{};
    QLabel* m_result = nullptr;
    QPushButton* m_backup = nullptr;
    QPushButton* m_close = nullptr;
};

} // namespace zlatkor

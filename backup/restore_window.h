// TFrmOpenZaloha: the restore window, bringing a backup back from chosen folders.
#pragma once

#include "backup/folder_picker.h"
#include "backup/module/backup_parts.h"
#include "backup/step_labels.h"

#include <QDialog>

#include <array>
#include <functional>
#include <memory>

class QPushButton;

namespace zlatkor {

class Clock;
class MessageService;
class ProgramSettings;
class RestoreSession;

// The tables the program's data modules hold open: closed before files are replaced, and the
// ones the program needs at once opened again at the end.
struct HeldTables {
    std::function<void()> close;
    std::function<void()> reopen;
};

class TFrmOpenZaloha : public QDialog {
    Q_OBJECT
public:
    enum Step { Reading, Target, DataStep, ContactsStep, SettingsStep, Result, StepCount };

    TFrmOpenZaloha(const ProgramSettings& settings, MessageService& messages, const Clock& clock,
                   FolderPicker pick, HeldTables tables, QWidget* parent = nullptr);
    ~TFrmOpenZaloha() override;

    void AHMButton1Click(); // "Otevřít zálohu": one location after another
    void AHMButton2Click(); // "Zavřít"
    void Hlp1Click();       // the help picture
    void InfoTextClick();   // the advice text

    // One location of the running restore; starts the run when none is under way.
    void restoreFrom(const QString& folder);

    QLabel* stepLabel(Step step) const { return m_steps.at(step); }
    QLabel* keptLabel() const { return m_kept; }
    QPushButton* restoreButton() const { return m_restore; }
    QString keptFolder() const;

    static QString helpText();
    static QString adviceText();

private:
    bool restoreLocation(); // false when the user chose no further location
    void showStep(Step step, StepState state);
    void copyPart(Step step, BackupPart part, const QString& folder, CopyReport& report);
    void showEnd(const CopyReport& report);
    void resetSteps();

    const ProgramSettings& m_settings;
    MessageService& m_messages;
    const Clock& m_clock;
    FolderPicker m_pick;
    HeldTables m_tables;
    std::unique_ptr<RestoreSession> m_session;
    std::array<QLabel*, StepCount> m_steps{};
    QLabel* m_kept = nullptr;
    QPushButton* m_restore = nullptr;
    QPushButton* m_close = nullptr;
};

} // namespace zlatkor

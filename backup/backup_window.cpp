#include "backup/backup_window.h"

#include "backup/module/backup_files.h"
#include "backup/module/backup_location.h"
#include "backup/not_empty_dialog.h"
#include "platform/message_service.h"
#include "settings/program_settings.h"
#include "widgets/busy_cursor.h"
#include "widgets/caption_settings.h"

#include <QCoreApplication>
#include <QPushButton>

#include <algorithm>

namespace zlatkor {

namespace {

const QString StepHint = QStringLiteral("Stav zálohování");
const QString CheckCaption = QStringLiteral("Kontrola složky zálohy");

// The labels repaint between the steps; clicks wait until the backup is over.
void letLabelsPaint() {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

QString TFrmZaloha::warningText() {
    return QStringLiteral(
        "UPOZORNĚNÍ: Záloha dat nemusí být vždy 100%. Na výměnném disku může nastat chyba "
        "integrity dat, a bez software na opravu disků budete berzadní. Proto doporučujeme "
        "vytvořit zálohu na více discích.");
}

TFrmZaloha::TFrmZaloha(const ProgramSettings& settings, MessageService& messages, FolderPicker pick,
                       QWidget* parent)
    : QDialog(parent), m_settings(settings), m_messages(messages), m_pick(std::move(pick)) {
    setObjectName(QStringLiteral("FrmZaloha"));
    setWindowTitle(QStringLiteral("Zálohování dat ze všech databází"));
    const StepWindowParts parts = buildStepWindow(
        *this, {QStringLiteral("Záloha dat do zvolené složky"),
                QStringLiteral("Vytvoření zálohy databáze"),
                {CheckCaption, QStringLiteral("Kopírování souborů..."),
                 QStringLiteral("kopírování databáze finančních událostí"),
                 QStringLiteral("kopírování přídavné databáze "),
                 QStringLiteral("kopírování nastavení"), QStringLiteral("Záloha je ukončena")},
                StepHint,
                DataStep,
                SettingsStep,
                QStringLiteral("&Vytvoř zálohu"),
                QStringLiteral("Vytvořit zálohu do zvolené složky"),
                QStringLiteral("Zavřít okno zálohy")});
    std::copy(parts.steps.begin(), parts.steps.end(), m_steps.begin());
    m_steps[EndStep]->setVisible(false);
    m_steps[DiskCheck]->setMinimumWidth(PathWidth + 110);
    m_result = parts.note;
    m_backup = parts.action;
    m_close = parts.close;

    connect(m_backup, &QPushButton::clicked, this, &TFrmZaloha::AHMButton1Click);
    connect(m_close, &QPushButton::clicked, this, &TFrmZaloha::AHMButton2Click);
    connect(parts.picture, &ClickableLabel::clicked, this, &TFrmZaloha::Image1Click);
    applyCaptionSettings(this, settings);
}

void TFrmZaloha::showStep(Step step, StepState state) {
    // The disk check is bold while under way, the copy steps are not.
    showStepState(*m_steps.at(step), state, step == DiskCheck);
    if (step == EndStep)
        m_steps[EndStep]->setVisible(state != StepState::Waiting);
}

void TFrmZaloha::AHMButton1Click() {
    const QString folder =
        chooseBackupFolder(m_pick, m_settings, this, QStringLiteral("Vyberte složku pro zálohu"));
    if (!folder.isEmpty())
        backUpTo(folder);
}

void TFrmZaloha::AHMButton2Click() {
    close();
}

void TFrmZaloha::Image1Click() {
    m_messages.showMessage(warningText(), MessageKind::Warning);
}

void TFrmZaloha::Pokracuj() {
    m_choice = Choice::Continue;
}
void TFrmZaloha::VymazTrue() {
    m_choice = Choice::Erase;
}
void TFrmZaloha::VymazFalse() {
    m_choice = Choice::None;
}

void TFrmZaloha::resetSteps() {
    for (int step = 0; step < StepCount; ++step)
        showStep(Step(step), StepState::Waiting);
    m_result->clear();
}

void TFrmZaloha::backUpTo(const QString& folder) {
    resetSteps();
    m_choice = Choice::None;
    const QString program = m_settings.programFolder();
    const QString refusal = refusalOfLocation(folder, program);
    if (!refusal.isEmpty()) {
        m_messages.showMessage(refusal, MessageKind::Warning);
        return;
    }
    m_steps[DiskCheck]->setText(QStringLiteral("Kontrola složky ") +
                                shortPath(*m_steps[DiskCheck], folder));
    showStep(DiskCheck, StepState::Running);
    letLabelsPaint();
    if (!checkFolder(folder))
        return; // the check stays highlighted: nothing was written
    showStep(DiskCheck, StepState::Done);

    BusyCursor busy;
    busy.set(true);
    CopyReport report;
    showStep(CopyPhase, StepState::Running);
    copyPart(DataStep, BackupPart::Data, folder, report);
    copyPart(ContactsStep, BackupPart::Contacts, folder, report);
    copyPart(SettingsStep, BackupPart::Settings, folder, report);
    showStep(CopyPhase, StepState::Done);
    busy.set(false);
    showEnd(report);
}

bool TFrmZaloha::checkFolder(const QString& folder) {
    if (!hasAnyFile(folder))
        return true;
    TFrmNeniVolno dialog(*this, m_settings, folder, this);
    dialog.exec();
    if (m_choice == Choice::Erase)
        eraseOldBackup(folder);
    return m_choice != Choice::None;
}

void TFrmZaloha::eraseOldBackup(const QString& folder) {
    if (!holdsBackup(folder))
        return;
    const QString question =
        QStringLiteral("Vymazat předchozí zálohu ve složce %1 ?\nSmažou se jen složky Data a "
                       "RiVa Data a soubory *.ini, jiné soubory složky zůstanou.")
            .arg(folder);
    if (!m_messages.PolozDotaz(QStringLiteral("Vymazat zálohu"), question, 1))
        return;
    if (!eraseBackup(folder))
        m_messages.showMessage(
            QStringLiteral("Předchozí zálohu se nepodařilo celou vymazat; záloha pokračuje."),
            MessageKind::Warning);
}

void TFrmZaloha::copyPart(Step step, BackupPart part, const QString& folder, CopyReport& report) {
    showStep(step, StepState::Running);
    letLabelsPaint();
    backUpPart(m_settings.programFolder(), folder, part, report);
    showStep(step, StepState::Done);
}

void TFrmZaloha::showEnd(const CopyReport& report) {
    m_steps[EndStep]->setVisible(true);
    showFinalText(*m_steps[EndStep]);
    QString result = QStringLiteral("Zapsáno a ověřeno souborů: %1.").arg(report.verified);
    if (!report.failures.isEmpty())
        result += QStringLiteral(" Nezdařilo se: %1.").arg(report.failures.size());
    m_result->setText(result);
    growToFit(*this);
    if (!report.failures.isEmpty())
        m_messages.showMessage(QStringLiteral("Tyto soubory se nepodařilo zálohovat:\n") +
                                   report.failures.join(QLatin1Char('\n')),
                               MessageKind::Warning);
}

} // namespace zlatkor

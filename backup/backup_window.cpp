#include "backup/backup_window.h"

#include "backup/module/backup_files.h"
#include "backup/module/backup_location.h"
#include "backup/not_empty_dialog.h"
#include "platform/message_service.h"
#include "settings/program_settings.h"
#include "widgets/busy_cursor.h"
#include "widgets/caption_settings.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace zlatkor {

namespace {

const QString StepHint = QStringLiteral("Stav zálohování");
const QString CheckCaption = QStringLiteral("Kontrola složky zálohy");
constexpr int PathWidth = 330;

QString shortPath(const QLabel& label, const QString& path) {
    return label.fontMetrics().elidedText(path, Qt::ElideMiddle, PathWidth);
}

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

TFrmZaloha::TFrmZaloha(const ProgramSettings& settings, MessageService& messages,
                       FolderPicker pick, QWidget* parent)
    : QDialog(parent), m_settings(settings), m_messages(messages), m_pick(std::move(pick)) {
    setObjectName(QStringLiteral("FrmZaloha"));
    setWindowTitle(QStringLiteral("Zálohování dat ze všech databází"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(18, 14, 18, 14);
    column->setSpacing(10);
    auto* heading = new QLabel(QStringLiteral("Záloha dat do zvolené složky"), this);
    heading->setToolTip(QStringLiteral("Vytvoření zálohy databáze"));
    QFont big = heading->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 1.4);
    heading->setFont(big);
    column->addWidget(heading);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(6);
    const QString captions[StepCount] = {CheckCaption,
                                         QStringLiteral("Kopírování souborů..."),
                                         QStringLiteral("kopírování databáze finančních událostí"),
                                         QStringLiteral("kopírování přídavné databáze "),
                                         QStringLiteral("kopírování nastavení"),
                                         QStringLiteral("Záloha je ukončena")};
    for (int step = 0; step < StepCount; ++step) {
        m_steps[step] = newStepLabel(captions[step], StepHint, this);
        // The copy steps sit indented under "Kopírování souborů...".
        const bool copyStep = step >= DataStep && step <= SettingsStep;
        m_steps[step]->setContentsMargins(copyStep ? 18 : 0, 0, 0, 0);
        grid->addWidget(m_steps[step], step, 0);
    }
    m_steps[EndStep]->setVisible(false);
    m_steps[DiskCheck]->setMinimumWidth(PathWidth + 110);
    ClickableLabel* warning = newWarningPicture(this);
    grid->addWidget(warning, 0, 1, 3, 1, Qt::AlignTop | Qt::AlignRight);
    column->addLayout(grid);

    m_result = new QLabel(this);
    m_result->setWordWrap(true);
    m_result->setToolTip(StepHint);
    column->addWidget(m_result);
    column->addStretch(1);

    m_backup = new QPushButton(QStringLiteral("&Vytvoř zálohu"), this);
    m_backup->setToolTip(QStringLiteral("Vytvořit zálohu do zvolené složky"));
    m_close = new QPushButton(QStringLiteral("&Zavřít"), this);
    m_close->setToolTip(QStringLiteral("Zavřít okno zálohy"));
    m_backup->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_backup);
    buttons->addWidget(m_close);
    column->addLayout(buttons);
    setTabOrder(m_backup, m_close);

    connect(m_backup, &QPushButton::clicked, this, &TFrmZaloha::AHMButton1Click);
    connect(m_close, &QPushButton::clicked, this, &TFrmZaloha::AHMButton2Click);
    connect(warning, &ClickableLabel::clicked, this, &TFrmZaloha::Image1Click);
    applyCaptionSettings(this, settings);
    m_backup->setFocus();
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

void TFrmZaloha::copyPart(Step step, BackupPart part, const QString& folder,
                          CopyReport& report) {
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
    if (!report.failures.isEmpty())
        m_messages.showMessage(QStringLiteral("Tyto soubory se nepodařilo zálohovat:\n") +
                                   report.failures.join(QLatin1Char('\n')),
                               MessageKind::Warning);
}

} // namespace zlatkor

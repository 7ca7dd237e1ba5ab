#include "backup/restore_window.h"

#include "backup/module/backup_files.h"
#include "backup/module/backup_location.h"
#include "backup/module/restore_session.h"
#include "platform/clock.h"
#include "platform/message_service.h"
#include "settings/program_settings.h"
#include "widgets/busy_cursor.h"
#include "widgets/caption_settings.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace zlatkor {

namespace {

const QString StepHint = QStringLiteral("Stav otevírání zálohy");
const QString ReadingCaption = QStringLiteral("Načítám soubory ze složky ");
const QString TargetCaption = QStringLiteral("Cílový adresář: ");
const QString DoneCaption = QStringLiteral("Hotovo. Zavřete program a znovu ho spusťte");

} // namespace

QString TFrmOpenZaloha::helpText() {
    return QStringLiteral(
        "Přepíše stávající soubory ve složkách \\Data\\ a \\RiVa Data\\ a soubor Zlatkor.ini, "
        "tím se obnoví uložená konfigurace a data. Aby se otevřená záloha projevila, je třeba "
        "program zavřít a znovu ho spustit.");
}

QString TFrmOpenZaloha::adviceText() {
    return QStringLiteral(
        "Doporučujeme aby jste otevírali zálohu hned po spuštění tohoto programu, vyhnete se tak "
        "možnému problému, že by nešlo soubory přepsat prorože by byli používány.");
}

TFrmOpenZaloha::TFrmOpenZaloha(const ProgramSettings& settings, MessageService& messages,
                               const Clock& clock, FolderPicker pick, HeldTables tables,
                               QWidget* parent)
    : QDialog(parent), m_settings(settings), m_messages(messages), m_clock(clock),
      m_pick(std::move(pick)), m_tables(std::move(tables)) {
    setObjectName(QStringLiteral("FrmOpenZaloha"));
    setWindowTitle(QStringLiteral("Otevření zálohy"));
    const StepWindowParts parts = buildStepWindow(
        *this, {QStringLiteral("Otevření zálohy ze složky"),
                QStringLiteral("Otevření zálohy"),
                {ReadingCaption.trimmed(), TargetCaption, QStringLiteral("Kopírování databáze"),
                 QStringLiteral("Kopírování přídavné databáze"),
                 QStringLiteral("Kopírování nastavení"), QStringLiteral("Hotovo")},
                StepHint,
                DataStep,
                SettingsStep,
                QStringLiteral("&Otevřít zálohu"),
                QStringLiteral("Otevřít zálohu ze zvolené složky"),
                QStringLiteral("Zavřít toto okno")});
    std::copy(parts.steps.begin(), parts.steps.end(), m_steps.begin());
    m_steps[Reading]->setMinimumWidth(PathWidth + 180);
    m_steps[Result]->setVisible(false);
    m_kept = parts.note;
    m_kept->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_restore = parts.action;
    m_close = parts.close;

    auto* advice = new ClickableLabel(
        QStringLiteral("Doporučujeme otevření zálohy spouštět hned po spuštění ptogramu."), this);
    advice->setToolTip(QStringLiteral("KLIKNĚTE"));
    advice->setCursor(Qt::PointingHandCursor);
    advice->setWordWrap(true);
    QPalette blue = advice->palette();
    blue.setColor(QPalette::WindowText, Qt::darkBlue);
    advice->setPalette(blue);
    parts.column->insertWidget(parts.column->indexOf(m_kept) + 1, advice);

    connect(m_restore, &QPushButton::clicked, this, &TFrmOpenZaloha::AHMButton1Click);
    connect(m_close, &QPushButton::clicked, this, &TFrmOpenZaloha::AHMButton2Click);
    connect(parts.picture, &ClickableLabel::clicked, this, &TFrmOpenZaloha::Hlp1Click);
    connect(advice, &ClickableLabel::clicked, this, &TFrmOpenZaloha::InfoTextClick);
    applyCaptionSettings(this, settings);
}

TFrmOpenZaloha::~TFrmOpenZaloha() = default;

QString TFrmOpenZaloha::keptFolder() const {
    return m_session ? m_session->keptFolder() : QString();
}

void TFrmOpenZaloha::AHMButton1Click() {
    m_session = std::make_unique<RestoreSession>(m_settings.programFolder(), m_clock.now());
    if (m_tables.close)
        m_tables.close();
    while (restoreLocation()) {
        const bool another = m_messages.PolozDotaz(
            QStringLiteral("Další záloha"),
            QStringLiteral("Existuje další složka se zálohou ? Pokud ano vyberte ji"), 2);
        if (!another)
            break;
        resetSteps();
    }
    if (m_tables.reopen)
        m_tables.reopen();
}

bool TFrmOpenZaloha::restoreLocation() {
    const QString folder =
        chooseBackupFolder(m_pick, m_settings, this, QStringLiteral("Vyberte složku se zálohou"));
    if (folder.isEmpty())
        return false;
    const QString refusal = refusalOfLocation(folder, m_settings.programFolder());
    if (!refusal.isEmpty())
        m_messages.showMessage(refusal, MessageKind::Warning);
    else if (!holdsBackup(folder))
        m_messages.showMessage(
            QStringLiteral("Ve složce %1 není záloha (složky Data, RiVa Data ani soubor *.ini).")
                .arg(folder),
            MessageKind::Warning);
    else
        restoreFrom(folder);
    return true;
}

void TFrmOpenZaloha::AHMButton2Click() {
    close();
}

void TFrmOpenZaloha::Hlp1Click() {
    m_messages.showMessage(helpText());
}

void TFrmOpenZaloha::InfoTextClick() {
    m_messages.showMessage(adviceText());
}

void TFrmOpenZaloha::showStep(Step step, StepState state) {
    showStepState(*m_steps.at(step), state, true);
}

void TFrmOpenZaloha::resetSteps() {
    for (int step = 0; step < StepCount; ++step)
        showStep(Step(step), StepState::Waiting);
    m_steps[Result]->setVisible(false);
    m_kept->clear();
}

void TFrmOpenZaloha::restoreFrom(const QString& folder) {
    if (!m_session)
        m_session = std::make_unique<RestoreSession>(m_settings.programFolder(), m_clock.now());
    BusyCursor busy;
    busy.set(true);
    m_steps[Reading]->setText(ReadingCaption + shortPath(*m_steps[Reading], folder));
    showStep(Reading, StepState::Running);
    m_steps[Target]->setText(TargetCaption +
                             shortPath(*m_steps[Target], m_settings.programFolder()));
    CopyReport report;
    copyPart(DataStep, BackupPart::Data, folder, report);
    copyPart(ContactsStep, BackupPart::Contacts, folder, report);
    copyPart(SettingsStep, BackupPart::Settings, folder, report);
    showStep(Reading, StepState::Done);
    busy.set(false);
    showEnd(report);
}

void TFrmOpenZaloha::copyPart(Step step, BackupPart part, const QString& folder,
                              CopyReport& report) {
    showStep(step, StepState::Running);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    m_session->restorePart(folder, part, report);
    showStep(step, StepState::Done);
}

void TFrmOpenZaloha::showEnd(const CopyReport& report) {
    m_steps[Result]->setText(DoneCaption);
    m_steps[Result]->setVisible(true);
    showFinalText(*m_steps[Result]);
    QString kept = QStringLiteral("Obnoveno a ověřeno souborů: %1.").arg(report.verified);
    if (!m_session->keptFolder().isEmpty())
        kept += QStringLiteral(" Nahrazené soubory jsou uschovány ve složce %1")
                    .arg(m_session->keptFolder());
    m_kept->setText(kept);
    growToFit(*this);
    if (!report.failures.isEmpty())
        m_messages.showMessage(QStringLiteral("Tyto soubory nebyly obnoveny:\n") +
                                   report.failures.join(QLatin1Char('\n')),
                               MessageKind::Warning);
}

} // namespace zlatkor

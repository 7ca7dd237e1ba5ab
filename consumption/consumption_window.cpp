#include "consumption/consumption_window.h"

#include "command/command.h"
#include "consumption/meter_grid.h"
#include "consumption/module/meter_table.h"
#include "consumption/module/outside_programs.h"
#include "platform/error_report.h"
#include "platform/message_service.h"
#include "platform/program_starter.h"
#include "settings/program_settings.h"
#include "storage/data_folders.h"
#include "widgets/background_widget.h"
#include "widgets/caption_settings.h"
#include "widgets/window_background.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace zlatkor::consumption {

QString ConsumptionWindow::oldFormatMessage() {
    return QStringLiteral("Pravděpodobně starý formát tabulky. Spustí se program pro vřevod dat.");
}

ConsumptionWindow::ConsumptionWindow(WindowSpec spec, const WindowContext& context, Year year,
                                     QWidget* parent)
    : QDialog(parent), m_spec(std::move(spec)), m_context(context), m_year(year) {
    Q_ASSERT(m_context.settings && m_context.services.messages);
    setObjectName(m_spec.className);
    setWindowTitle(isReadOnly() ? m_spec.caption + previousYearSuffix() : m_spec.caption);
    buildContents();
    applyCaptionSettings();
    openTables();
    restorePlacement(); // the columns are as wide as what the tables hold by now
}

ConsumptionWindow::~ConsumptionWindow() = default;

void ConsumptionWindow::buildContents() {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    QWidget* content = m_context.background
                           ? static_cast<QWidget*>(new BackgroundWidget(m_context.background, this))
                           : new QWidget(this);
    outer->addWidget(content);

    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(12, 10, 12, 10);
    column->setSpacing(8);
    for (const PanelSpec& panelSpec : std::as_const(m_spec.panels)) {
        if (!m_panels.isEmpty()) {
            auto* line = new QFrame(content);
            line->setFrameShape(QFrame::HLine);
            line->setFrameShadow(QFrame::Sunken);
            line->setToolTip(m_spec.separatorHint);
            column->addWidget(line);
        }
        auto* panel = new MeterPanel(panelSpec, *m_context.services.messages, content);
        panel->setReadOnly(isReadOnly());
        m_panels << panel;
        column->addWidget(panel, 1);
    }

    m_ok = new QPushButton(QStringLiteral("OK"), content);
    m_ok->setToolTip(QStringLiteral("Uložit změny a zavřít okno"));
    m_ok->setAutoDefault(false); // Enter in a grid must not close the window
    m_ok->setMinimumWidth(90);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_ok);
    column->addLayout(buttons);
}

void ConsumptionWindow::applyCaptionSettings() {
    zlatkor::applyCaptionSettings(this, *m_context.settings);
}

void ConsumptionWindow::restorePlacement() {
    const QByteArray placement = m_context.settings->windowPlacement(m_spec.className);
    if (placement.isEmpty() || !restoreGeometry(placement))
        resize(sizeHint());
}

MeterPanel* ConsumptionWindow::panel(int index) const {
    return index >= 0 && index < m_panels.size() ? m_panels.at(index) : nullptr;
}

// Current year: a table that cannot be opened is taken for an old format and handed to the
// converter. Last year's tables are only shown; a failure there is told as it is.
void ConsumptionWindow::openTables() {
    const bool converts = !isReadOnly() && !m_spec.converter.isEmpty();
    if (converts)
        reported([this] {
            m_context.settings->registry(registrySection()).writeBool(prevodKey(), false);
        });
    for (MeterPanel* panel : std::as_const(m_panels)) {
        const QString fileName = panel->meter().spec().fileName;
        try {
            panel->meter().open(isReadOnly() ? previousYearTableName(fileName) : fileName);
        } catch (const Error& error) {
            if (converts) {
                startConversion();
                return;
            }
            m_context.services.messages->showMessage(error.message(), MessageKind::Error);
        }
    }
}

void ConsumptionWindow::startConversion() {
    m_context.services.messages->showMessage(oldFormatMessage(), MessageKind::Warning);
    if (m_context.services.programs)
        startProgram(*m_context.services.programs, *m_context.services.messages,
                     converterPath(m_context.settings->programFolder(), m_spec.converter));
    reported(
        [this] { m_context.settings->registry(registrySection()).writeBool(prevodKey(), true); });
}

bool ConsumptionWindow::conversionUnderWay() const {
    return !isReadOnly() && !m_spec.converter.isEmpty() &&
           m_context.settings->registry(registrySection()).readBool(prevodKey());
}

void ConsumptionWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (m_shown)
        return;
    m_shown = true;
    if (conversionUnderWay()) {
        // The user sees the converter instead.
        QTimer::singleShot(0, this, &QDialog::reject);
        return;
    }
    // The first grid has the focus, and its total shows as the window opens.
    MeterPanel* first = panel(0);
    first->grid()->setFocus();
    QTimer::singleShot(0, first, &MeterPanel::ReCalc);
}

void ConsumptionWindow::done(int result) {
    if (!conversionUnderWay()) {
        for (MeterPanel* panel : std::as_const(m_panels))
            reported([panel] { panel->saveOnClose(); });
    }
    m_context.settings->setWindowPlacement(m_spec.className, saveGeometry());
    QDialog::done(result);
}

} // namespace zlatkor::consumption

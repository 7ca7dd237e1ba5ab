/*
 * Builds the widgets around one MeterTable and carries out the actions of their buttons. The table
 * is made first, then the grid that shows it, then the rows above and below, where the
 * specification decides which buttons exist; those not asked for stay null. Each button action
 * does nothing while the table is closed, writes the cell being edited, and then lets MeterTable
 * do the work. An Error thrown by that work ends as a message to the user.
 */
#include "consumption/meter_panel.h"

#include "consumption/meter_grid.h"
#include "consumption/module/meter_table.h"
#include "platform/error.h"
#include "platform/message_service.h"
#include "storage/formatting.h"
#include "widgets/busy_cursor.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace zlatkor::consumption {

namespace {

const QString InsertHint = QStringLiteral("Vloží počáteční stav z minulého měsíce");
const QString TableNameHint = QStringLiteral("Název tabulky");

QLabel* makeLabel(const QString& text, const QString& hint, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setToolTip(hint);
    return label;
}

} // namespace

QString MeterPanel::totalText() {
    return QStringLiteral("Celkem: ");
}

MeterPanel::MeterPanel(const PanelSpec& spec, MessageService& messages, QWidget* parent)
    : QWidget(parent), m_meter(new MeterTable(spec.table, this)), m_messages(messages),
      m_initialTotal(spec.initialTotal) {
    m_grid = new MeterGrid(*m_meter, messages, this);
    m_grid->setToolTip(spec.gridHint);
    m_grid->setVisibleRows(spec.visibleRows);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    column->addLayout(buildTop(spec));
    column->addWidget(m_grid, 1);
    if (QLayout* bottom = buildBottom(spec))
        column->addLayout(bottom);

    // buildBottom() sets m_totalButton, so this test must follow it. Entering the grid then
    // refreshes the total without a click.
    if (m_totalButton)
        connect(m_grid, &MeterGrid::entered, this, &MeterPanel::ReCalc);
}

// The grid goes before the table it shows, which closes as it goes.
MeterPanel::~MeterPanel() {
    // Both are children of the panel and m_meter is the older one. Left to the QWidget destructor,
    // the table could be deleted while the grid still holds a reference to it.
    delete m_grid;
}

QPushButton* MeterPanel::makeButton(const QString& caption, const QString& hint) {
    auto* button = new QPushButton(caption, this);
    button->setToolTip(hint);
    button->setAutoDefault(false); // Enter in the grid must not press it
    return button;
}

// The title with the information beside it, the initial-reading buttons to the right.
QLayout* MeterPanel::buildTop(const PanelSpec& spec) {
    auto* row = new QHBoxLayout;
    m_title = makeLabel(spec.title, TableNameHint, this);
    QFont bold = m_title->font();
    bold.setBold(true);
    m_title->setFont(bold);
    row->addWidget(m_title);
    if (!spec.info.isEmpty())
        row->addWidget(makeLabel(spec.info, TableNameHint, this));
    row->addStretch(1);
    for (int i = 0; i < spec.insertCaptions.size(); ++i) {
        // Names and buttons are paired by position, giving name, button, name, button for two
        // meters. With meterNames empty, the buttons stand alone.
        if (i < spec.meterNames.size()) {
            row->addSpacing(12);
            row->addWidget(new QLabel(spec.meterNames.at(i), this));
        }
        QPushButton* button = makeButton(spec.insertCaptions.at(i), InsertHint);
        // The index is captured by value, since the lambda runs long after the loop has ended. It
        // is the 0-based number of the meter.
        connect(button, &QPushButton::clicked, this, [this, i] { insertInitialReading(i); });
        m_insertButtons << button;
        row->addWidget(button);
    }
    return row;
}

// "Sjednotit sazby" to the left, the total to the right.
QLayout* MeterPanel::buildBottom(const PanelSpec& spec) {
    // A null result tells the constructor to add no bottom row at all.
    if (!spec.unifiesRates && spec.totalCaption.isEmpty())
        return nullptr;
    auto* row = new QHBoxLayout;
    if (spec.unifiesRates) {
        m_unifyButton = makeButton(QStringLiteral("&Sjednotit sazby"), QString());
        connect(m_unifyButton, &QPushButton::clicked, this, &MeterPanel::SjednSazbyClick);
        row->addWidget(m_unifyButton);
    }
    row->addStretch(1);
    if (!spec.totalCaption.isEmpty()) {
        m_totalButton =
            makeButton(spec.totalCaption, QStringLiteral("Spočítá celkovou částku za 1 rok"));
        connect(m_totalButton, &QPushButton::clicked, this, &MeterPanel::ReCalc);
        m_totalLabel = makeLabel(spec.initialTotal, QStringLiteral("Celkem"), this);
        QFont bold = m_totalLabel->font();
        bold.setBold(true);
        m_totalLabel->setFont(bold);
        // Room for a large total, so the buttons do not move as it changes.
        m_totalLabel->setMinimumWidth(
            m_totalLabel->fontMetrics().horizontalAdvance(QStringLiteral("Celkem: 000 000,00 Kč")) +
            8);
        row->addWidget(m_totalButton);
        row->addSpacing(8);
        row->addWidget(m_totalLabel);
    }
    return row;
}

// A negative or too large number gives null rather than an out-of-range access.
QPushButton* MeterPanel::insertButton(int meter) const {
    return meter >= 0 && meter < m_insertButtons.size() ? m_insertButtons.at(meter) : nullptr;
}

void MeterPanel::setReadOnly(bool readOnly) {
    // The table must change first, because followReadOnly() reads the state back from it. The
    // total button is left enabled, as a total can still be asked for.
    m_meter->setReadOnly(readOnly);
    m_grid->followReadOnly();
    for (QPushButton* button : std::as_const(m_insertButtons))
        button->setEnabled(!readOnly);
    if (m_unifyButton)
        m_unifyButton->setEnabled(!readOnly);
}

void MeterPanel::ReCalc() {
    // The label is missing when the panel has no total, so a direct call is harmless there.
    if (!m_totalLabel || !m_meter->table().isOpen())
        return;
    // A reading still in the editor must reach the table before the rows are summed, or the total
    // would miss it.
    m_grid->commitPendingEdit();
    BusyCursor busy;
    busy.set(true);
    m_totalLabel->setText(QStringLiteral("Moment..."));
    // setText() only schedules painting, and the walk through the rows keeps the event loop from
    // running. Without the immediate repaint, "Moment..." would not be seen.
    m_totalLabel->repaint();
    try {
        m_totalLabel->setText(totalText() + formatTotal(m_meter->yearTotal()));
    } catch (const Error& error) {
        // The label goes back to its first text, not to the previous total, which may no longer
        // match the rows. The busy cursor is ended before the message, so that it does not stay
        // while the message is open.
        m_totalLabel->setText(m_initialTotal);
        busy.set(false);
        m_messages.showMessage(error.message(), MessageKind::Error);
    }
}

void MeterPanel::insertInitialReading(int meter) {
    if (!m_meter->table().isOpen())
        return;
    m_grid->commitPendingEdit();
    try {
        m_meter->insertInitialReading(meter);
    } catch (const Error& error) {
        m_messages.showMessage(error.message(), MessageKind::Error);
    }
}

void MeterPanel::SjednSazbyClick() {
    if (!m_meter->table().isOpen())
        return;
    // Writing comes before the question, so the rates are unified from what was typed last. The
    // typed value stays written even if the user answers no.
    m_grid->commitPendingEdit();
    if (!m_messages.PolozDotaz(QStringLiteral("Dotaz"),
                               QStringLiteral("Přejete si nastavit všechny sazby podle měsíce "
                                              "Ledna ?"),
                               3))
        return;
    try {
        m_meter->unifyRates();
    } catch (const Error& error) {
        m_messages.showMessage(error.message(), MessageKind::Error);
    }
}

void MeterPanel::saveOnClose() {
    // The order matters: the open editor first passes its text to the table, and only then can the
    // table save the row. There is no catch here, so an Error would go on to the caller.
    m_grid->commitPendingEdit();
    m_meter->saveOnClose();
}

} // namespace zlatkor::consumption

/*
 * Refills the chart table with a selection of the ledger's rows, optionally followed by one
 * made-up row. Applying reads the controls, computes the rows in memory, replaces the table's
 * contents and then emits refilled(), so a listener finds the new rows in place. Closing by any
 * route through done() empties the same table, clears the registry flag and emits
 * closedAndEmptied(). The chart data module is shared with the code that opened the window, so
 * both work on the same rows.
 */
#include "charts/special_functions_window.h"

#include "charts/amount_validator.h"
#include "charts/module/chart_data_module.h"
#include "platform/clock.h"
#include "platform/error_report.h"
#include "platform/message_service.h"
#include "settings/program_settings.h"
#include "storage/formatting.h"
#include "widgets/gradient_caption.h"
#include "widgets/setting_color.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace zlatkor {

namespace {

const QString PlacementName = QStringLiteral("TFrmSpec");
const QColor DisabledGrey(128, 128, 128);

} // namespace

TFrmSpec::TFrmSpec(ChartDataModule& chartData, const QString& kindCode,
                   const WindowContext& context, QWidget* owner)
    : QDialog(owner, Qt::Tool | Qt::WindowStaysOnTopHint), m_data(chartData), m_kind(kindCode),
      m_context(context) {
    setObjectName(QStringLiteral("FrmSpec"));
    setWindowTitle(QStringLiteral("Speciální funkce grafu"));
    setModal(false);
    // Has to come before setVirtualItemOn(), which uses the amount and date fields created here.
    buildContents();
    applyCaption();
    // An unticked box emits no toggled() at the start, so the disabled look is set by hand.
    setVirtualItemOn(false);
}

TFrmSpec::~TFrmSpec() = default;

QString TFrmSpec::emptyTableMessage() {
    return QStringLiteral("Pravěpodobně je prázdná databáze, operaci nelze provést !");
}

void TFrmSpec::buildContents() {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(10, 8, 10, 10);
    column->setSpacing(6);
    m_vydaje = new QCheckBox(QStringLiteral("Zobrazit pouze &výdaje"), this);
    m_prijmy = new QCheckBox(QStringLiteral("Zobrazit pouze &příjmy"), this);
    m_vp = new QCheckBox(QStringLiteral("Použít v&irtuální položku"), this);
    column->addWidget(m_vydaje);
    column->addWidget(m_prijmy);
    column->addWidget(m_vp);

    auto* item = new QGridLayout;
    item->setContentsMargins(18, 0, 0, 0);
    auto* label = new QLabel(QStringLiteral("Virtuální &položka:"), this);
    m_po = new QLineEdit(this);
    m_po->setObjectName(QStringLiteral("PO"));
    // The edit field is the validator's parent and deletes it.
    m_po->setValidator(new AmountValidator(m_po));
    m_po->setAlignment(Qt::AlignRight);
    m_po->setText(formatCurrency(Money()));
    m_po->setMinimumWidth(
        m_po->fontMetrics().horizontalAdvance(QStringLiteral("-999 999 999,00 Kč")));
    label->setBuddy(m_po);
    m_date = new QDateEdit(this);
    m_date->setObjectName(QStringLiteral("Date"));
    // Must precede the calendarWidget() call below, which returns null while the popup is off.
    m_date->setCalendarPopup(true);
    m_date->setDisplayFormat(QStringLiteral("d.M.yyyy"));
    m_date->setDate(today());
    m_date->calendarWidget()->setWindowTitle(QStringLiteral("Vyberte datum"));
    item->addWidget(label, 0, 0);
    item->addWidget(m_po, 0, 1);
    item->addWidget(m_date, 1, 1);
    column->addLayout(item);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    m_apply = new QPushButton(QStringLiteral("Použít"), this);
    // Enter in the window therefore applies the settings.
    m_apply->setDefault(true);
    m_ok = new QPushButton(QStringLiteral("OK "), this);
    buttons->addWidget(m_apply);
    buttons->addWidget(m_ok);
    column->addLayout(buttons);

    // The two boxes exclude each other, but both may be off. Unticking the other one emits
    // toggled(false), which its handler ignores, so the pair cannot loop.
    connect(m_vydaje, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            m_prijmy->setChecked(false);
    });
    connect(m_prijmy, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            m_vydaje->setChecked(false);
    });
    connect(m_vp, &QCheckBox::toggled, this, &TFrmSpec::setVirtualItemOn);
    connect(m_po, &QLineEdit::editingFinished, this, [this] {
        const ParseResult<Money> amount = parseAmount(m_po->text());
        // Text that does not parse stays as typed, and Pouzit() reports it when the item is used.
        if (amount.isValid())
            m_po->setText(formatCurrency(amount.value()));
    });
    connect(m_apply, &QPushButton::clicked, this, &TFrmSpec::Pouzit);
    // OK applies nothing: it goes through reject() to done(), just like Escape, and so empties the
    // chart table.
    connect(m_ok, &QPushButton::clicked, this, &QDialog::reject);
}

void TFrmSpec::applyCaption() {
    const IniEntry settings = m_context.settings->section();
    GradientCaption* caption = GradientCaption::attachTo(this);
    caption->setCaptionOn(settings.readBool(QStringLiteral("GradientCaption1")));
    caption->setStartColor(colorFromSetting(settings.readInteger(QStringLiteral("GradientColor")),
                                            caption->startColor()));
}

QDate TFrmSpec::today() const {
    const Clock* clock = m_context.services.clock;
    // Without a clock service the system date is used.
    return clock ? clock->today() : QDate::currentDate();
}

void TFrmSpec::setVirtualItemOn(bool on) {
    m_po->setEnabled(on);
    m_date->setEnabled(on);
    QPalette palette = m_po->palette();
    palette.setColor(QPalette::Base, on ? QColor(Qt::white) : DisabledGrey);
    m_po->setPalette(palette);
}

// Returns true only after the table has been refilled. The checks come before replace(), so an
// empty ledger or a bad amount leaves the present chart rows as they are.
bool TFrmSpec::Pouzit() {
    if (m_data.sourceCount() == 0) {
        m_context.services.messages->showMessage(emptyTableMessage());
        return false;
    }
    // The filter may leave nothing: with incomes ticked and a ledger of expenses only, replace()
    // gets no rows and the chart becomes empty, without the message above.
    ChartPoints points =
        specialFill(chooseSpecialFill(m_prijmy->isChecked(), m_vydaje->isChecked(), m_kind),
                    m_data.sourcePoints());
    if (m_vp->isChecked()) {
        const ParseResult<Money> amount = parseAmount(m_po->text());
        if (!amount.isValid()) {
            m_context.services.messages->showMessage(amount.error(), MessageKind::Warning);
            m_po->setFocus();
            return false;
        }
        // Joins after the fill is computed, so the filters do not apply to it: with expenses
        // ticked, rows 500 and -200 and an item of 100 give -200 and 100.
        points << virtualItem(amount.value(), m_date->date());
    }
    try {
        // On failure refilled() is not emitted, so listeners are not told of rows that were not
        // written.
        m_data.replace(points);
    } catch (const Error& error) {
        reportError(error);
        return false;
    }
    emit refilled();
    return true;
}

void TFrmSpec::done(int result) {
    // The geometry is saved before QDialog::done() hides the window; a window that is not visible
    // keeps the placement stored earlier.
    if (isVisible())
        m_context.settings->setWindowPlacement(PlacementName, saveGeometry());
    // With the flag off, the chart window builds its chart again on its next activation, which the
    // emptied table needs.
    reported([this] {
        m_context.settings->registry(QStringLiteral("RunFrm"))
            .writeBool(QStringLiteral("FrmGraf"), false);
    });
    reported([this] { m_data.clear(); });
    QDialog::done(result);
    // Sent last, when the window is hidden and the emptying has been attempted.
    emit closedAndEmptied();
}

void TFrmSpec::showEvent(QShowEvent* event) {
    const QByteArray placement = m_context.settings->windowPlacement(PlacementName);
    // With no stored placement the default position and size remain.
    if (!placement.isEmpty())
        restoreGeometry(placement);
    QDialog::showEvent(event);
}

void TFrmSpec::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    connect(menu.addAction(QStringLiteral("Zobraz")), &QAction::triggered, this, &TFrmSpec::Pouzit);
    connect(menu.addAction(QStringLiteral("Zavřít")), &QAction::triggered, this, &QDialog::reject);
    // exec() waits until the menu closes, so the menu can live on the stack; its two actions lead
    // to the same slots as the buttons.
    menu.exec(event->globalPos());
}

} // namespace zlatkor

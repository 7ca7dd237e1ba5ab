/*
 * Runs the regular-payments dialog: a group choice, the payment grid, a row of flags and the list
 * of expired payments, all over one module. Table signals refresh the flags when the row or its
 * values change, and flag edits go back through the module into the pending row. Whatever would
 * leave the row, such as changing the list, deleting or closing, passes through storeRow first and
 * stops if the row is refused. The expired list is read separately and renewed on activation,
 * after a post, on the check button and after a deletion.
 */
#include "payments/payments_window.h"

#include "payments/module/expiry_scan.h"
#include "payments/module/payment_flags.h"
#include "payments/module/payment_lists.h"
#include "payments/payment_grid.h"
#include "platform/clock.h"
#include "platform/error.h"
#include "platform/error_report.h"
#include "platform/message_service.h"
#include "settings/program_settings.h"
#include "storage/payment_fields.h"
#include "widgets/background_widget.h"
#include "widgets/caption_settings.h"
#include "widgets/window_background.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace zlatkor {

namespace {

// Shown when the label above the flags is clicked; FlagHint is the short form for the flag table's
// tool tip.
const QString FlagHelp = QStringLiteral(
    "Text \"Dat. 1\" určuje položku např. \"Leden\", hodnota \"Ano\" určuje zda byla položka "
    "vložena do databáze. Text \"Ano\" a \"Ne\" můžete libovolně měnit.");
const QString FlagHint = QStringLiteral("Hodnota \"Ano\" určuje že položka byla přídána do "
                                        "skupiny databáze, opakem je hodnota \"Ne\"");

void setHint(QWidget* widget, const QString& hint) {
    widget->setToolTip(hint);
    widget->setStatusTip(hint);
}

// The scale multiplies the default point size: at 1.25 a 10-point font becomes 12.5.
QLabel* boldLabel(const QString& text, QWidget* parent, qreal scale = 1.0) {
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * scale);
    label->setFont(font);
    return label;
}

// A one-line-per-row table with fixed rows, sized to its font.
void setRowHeights(QTableWidget* table) {
    // The default section size also applies to rows added later, so a table that is still empty
    // can be set up here.
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 8);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
}

} // namespace

TForm17::TForm17(const WindowContext& context, const QString& group1, const QString& group2,
                 QWidget* parent)
    : QDialog(parent), m_context(context), m_group1(group1), m_group2(group2) {
    // Both are dereferenced later without a check. The background and the clock may be null and
    // are tested where they are used.
    Q_ASSERT(m_context.settings && m_context.services.messages);
    // The name is also the key under which the window's placement is loaded and saved, so it has
    // to be set before either happens.
    setObjectName(QStringLiteral("Form17"));
    setWindowTitle(QStringLiteral("Pravidelné platby"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setSizeGripEnabled(true);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    QWidget* content = m_context.background
                           ? static_cast<QWidget*>(new BackgroundWidget(m_context.background, this))
                           : new QWidget(this);
    outer->addWidget(content);
    buildContents(content);
    applyCaptionSettings(this, *m_context.settings);
    resize(780, 600);
    // restoreGeometry changes nothing when it cannot read the data, which leaves 780 by 600 as the
    // fallback size.
    restoreGeometry(m_context.settings->windowPlacement(objectName()));

    // Comes after buildContents, because openList fills the flag cells. List 1 matches the first
    // entry, which the combo box selects by itself when it is filled.
    openList(1);
    m_grid->setFocus();
}

TForm17::~TForm17() {
    // Saved under the same object name the constructor reads; the widget part still exists while
    // this body runs, so its geometry can be asked for.
    reported([this] { m_context.settings->setWindowPlacement(objectName(), saveGeometry()); });
}

void TForm17::buildContents(QWidget* content) {
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(14, 10, 14, 12);
    column->setSpacing(8);

    QLabel* heading = boldLabel(QStringLiteral("Nastavení - Pravidelné platby"), content, 1.25);
    setHint(heading, QStringLiteral("Pravidelné platby"));
    column->addWidget(heading);

    auto* groupRow = new QHBoxLayout;
    auto* groupLabel = new QLabel(QStringLiteral("&Jméno skupiny databáze:"), content);
    m_groups = new QComboBox(content);
    m_groups->addItems(paymentListChoices(m_group1, m_group2));
    m_groups->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_groups->setMinimumContentsLength(24);
    setHint(m_groups, QStringLiteral("Vyberte skupinu databáze"));
    groupLabel->setBuddy(m_groups);
    groupRow->addWidget(groupLabel);
    groupRow->addWidget(m_groups);
    groupRow->addStretch(1);
    column->addLayout(groupRow);

    m_grid = new PaymentGrid(m_module, *m_context.services.messages, today(), content);
    setHint(m_grid, QStringLiteral("Údaje"));
    column->addWidget(m_grid, 3);

    column->addWidget(buildFlagRow(content));
    column->addWidget(buildExpiredList(content), 2);

    m_check = new QPushButton(QStringLiteral("&Zkontroluj"), content);
    setHint(m_check, QStringLiteral("Zkontroluje a uloží změny v databází, aniž byste museli "
                                    "pohybovat kurzorem databáze."));
    m_delete = new QPushButton(QStringLiteral("&Smazat položku"), content);
    setHint(m_delete, QStringLiteral("Smaže aktuální položku"));
    m_close = new QPushButton(QStringLiteral("Za&vřít    "), content);
    setHint(m_close, QStringLiteral("Zavře okno"));
    for (QPushButton* button : {m_check, m_delete, m_close})
        button->setAutoDefault(false); // Enter in the grid must not close the window
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_check);
    buttons->addWidget(m_delete);
    buttons->addStretch(1);
    buttons->addWidget(m_close);
    column->addLayout(buttons);

    // activated comes only from a choice by the user. chooseGroup can therefore set the index back
    // without being called again.
    connect(m_groups, &QComboBox::activated, this, &TForm17::chooseGroup);
    connect(m_check, &QPushButton::clicked, this, &TForm17::Zkontroluj);
    connect(m_delete, &QPushButton::clicked, this, &TForm17::deletePayment);
    // accept ends in done, so this button gets the same storing check as the other ways of
    // closing.
    connect(m_close, &QPushButton::clicked, this, &QDialog::accept);
    Table& table = m_module.table();
    // The braces deduce a single type, so a signal can join this loop only if its signature is the
    // same as theirs.
    for (auto signal : {&Table::currentRowChanged, &Table::dataReset})
        connect(&table, signal, this, &TForm17::showFlags);
    connect(&table, &Table::rowChanged, this, &TForm17::showFlags);
    // Covers rows the grid posts when the user moves to another row, not only those stored through
    // storeRow.
    connect(&table, &Table::afterPost, this, &TForm17::scanExpired);

    // The chain needs every widget to exist already, so it stands at the end of the building.
    setTabOrder(m_groups, m_grid);
    setTabOrder(m_grid, m_flags);
    setTabOrder(m_flags, m_expired);
    setTabOrder(m_expired, m_check);
    setTabOrder(m_check, m_delete);
    setTabOrder(m_delete, m_close);
}

QWidget* TForm17::buildFlagRow(QWidget* parent) {
    auto* box = new QWidget(parent);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 4, 0, 0);
    layout->setSpacing(2);
    m_flagLabel = boldLabel(QStringLiteral("Informace o položce:"), box);
    setHint(m_flagLabel,
            QStringLiteral("Informace zda byla položka připsána do skupiny databáze."));
    m_flagLabel->setCursor(Qt::PointingHandCursor);
    // QLabel has no clicked signal; eventFilter watches this label for the mouse release instead.
    m_flagLabel->installEventFilter(this);
    layout->addWidget(m_flagLabel);

    m_flags = new QTableWidget(1, paymentField::FlagCount, box);
    m_flags->setObjectName(QStringLiteral("StringGridDatumy"));
    QStringList headers;
    for (int n = 1; n <= paymentField::FlagCount; ++n) {
        headers << flagHeader(n);
        // Every cell gets its item here, because showFlags and flagEdited use the items without a
        // null check. The itemChanged connection is made further down, so filling the row does not
        // count as an edit.
        m_flags->setItem(0, n - 1, new QTableWidgetItem);
    }
    m_flags->setHorizontalHeaderLabels(headers);
    m_flags->verticalHeader()->hide();
    m_flags->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                             QAbstractItemView::EditKeyPressed |
                             QAbstractItemView::SelectedClicked);
    m_flags->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_flags->horizontalHeader()->setHighlightSections(false);
    m_flags->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_flags->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setRowHeights(m_flags);
    // Exactly one row is visible: a header of 24, a row of 24 and a frame of 1 on each side give
    // 50. The row height must be set before this, since it is read back here.
    m_flags->setFixedHeight(m_flags->horizontalHeader()->sizeHint().height() +
                            m_flags->verticalHeader()->defaultSectionSize() +
                            2 * m_flags->frameWidth());
    // Measured with the widest header: if "Dat. 12" takes 45 pixels, each column gets 57, and
    // twelve columns need 684.
    m_flags->setMinimumWidth(paymentField::FlagCount *
                             (m_flags->fontMetrics().horizontalAdvance(flagHeader(12)) + 12));
    setHint(m_flags, FlagHint);
    // setText emits itemChanged too, so the flag tells an edit by the user from a refresh by
    // showFlags.
    connect(m_flags, &QTableWidget::itemChanged, this, [this] {
        if (!m_showingFlags)
            flagEdited();
    });
    layout->addWidget(m_flags);
    return box;
}

QWidget* TForm17::buildExpiredList(QWidget* parent) {
    auto* box = new QWidget(parent);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 4, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(boldLabel(QStringLiteral("Platnost vypršela těmto položkám:"), box));
    m_expired = new QTableWidget(0, 5, box);
    m_expired->setObjectName(QStringLiteral("StringGridVyprsene"));
    m_expired->setHorizontalHeaderLabels(
        {QStringLiteral("Databáze"), QStringLiteral("Poč. Datum"), QStringLiteral("Kon. Datum"),
         QStringLiteral("Název platby"), QStringLiteral("Částka")});
    m_expired->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_expired->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_expired->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The call without a column sets all of them, so the exception for the payment name must
    // follow it.
    m_expired->horizontalHeader()->setSectionResizeMode(3, QHeaderView::Stretch);
    m_expired->horizontalHeader()->setHighlightSections(false);
    setRowHeights(m_expired);
    setHint(m_expired, QStringLiteral("Seznam položek kterým vypršela platnost"));
    layout->addWidget(m_expired);
    return box;
}

QDate TForm17::today() const {
    // Asked again for every scan, so a window left open past midnight compares with the new day.
    const Clock* clock = m_context.services.clock;
    return clock ? clock->today() : QDate::currentDate();
}

// --- rows ---------------------------------------------------------------------------

bool TForm17::storeRow() {
    // Brings the text of an open editor into the row first; otherwise the row would be judged and
    // stored without it.
    m_grid->commitPendingEdit();
    try {
        const QString refused = m_module.store();
        // An empty text also means that nothing was pending, so callers may go on in that case
        // too.
        if (refused.isEmpty())
            return true;
        m_context.services.messages->showMessage(refused, MessageKind::Warning);
    } catch (const StorageError& error) {
        reportError(error);
    }
    return false;
}

void TForm17::openList(int list) {
    try {
        m_module.selectList(list);
    } catch (const StorageError& error) {
        reportError(error);
    }
    // Runs after a failure as well: the table is then closed and flagTexts gives "Ne" for each
    // cell, so no flags of the former list remain.
    showFlags();
}

void TForm17::chooseGroup(int index) {
    if (!storeRow()) {
        // The combo box already shows the new entry when this is called, so a refusal has to put
        // the former one back.
        m_groups->setCurrentIndex(m_shownChoice); // the refused row stays on its list
        return;
    }
    m_shownChoice = index;
    if (const int list = paymentListOfChoice(m_groups->itemText(index), m_group1, m_group2))
        openList(list);
}

void TForm17::Zkontroluj() {
    // Scans even when no row was pending, which lets the button refresh the list by itself.
    if (storeRow())
        scanExpired();
}

void TForm17::deletePayment() {
    if (!storeRow())
        return;
    if (!m_context.services.messages->PolozDotaz(QStringLiteral("Smazat ?"),
                                                 QStringLiteral("Smazat tento záznam ?"), 1))
        return;
    reported([this] { m_module.table().remove(); });
    // A deletion is not a post, so the scan is started here by hand.
    scanExpired();
}

// --- flags --------------------------------------------------------------------------

void TForm17::showFlags() {
    const QStringList texts = m_module.flagTexts();
    m_showingFlags = true;
    for (int i = 0; i < texts.size(); ++i)
        m_flags->item(0, i)->setText(texts[i]);
    m_showingFlags = false;
}

void TForm17::flagEdited() {
    if (!m_module.table().isOpen())
        return;
    QStringList cells;
    // All texts are copied before setFlags runs, because a rowChanged signal from the table makes
    // showFlags rewrite these same cells.
    for (int i = 0; i < paymentField::FlagCount; ++i)
        cells << m_flags->item(0, i)->text();
    reported([&] { m_module.setFlags(cells); });
}

void TForm17::showFlagHelp() {
    m_context.services.messages->showMessage(FlagHelp);
}

// --- expired payments ---------------------------------------------------------------

void TForm17::scanExpired() {
    const ExpiryScan scan = scanExpiredPayments(paymentListLabels(m_group1, m_group2), today());
    // Going through zero rows deletes the old items and drops the old selection before the new
    // lines come in.
    m_expired->setRowCount(0);
    m_expired->setRowCount(scan.lines.size());
    for (int row = 0; row < scan.lines.size(); ++row) {
        const ExpiredPayment& line = scan.lines[row];
        const QStringList cells = {line.list, line.start, line.end, line.name, line.amount};
        for (int column = 0; column < cells.size(); ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            if (column == 4)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_expired->setItem(row, column, item);
        }
    }
    // A list that cannot be read is told once, not on every return to the window.
    const QSet<QString> failures(scan.failures.begin(), scan.failures.end());
    for (const QString& failure : scan.failures) {
        if (!m_reportedFailures.contains(failure))
            reportError(failure);
    }
    // Replaced, not merged: a failure missing from one scan is forgotten, and it is reported again
    // if it comes back later.
    m_reportedFailures = failures;
}

// --- events -------------------------------------------------------------------------

bool TForm17::event(QEvent* event) {
    // The constructor does not scan, so the first activation fills the list; later ones pick up
    // changes made while another window was active.
    if (event->type() == QEvent::WindowActivate)
        scanExpired();
    return QDialog::event(event);
}

bool TForm17::eventFilter(QObject* watched, QEvent* event) {
    // The event is only observed and still goes on to the label.
    if (watched == m_flagLabel && event->type() == QEvent::MouseButtonRelease)
        showFlagHelp();
    return QDialog::eventFilter(watched, event);
}

void TForm17::done(int result) {
    // accept and reject both end here, so a refused row keeps the dialog open whichever way it is
    // being closed.
    if (!storeRow())
        return;
    QDialog::done(result);
}

void TForm17::closeEvent(QCloseEvent* event) {
    // Stays open while the row being typed cannot be stored.
    event->ignore();
    QDialog::closeEvent(event);
    // The base class closes through reject and so through done. Whether the dialog is still
    // visible tells if done went ahead; the event is accepted only when it did.
    if (!isVisible())
        event->accept();
}

} // namespace zlatkor

/*
 * Shows the open payment list and keeps the grid's current cell and the table's current row
 * together. Typed text goes from the delegate, which parses dates and amounts, to the model, which
 * puts the table's row into editing and sets the field. Moving to another row asks the module
 * whether the pending row may be stored: if so, the table moves, otherwise the grid returns to the
 * row it left. Messages are queued until the current event is over, and followTable brings the
 * grid back to the table's row after either side has changed.
 */
#include "payments/payment_grid.h"

#include "payments/module/payments_module.h"
#include "platform/error.h"
#include "platform/error_report.h"
#include "platform/message_service.h"
#include "storage/formatting.h"
#include "storage/layouts.h"
#include "storage/payment_fields.h"
#include "storage/table.h"

#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

namespace zlatkor {

namespace {

// The order must match PaymentGridModel::Column, because columnField looks fields up by that
// number.
QVector<TableModel::Column> gridColumns() {
    return {{paymentField::StartDate, QStringLiteral("Počáteční datum")},
            {paymentField::EndDate, QStringLiteral("Konečné datum")},
            {paymentField::Name, QStringLiteral("Název platby")},
            {paymentField::Amount, QStringLiteral("Částka")}};
}

QString columnField(int column) {
    return gridColumns().value(column).field;
}

// Lets the delegate treat the start date's combo box and the plain editors alike; the result is
// null for any other widget.
QLineEdit* lineEditOf(QWidget* editor) {
    if (auto* combo = qobject_cast<QComboBox*>(editor))
        return combo->lineEdit();
    return qobject_cast<QLineEdit*>(editor);
}

} // namespace

void complainLater(QObject* context, MessageService& messages, const QString& message) {
    MessageService* service = &messages;
    // The context object owns the wait: if it is destroyed first, the message is dropped. The text
    // is captured by value because the caller's string may be gone by then, while the service
    // itself must still exist.
    QTimer::singleShot(0, context,
                       [service, message] { service->showMessage(message, MessageKind::Warning); });
}

// --- model --------------------------------------------------------------------------

PaymentGridModel::PaymentGridModel(Table& table, QObject* parent)
    : TableModel(table, gridColumns(), parent), m_table(table) {}

QVariant PaymentGridModel::data(const QModelIndex& index, int role) const {
    if (role == Qt::TextAlignmentRole && index.column() == AmountColumn)
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    return TableModel::data(index, role);
}

bool PaymentGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    // The table edits its current row only, so a value meant for another row would land in the
    // wrong payment; such calls are turned down here.
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable) || index.row() != currentRow())
        return false;
    try {
        m_table.edit();
        m_table.setValue(columnField(index.column()), value);
        return true;
    } catch (const StorageError& error) {
        reportError(error);
        return false;
    }
}

int PaymentGridModel::fieldSize(int column) const {
    const TableLayout& layout = paymentLayout();
    const int field = layout.indexOf(columnField(column));
    // Zero stands for "no limit" and covers both unknown fields and those that are not text.
    return field >= 0 && layout.fields[field].type == FieldType::Text ? layout.fields[field].size
                                                                      : 0;
}

// --- delegate -----------------------------------------------------------------------

PaymentCellDelegate::PaymentCellDelegate(MessageService& messages, const QDate& today,
                                         QObject* parent)
    : QStyledItemDelegate(parent), m_messages(messages), m_today(today) {}

QWidget* PaymentCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                           const QModelIndex& index) const {
    QWidget* editor = nullptr;
    if (index.column() == PaymentGridModel::StartColumn) {
        auto* combo = new QComboBox(parent);
        combo->setEditable(true);
        // Without this, Enter would add the typed date to the drop-down list.
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->setFrame(false);
        combo->addItem(formatDate(m_today));
        editor = combo;
    } else {
        auto* line = new QLineEdit(parent);
        line->setFrame(false);
        if (index.column() == PaymentGridModel::AmountColumn)
            line->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        editor = line;
    }
    const auto* model = qobject_cast<const PaymentGridModel*>(index.model());
    // A text field of size 30 stops the typing at 30 characters. Size 0, or a model of another
    // class, leaves the editor's length alone.
    if (const int size = model ? model->fieldSize(index.column()) : 0)
        lineEditOf(editor)->setMaxLength(size);
    editor->setFont(option.font);
    return editor;
}

QString PaymentCellDelegate::editText(const QModelIndex& index) const {
    return cellEditText(index.data(Qt::EditRole));
}

void PaymentCellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    // Adding today's date made it the combo's current entry. Clearing the index also clears the
    // edit text, so this has to come before the cell's own text is set.
    if (auto* combo = qobject_cast<QComboBox*>(editor))
        combo->setCurrentIndex(-1);
    if (QLineEdit* line = lineEditOf(editor)) {
        line->setText(editText(index));
        line->selectAll();
    }
}

void PaymentCellDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                       const QModelIndex& index) const {
    const QLineEdit* line = lineEditOf(editor);
    const QString typed = line ? line->text() : QString();
    // Compares with the text the editor was opened with. Opening and closing a cell without a
    // change therefore does not put the row into editing.
    if (typed == editText(index))
        return;
    // Starts as the typed text with no error, which is what a name keeps; date and amount columns
    // replace it with their parsed reading.
    CellReading reading{typed, {}};
    if (index.column() == PaymentGridModel::StartColumn ||
        index.column() == PaymentGridModel::EndColumn)
        reading = readDateCell(typed, m_today.year());
    else if (index.column() == PaymentGridModel::AmountColumn)
        reading = readAmountCell(typed);
    if (!reading.error.isEmpty()) {
        // The timer needs a non-const context object, while this override is const; the cast
        // serves only that.
        complainLater(const_cast<PaymentCellDelegate*>(this), m_messages, reading.error);
        return;
    }
    model->setData(index, reading.value, Qt::EditRole);
}

void PaymentCellDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                               const QModelIndex&) const {
    editor->setGeometry(option.rect);
}

// --- grid ---------------------------------------------------------------------------

PaymentGrid::PaymentGrid(PaymentsModule& module, MessageService& messages, const QDate& today,
                         QWidget* parent)
    : CellEditingView(parent), m_module(module), m_messages(messages) {
    setObjectName(QStringLiteral("DBGridPlatby"));
    m_model = new PaymentGridModel(module.table(), this);
    setModel(m_model);
    setItemDelegate(new PaymentCellDelegate(messages, today, this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    // CurrentChanged is left out, so moving through the cells with the arrow keys does not open an
    // editor.
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                    QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    setTabKeyNavigation(true);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setHighlightSections(false);
    // These signals cover the ways the table's row and the grid's cell can drift apart.
    // followTable reads the table afresh, so it needs none of their arguments.
    connect(m_model, &TableModel::currentRowChanged, this, &PaymentGrid::followTable);
    connect(m_model, &QAbstractItemModel::modelReset, this, &PaymentGrid::followTable);
    connect(m_model, &QAbstractItemModel::rowsInserted, this, &PaymentGrid::followTable);
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, &PaymentGrid::followTable);
    sizeColumns();
}

// The pending row may be left when it can be stored; otherwise the user is told why.
bool PaymentGrid::mayLeaveRow() {
    const QString refused = m_module.refusal();
    if (refused.isEmpty())
        return true;
    complainLater(this, m_messages, refused);
    return false;
}

void PaymentGrid::insertRow() {
    startNewRow(false);
}

void PaymentGrid::appendRow() {
    startNewRow(true);
}

void PaymentGrid::startNewRow(bool append) {
    Table& table = m_module.table();
    if (!table.isOpen())
        return;
    // Text in an open editor is not yet in the row, and mayLeaveRow judges the row, so the editor
    // is committed first.
    commitPendingEdit();
    if (!mayLeaveRow())
        return;
    reported([&] {
        // An empty table has no current row to insert above, so both commands append there.
        if (append || table.isEmpty())
            table.append();
        else
            table.insert();
    });
    followTable();
    setFocus(Qt::OtherFocusReason);
}

void PaymentGrid::keyPressEvent(QKeyEvent* event) {
    const bool plain = event->modifiers() == Qt::NoModifier;
    Table& table = m_module.table();
    // While a cell is being edited, or with a modifier held, the keys keep their usual meaning in
    // the base class.
    if (plain && !isEditingCell() && table.isOpen()) {
        switch (event->key()) {
        case Qt::Key_Insert:
            insertRow();
            return;
        case Qt::Key_Down:
            // On row 5 of 5 Down starts a new payment, on row 3 of 5 it just moves. A new row that
            // is still pending at the end does not start another one.
            if (table.isEmpty() ||
                (table.recNo() == table.recordCount() && table.state() != Table::State::Insert)) {
                appendRow();
                return;
            }
            break;
        case Qt::Key_Escape:
            // Escape first discards the pending changes; with nothing pending it goes on to the
            // base class.
            if (table.state() != Table::State::Browse) {
                table.cancel();
                return;
            }
            break;
        default:
            break;
        }
    }
    CellEditingView::keyPressEvent(event);
}

void PaymentGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    CellEditingView::currentChanged(current, previous);
    Table& table = m_module.table();
    // Grid rows count from 0 and table records from 1, so grid row 4 is record 5. When they
    // already agree, only the column changed and the pending row is not being left.
    if (m_syncing || !current.isValid() || !table.isOpen() || current.row() == table.recNo() - 1)
        return;
    if (mayLeaveRow()) {
        try {
            table.setRecNo(current.row() + 1); // writes the row left, drops an untouched one
        } catch (const StorageError& error) {
            reportError(error);
        }
    }
    // Back onto the table's row when it stayed, and past a dropped row when it did not.
    QTimer::singleShot(0, this, &PaymentGrid::followTable);
}

void PaymentGrid::followTable() {
    const Table& table = m_module.table();
    if (!table.isOpen() || table.isEmpty())
        return;
    const int row = table.recNo() - 1;
    // Leaves the cell alone when the row is right, which keeps the user's column.
    if (currentIndex().row() == row)
        return;
    // setCurrentIndex calls currentChanged before it returns; the flag marks the move as the
    // table's, not as the user leaving a row.
    m_syncing = true;
    // With no current cell the column is -1, which is raised to the first column.
    setCurrentIndex(m_model->index(row, std::max(currentIndex().column(), 0)));
    m_syncing = false;
}

void PaymentGrid::resizeEvent(QResizeEvent* event) {
    CellEditingView::resizeEvent(event);
    sizeColumns();
}

// The dates and the amount take what they need; the name fills the rest.
void PaymentGrid::sizeColumns() {
    const int date = fontMetrics().horizontalAdvance(QStringLiteral("Počáteční datum")) + 24;
    const int amount = fontMetrics().horizontalAdvance(QStringLiteral("-999 999,00 Kč")) + 24;
    setColumnWidth(PaymentGridModel::StartColumn, date);
    setColumnWidth(PaymentGridModel::EndColumn, date);
    setColumnWidth(PaymentGridModel::AmountColumn, amount);
    // A viewport of 760 with dates of 130 and an amount of 110 leaves 390 for the name. At 400
    // only 30 would remain, so the name gets 130 and the columns together exceed the view.
    const int rest = viewport()->width() - 2 * date - amount;
    setColumnWidth(PaymentGridModel::NameColumn, std::max(rest, date));
}

} // namespace zlatkor

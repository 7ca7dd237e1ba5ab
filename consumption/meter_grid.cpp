#include "consumption/meter_grid.h"

#include "consumption/meter_grid_model.h"
#include "consumption/module/meter_table.h"
#include "platform/error.h"
#include "platform/message_service.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTimer>

namespace zlatkor::consumption {

QString MeterGrid::refusedInsertionMessage() {
    return QStringLiteral("Zde nemůžete vkládat další položky !");
}

MeterGrid::MeterGrid(MeterTable& meter, MessageService& messages, QWidget* parent)
    : QTableView(parent), m_meter(meter), m_messages(messages),
      m_model(new MeterGridModel(meter, this)) {
    setModel(m_model);
    setUpLook();
    connect(m_model, &MeterGridModel::inputRefused, this, &MeterGrid::showError,
            Qt::QueuedConnection);
    connect(&meter.table(), &Table::currentRowChanged, this, &MeterGrid::followTable);
    connect(m_model, &QAbstractItemModel::modelReset, this, &MeterGrid::followTable);
    // The application outlives the grid: the connection ends before the grid's parts go.
    m_focusWatch = connect(qApp, &QApplication::focusChanged, this, &MeterGrid::onFocusChanged);
    followTable();
}

MeterGrid::~MeterGrid() {
    disconnect(m_focusWatch);
}

void MeterGrid::setUpLook() {
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::SingleSelection);
    followReadOnly();
    setTabKeyNavigation(false); // Tab goes on to the window's buttons
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    verticalHeader()->hide(); // the month names the rows
    horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    horizontalHeader()->setStretchLastSection(true);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setMinimumSectionSize(fontMetrics().horizontalAdvance(QStringLiteral("0")) *
                                              10);
}

void MeterGrid::followReadOnly() {
    setEditTriggers(m_meter.isReadOnly()
                        ? QAbstractItemView::NoEditTriggers
                        : QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                              QAbstractItemView::AnyKeyPressed);
}

void MeterGrid::setVisibleRows(int rows) {
    m_visibleRows = rows;
    // Twelve months: fewer rows shown means scrolling.
    setVerticalScrollBarPolicy(rows < 12 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
    updateGeometry();
}

int MeterGrid::contentWidth() const {
    int width = 2 * frameWidth() + 4;
    for (int c = 0; c < model()->columnCount(); ++c)
        width += std::max(sizeHintForColumn(c), horizontalHeader()->sectionSizeHint(c)) + 6;
    if (verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn)
        width += verticalScrollBar()->sizeHint().width();
    return width;
}

QSize MeterGrid::sizeHint() const {
    const int height = horizontalHeader()->sizeHint().height() +
                       m_visibleRows * verticalHeader()->defaultSectionSize() + 2 * frameWidth();
    return {contentWidth(), height};
}

// The view follows the table's cursor, whoever moved it.
void MeterGrid::followTable() {
    const Table& table = m_meter.table();
    if (!table.isOpen() || table.isEmpty())
        return;
    const int row = table.recNo() - 1;
    if (currentIndex().row() == row)
        return;
    const int column = std::max(currentIndex().column(), 1);
    m_syncing = true;
    setCurrentIndex(m_model->index(row, column));
    m_syncing = false;
}

void MeterGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous); // writes an open editor first
    if (m_syncing || !current.isValid() || current.row() == m_meter.table().recNo() - 1)
        return;
    try {
        m_meter.moveTo(current.row());
    } catch (const Error& error) {
        // The cursor stays on the row that could not be computed.
        m_syncing = true;
        setCurrentIndex(m_model->index(m_meter.table().recNo() - 1, current.column()));
        m_syncing = false;
        // Once the click or key that moved is dealt with (it selects where it aimed): the
        // selection back on the cursor, then the message.
        QTimer::singleShot(0, this, [this, text = error.message()] {
            selectionModel()->select(currentIndex(), QItemSelectionModel::ClearAndSelect);
            showError(text);
        });
    }
}

void MeterGrid::keyPressEvent(QKeyEvent* event) {
    const bool lastRow = currentIndex().row() == m_model->rowCount() - 1;
    if (!m_meter.isReadOnly() && event->modifiers() == Qt::NoModifier &&
        (event->key() == Qt::Key_Insert || (event->key() == Qt::Key_Down && lastRow))) {
        refuseInsertion(event->key() == Qt::Key_Down);
        return;
    }
    QTableView::keyPressEvent(event);
}

// A new row is refused; the row it would have left is computed all the same.
void MeterGrid::refuseInsertion(bool leavesRow) {
    commitPendingEdit();
    try {
        if (leavesRow)
            m_meter.next();
        else
            m_meter.CalcRow();
    } catch (const Error& error) {
        showError(error.message());
        return;
    }
    m_messages.showMessage(refusedInsertionMessage(), MessageKind::Warning);
}

void MeterGrid::showError(const QString& message) {
    m_messages.showMessage(message, MessageKind::Error);
}

void MeterGrid::commitPendingEdit() {
    QWidget* editor = isEditingCell() ? indexWidget(currentIndex()) : nullptr;
    if (!editor)
        return;
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
}

bool MeterGrid::ownsWidget(const QWidget* widget) const {
    for (const QWidget* w = widget; w; w = w->parentWidget())
        if (w == this)
            return true;
    return false;
}

// Only a move within the window counts: the focus coming back from a message box or another
// window is no entering (the total would otherwise run again behind every message).
void MeterGrid::onFocusChanged(QWidget* old, QWidget* now) {
    if (ownsWidget(now) && old && !ownsWidget(old) && old->window() == window())
        emit entered();
}

} // namespace zlatkor::consumption

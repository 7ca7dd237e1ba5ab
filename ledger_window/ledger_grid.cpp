#include "ledger_window/ledger_grid.h"

#include "ledger_window/display_settings.h"
#include "ledger_window/ledger_cell_delegate.h"
#include "ledger_window/pick_lists.h"
#include "platform/message_service.h"
#include "storage/formatting.h"
#include "storage/ledger_module.h"
#include "storage/ledger_walks.h"
#include "storage/table_model.h"

#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QMenu>
#include <QMouseEvent>
#include <QScopedValueRollback>

#include <algorithm>

namespace zlatkor {

namespace {
const QString WidestDate = QStringLiteral("88.88.8888");
const Money WidestAmount = Money::fromUnits(-9999999900); // -999 999,99 Kč: the least width
constexpr int LeastTextWidth = 80;
} // namespace

LedgerGrid::LedgerGrid(TDataModule2& module, MessageService& messages, const QDate& today,
                       const QStringList& quickTexts, QWidget* parent)
    : CellEditingView(parent), m_module(module), m_pickLists(std::make_unique<PickLists>()) {
    m_tableModel = new TableModel(module.table(), LedgerGridModel::tableColumns(), this);
    m_tableModel->setMoneyFormatter([](Money amount) { return formatTotal(amount); });
    m_gridModel = new LedgerGridModel(module, this);
    m_gridModel->setSourceModel(m_tableModel);
    m_delegate = new LedgerCellDelegate(*m_pickLists, messages, today.year(), this);
    setItemDelegate(m_delegate);
    setModel(m_gridModel);
    rebuildPickLists(today, quickTexts);
    setUpLook();

    connect(m_tableModel, &TableModel::currentRowChanged, this, &LedgerGrid::followTable);
    connect(m_gridModel, &QAbstractItemModel::modelReset, this, &LedgerGrid::followTable);
    connect(m_gridModel, &LedgerGridModel::marksChanged, this, &LedgerGrid::marksChanged);
    // Shown once the editor has closed, like the complaints about typed values; then what was
    // typed is back in its cell, to be written again.
    connect(
        m_gridModel, &LedgerGridModel::writeFailed, this,
        [this, &messages](const QString& message) {
            messages.showMessage(message, MessageKind::Error);
            const QModelIndex retry = m_delegate->retryIndex();
            if (retry.isValid()) {
                setCurrentIndex(retry);
                edit(retry);
            }
        },
        Qt::QueuedConnection);
    // The header reads clicks near a row's edge as the grip of a (fixed) size and drops
    // them: take every click on the mark column ourselves.
    verticalHeader()->viewport()->installEventFilter(this);
    // The application outlives the grid: the connection ends before the grid's parts go.
    m_focusWatch = connect(qApp, &QApplication::focusChanged, this, &LedgerGrid::onFocusChanged);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, &LedgerGrid::columnResized);
    connect(m_gridModel, &QAbstractItemModel::modelReset, this,
            [this] { fitAmounts(0, m_gridModel->rowCount() - 1); });
    connect(m_gridModel, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int first, int last) { fitAmounts(first, last); });
    connect(m_gridModel, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& from, const QModelIndex& to, const QList<int>& roles) {
                if (roles.isEmpty() || roles.contains(Qt::DisplayRole))
                    fitAmounts(from.row(), to.row());
            });
    fitAmounts(0, m_gridModel->rowCount() - 1);
    followTable();
}

LedgerGrid::~LedgerGrid() {
    disconnect(m_focusWatch);
}

bool LedgerGrid::hasRefusedEntry() const {
    return m_delegate->retryIndex().isValid();
}

void LedgerGrid::setUpLook() {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    setTabKeyNavigation(true);
    setWordWrap(false);
    setTextElideMode(Qt::ElideRight);
    setCornerButtonEnabled(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    QPalette look = palette();
    look.setColor(QPalette::All, QPalette::HighlightedText, Qt::white);
    setPalette(look);
    setBackgroundColour(DefaultGridBackground);

    QHeaderView* columns = horizontalHeader();
    columns->setHighlightSections(false);
    columns->setSectionResizeMode(QHeaderView::Interactive);
    columns->setStretchLastSection(false);
    columns->setMinimumSectionSize(24);

    // Uniform rows: the header never measures row contents, so 32 000 rows cost nothing.
    QHeaderView* rows = verticalHeader();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setDefaultAlignment(Qt::AlignCenter);
    rows->setHighlightSections(false);
    rows->setSectionsClickable(true);
    sizeColumns();
}

void LedgerGrid::sizeColumns() {
    const QFontMetrics metrics(font());
    const int margin =
        2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1) + 8;

    // The date cell's editor is a pick list: leave room for its arrow too.
    QComboBox probe;
    probe.setEditable(true);
    probe.setFont(font());
    probe.addItem(WidestDate);
    const int dateWidth =
        qMax(probe.sizeHint().width(), metrics.horizontalAdvance(WidestDate) + margin);
    const int amountWidth = metrics.horizontalAdvance(formatTotal(WidestAmount)) + margin;
    {
        QScopedValueRollback<bool> guard(m_layingOut, true);
        setColumnWidth(DateColumn, dateWidth);
        setColumnWidth(AmountColumn, amountWidth);
    }
    fillTextColumn();

    const int rowHeight = metrics.height() + 6;
    verticalHeader()->setMinimumSectionSize(rowHeight);
    verticalHeader()->setDefaultSectionSize(rowHeight);
    verticalHeader()->setFixedWidth(
        metrics.horizontalAdvance(LedgerGridModel::CurrentSign + LedgerGridModel::MarkSign) + 12);
}

void LedgerGrid::changeEvent(QEvent* event) {
    CellEditingView::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        sizeColumns();
        fitAmounts(0, m_gridModel->rowCount() - 1);
    }
}

void LedgerGrid::resizeEvent(QResizeEvent* event) {
    CellEditingView::resizeEvent(event);
    fillTextColumn();
}

// The informative text takes the width the date and the amount leave.
void LedgerGrid::fillTextColumn() {
    QScopedValueRollback<bool> guard(m_layingOut, true);
    const int rest = viewport()->width() - columnWidth(DateColumn) - columnWidth(AmountColumn);
    setColumnWidth(TextColumn, std::max(LeastTextWidth, rest));
}

// The user drags a column's right edge; dragging the text column's edge moves the amount's.
void LedgerGrid::columnResized(int column, int, int newWidth) {
    if (m_layingOut)
        return;
    if (column == TextColumn) {
        QScopedValueRollback<bool> guard(m_layingOut, true);
        const int rest = viewport()->width() - columnWidth(DateColumn) - newWidth;
        setColumnWidth(AmountColumn, std::max(horizontalHeader()->minimumSectionSize(), rest));
    }
    fillTextColumn();
}

// Widens the amount column (never narrows it) so that the amounts of these rows show whole.
void LedgerGrid::fitAmounts(int firstRow, int lastRow) {
    const Table& table = m_module.table();
    const int field = table.isOpen() ? table.fieldIndex(ledgerField::Amount) : -1;
    if (field < 0 || lastRow < firstRow)
        return;
    // The longest text belongs to the greatest or to the least amount.
    qint64 least = 0;
    qint64 greatest = 0;
    for (int row = firstRow; row <= lastRow && row < table.recordCount(); ++row) {
        const qint64 units = table.valueAt(table.storedRowOfVisible(row), field).toLongLong();
        least = std::min(least, units);
        greatest = std::max(greatest, units);
    }
    const QFontMetrics metrics(font());
    const int margin =
        2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1) + 8;
    int needed = 0;
    for (qint64 units : {least, greatest})
        needed = std::max(needed,
                          metrics.horizontalAdvance(formatTotal(Money::fromUnits(units))) + margin);
    if (needed <= columnWidth(AmountColumn))
        return;
    {
        QScopedValueRollback<bool> guard(m_layingOut, true);
        setColumnWidth(AmountColumn, needed);
    }
    fillTextColumn();
}

QByteArray LedgerGrid::columnWidths() const {
    return horizontalHeader()->saveState();
}

void LedgerGrid::restoreColumnWidths(const QByteArray& widths) {
    if (widths.isEmpty())
        return;
    {
        QScopedValueRollback<bool> guard(m_layingOut, true);
        horizontalHeader()->restoreState(widths);
        horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    }
    fitAmounts(0, m_gridModel->rowCount() - 1);
    fillTextColumn();
}

void LedgerGrid::rebuildPickLists(const QDate& today, const QStringList& quickTexts) {
    m_pickLists->rebuild(today, quickTexts);
}

QStringList LedgerGrid::datePickList() const {
    return m_pickLists->dates();
}

QStringList LedgerGrid::textPickList() const {
    return m_pickLists->texts();
}

void LedgerGrid::setLedgerYear(int year) {
    m_delegate->setLedgerYear(year);
}

int LedgerGrid::ledgerYear() const {
    return m_delegate->ledgerYear();
}

QSet<Bookmark> LedgerGrid::marks() const {
    return m_gridModel->marks();
}

void LedgerGrid::setMarks(const QSet<Bookmark>& rows) {
    m_gridModel->setMarks(rows);
}

bool LedgerGrid::isRowMarked(int row) const {
    return m_gridModel->isMarked(row);
}

void LedgerGrid::toggleMark(int row) {
    if (row >= 0 && row < m_gridModel->rowCount())
        m_gridModel->toggleMark(row);
}

void LedgerGrid::toggleMarkAt(int row) {
    if (row < 0 || row >= m_gridModel->rowCount())
        return;
    const int column = currentIndex().isValid() ? currentIndex().column() : int(DateColumn);
    setCurrentIndex(m_gridModel->index(row, column));
    toggleMark(row);
}

void LedgerGrid::setBackgroundColour(const QColor& colour) {
    QPalette look = palette();
    look.setColor(QPalette::All, QPalette::Base, colour);
    setPalette(look);
}

QColor LedgerGrid::backgroundColour() const {
    return palette().color(QPalette::Base);
}

void LedgerGrid::setGridMenu(QMenu* menu) {
    m_gridMenu = menu;
}

QMenu* LedgerGrid::gridMenu() const {
    return m_gridMenu;
}

void LedgerGrid::insertRowAbove() {
    Table& table = m_module.table();
    if (!table.isOpen())
        return;
    commitPendingEdit();
    table.insert();
    const QModelIndex cell = m_gridModel->index(m_tableModel->currentRow(), DateColumn);
    setCurrentIndex(cell);
    scrollTo(cell);
    setFocus(Qt::OtherFocusReason);
    edit(cell);
}

void LedgerGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    // Enter writes the cell (the delegate has committed it) and moves on like Tab,
    // without opening the next editor.
    const bool enter = hint == QAbstractItemDelegate::SubmitModelCache;
    CellEditingView::closeEditor(editor, enter ? QAbstractItemDelegate::NoHint : hint);
    Table& table = m_module.table();
    // Esc on a row inserted and not written yet takes the row away again.
    if (hint == QAbstractItemDelegate::RevertModelCache && table.isOpen() &&
        table.state() == Table::State::Insert)
        table.cancel();
    if (enter)
        moveToNextCell();
}

void LedgerGrid::moveToNextCell() {
    const QModelIndex next = moveCursor(MoveNext, Qt::NoModifier);
    if (next.isValid())
        setCurrentIndex(next);
}

QModelIndex LedgerGrid::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) {
    const QModelIndex current = currentIndex();
    if ((cursorAction != MoveNext && cursorAction != MovePrevious) || !current.isValid())
        return CellEditingView::moveCursor(cursorAction, modifiers);
    // Along the row, then on to the next row's first cell; no wrap past either end.
    int row = current.row();
    int column = current.column();
    const int lastColumn = ColumnCount - 1;
    if (cursorAction == MoveNext) {
        if (column < lastColumn)
            ++column;
        else if (row + 1 < m_gridModel->rowCount())
            ++row, column = 0;
    } else {
        if (column > 0)
            --column;
        else if (row > 0)
            --row, column = lastColumn;
    }
    return m_gridModel->index(row, column);
}

void LedgerGrid::keyPressEvent(QKeyEvent* event) {
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const bool plain = modifiers == Qt::NoModifier;
    switch (event->key()) {
    case Qt::Key_Insert:
        if (plain) {
            insertRowAbove();
            return;
        }
        break;
    case Qt::Key_Delete:
        if (modifiers == Qt::ControlModifier) {
            emit deleteRequested();
            return;
        }
        break;
    case Qt::Key_Space:
        if (plain && !isEditingCell()) {
            toggleMark(currentIndex().row());
            return;
        }
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (plain && !isEditingCell()) {
            moveToNextCell();
            return;
        }
        break;
    case Qt::Key_Down:
        if (plain && !isEditingCell() && appendBelowLastRow())
            return;
        break;
    case Qt::Key_Escape:
        // Not in a cell: Esc drops the pending row, a new one altogether.
        if (plain && !isEditingCell() && m_module.table().isOpen() &&
            m_module.table().state() != Table::State::Browse) {
            m_module.table().cancel();
            return;
        }
        break;
    default:
        break;
    }
    startRowFromKey(event);
    CellEditingView::keyPressEvent(event);
}

// Typing into an empty table starts a row; the view then opens the editor with the key.
bool LedgerGrid::startRowFromKey(const QKeyEvent* event) {
    Table& table = m_module.table();
    const QString text = event->text();
    if (!table.isOpen() || !table.isEmpty() || text.isEmpty() || !text.at(0).isPrint() ||
        (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return false;
    table.append();
    setCurrentIndex(m_gridModel->index(m_tableModel->currentRow(), DateColumn));
    return true;
}

// Down on the last row adds a row below it, unless that row is a new one nobody filled in.
bool LedgerGrid::appendBelowLastRow() {
    Table& table = m_module.table();
    const QModelIndex current = currentIndex();
    if (!table.isOpen() || !current.isValid() || current.row() != m_gridModel->rowCount() - 1)
        return false;
    if (table.isUntouchedNewRow())
        return true;
    table.append();
    const QModelIndex cell = m_gridModel->index(m_tableModel->currentRow(), current.column());
    setCurrentIndex(cell);
    scrollTo(cell);
    return true;
}

void LedgerGrid::contextMenuEvent(QContextMenuEvent* event) {
    if (!m_gridMenu) {
        event->ignore();
        return;
    }
    const QModelIndex at = indexAt(event->pos());
    if (at.isValid() && at.row() != currentIndex().row())
        setCurrentIndex(at);
    m_gridMenu->exec(event->globalPos());
}

void LedgerGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    CellEditingView::currentChanged(current, previous);
    if (m_syncing || !current.isValid() || current.row() == m_tableModel->currentRow())
        return;
    QScopedValueRollback<bool> guard(m_syncing, true);
    m_tableModel->setCurrentRow(current.row());
}

void LedgerGrid::followTable() {
    if (m_syncing)
        return;
    const int row = m_tableModel->currentRow();
    if (row < 0 || row >= m_gridModel->rowCount())
        return;
    const QModelIndex current = currentIndex();
    if (current.isValid() && current.row() == row)
        return;
    QScopedValueRollback<bool> guard(m_syncing, true);
    const QModelIndex cell =
        m_gridModel->index(row, current.isValid() ? current.column() : int(DateColumn));
    setCurrentIndex(cell);
    scrollTo(cell);
}

bool LedgerGrid::eventFilter(QObject* watched, QEvent* event) {
    if (watched == verticalHeader()->viewport()) {
        // A quick second click arrives as a double click: it toggles again.
        if (event->type() == QEvent::MouseButtonPress ||
            event->type() == QEvent::MouseButtonDblClick) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::LeftButton)
                toggleMarkAt(verticalHeader()->logicalIndexAt(mouse->position().toPoint()));
            return true;
        }
    }
    return CellEditingView::eventFilter(watched, event);
}

bool LedgerGrid::ownsWidget(const QWidget* widget) const {
    // Walks past window borders: the pick list's pop-up belongs to the grid too.
    for (const QWidget* w = widget; w; w = w->parentWidget())
        if (w == this)
            return true;
    return false;
}

void LedgerGrid::onFocusChanged(QWidget* old, QWidget* now) {
    if (ownsWidget(now) && !ownsWidget(old))
        emit focusEntered();
}

} // namespace zlatkor

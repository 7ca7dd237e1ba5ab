#include "ledger_window/ledger_grid_model.h"

#include "platform/error.h"
#include "storage/ledger_module.h"
#include "storage/ledger_walks.h"
#include "widgets/setting_color.h"

namespace zlatkor {

const QColor LedgerGridModel::MarkedBackground = QColor(192, 192, 192);
const QString LedgerGridModel::MarkSign = QStringLiteral("\u2713");
const QString LedgerGridModel::CurrentSign = QStringLiteral("\u25BA");

QString LedgerGridModel::columnField(int column) {
    switch (column) {
    case DateColumn:
        return ledgerField::Date;
    case TextColumn:
        return ledgerField::Text;
    case AmountColumn:
        return ledgerField::Amount;
    default:
        return {};
    }
}

QVector<TableModel::Column> LedgerGridModel::tableColumns() {
    return {{columnField(DateColumn), QStringLiteral("Datum")},
            {columnField(TextColumn), QStringLiteral("Informační text")},
            {columnField(AmountColumn), QStringLiteral("Částka")}};
}

LedgerGridModel::LedgerGridModel(TDataModule2& module, QObject* parent)
    : QIdentityProxyModel(parent), m_module(module) {
    connect(&m_module.table(), &Table::currentRowChanged, this, &LedgerGridModel::followCurrentRow);
    connect(this, &QAbstractItemModel::modelReset, this, &LedgerGridModel::followCurrentRow);
    connect(this, &QAbstractItemModel::rowsInserted, this, &LedgerGridModel::followCurrentRow);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &LedgerGridModel::followCurrentRow);
    // The file may give a deleted row's bookmark to the next new row: its mark goes with it.
    connect(&m_module.table(), &Table::rowAboutToBeRemoved, this, &LedgerGridModel::forgetMark);
}

int LedgerGridModel::fieldIndex(const QString& name) const {
    const Table& table = m_module.table();
    return table.isOpen() ? table.fieldIndex(name) : -1;
}

QVariant LedgerGridModel::storedValue(int row, const QString& field) const {
    const int index = fieldIndex(field);
    if (index < 0 || row < 0)
        return {};
    const Table& table = m_module.table();
    return table.valueAt(table.storedRowOfVisible(row), index);
}

QColor LedgerGridModel::rowColour(int row) const {
    const QVariant value = storedValue(row, ledgerField::Colour);
    const qint64 colour = value.isNull() ? 0 : qint64(value.toDouble());
    if (colour <= 0 || colour > 0xFFFFFF)
        return QColor(Qt::black);
    return colorFromSetting(int(colour), QColor(Qt::black));
}

Bookmark LedgerGridModel::rowKey(int row) const {
    const Table& table = m_module.table();
    if (row < 0 || row >= rowCount() || !table.isOpen())
        return NoBookmark;
    return table.bookmarkAt(table.storedRowOfVisible(row));
}

int LedgerGridModel::fieldSize(int column) const {
    const int index = fieldIndex(columnField(column));
    if (index < 0)
        return 0;
    const FieldDef& def = m_module.table().fieldDef(index);
    return def.type == FieldType::Text ? def.size : 0;
}

QVariant LedgerGridModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    switch (role) {
    case Qt::ForegroundRole:
        return rowColour(index.row());
    case Qt::BackgroundRole:
        return isMarked(index.row()) ? QVariant(MarkedBackground) : QVariant();
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(
            Qt::AlignVCenter | (index.column() == AmountColumn ? Qt::AlignRight : Qt::AlignLeft));
    default:
        return QIdentityProxyModel::data(index, role);
    }
}

QVariant LedgerGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Vertical)
        return QIdentityProxyModel::headerData(section, orientation, role);
    if (section < 0 || section >= rowCount())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return (section == m_currentRow ? CurrentSign : QString()) +
               (isMarked(section) ? MarkSign : QString());
    case Qt::BackgroundRole:
        return isMarked(section) ? QVariant(MarkedBackground) : QVariant();
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::AlignCenter);
    default:
        return {};
    }
}

bool LedgerGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !checkIndex(index, CheckIndexOption::IndexIsValid) ||
        !(flags(index) & Qt::ItemIsEditable))
        return false;
    Table& table = m_module.table();
    const bool pendingHere =
        table.state() != Table::State::Browse && table.recNo() == index.row() + 1;
    const Bookmark before = table.bookmark();
    try {
        if (!pendingHere)
            table.setRecNo(index.row() + 1);
        const Bookmark written = table.bookmark();
        m_module.editRow();
        table.setValue(columnField(index.column()), value);
        m_module.postRow();
        // A cell written while the table stood elsewhere leaves the table there.
        if (before != NoBookmark && before != written)
            table.gotoBookmark(before);
        return true;
    } catch (const StorageError& error) {
        // A row the user was already typing stays pending with the value, to be written again;
        // an edit this write started is taken back.
        if (!pendingHere)
            table.cancel();
        emit writeFailed(error.message());
        return false;
    }
}

bool LedgerGridModel::isMarked(int row) const {
    if (m_marks.isEmpty())
        return false;
    const Bookmark key = rowKey(row);
    return key != NoBookmark && m_marks.contains(key);
}

void LedgerGridModel::toggleMark(int row) {
    const Bookmark key = rowKey(row);
    if (key == NoBookmark)
        return;
    m_marks.toggle(key);
    markRowChanged(row);
    emit marksChanged(m_marks.all());
}

void LedgerGridModel::forgetMark(int row) {
    if (!m_marks.remove(rowKey(row)))
        return; // the row is leaving: nothing to repaint
    emit marksChanged(m_marks.all());
}

void LedgerGridModel::setMarks(const QSet<Bookmark>& rows) {
    if (!m_marks.set(rows))
        return;
    repaintAllMarks();
    emit marksChanged(m_marks.all());
}

void LedgerGridModel::markRowChanged(int row) {
    emit dataChanged(index(row, 0), index(row, columnCount() - 1), {Qt::BackgroundRole});
    emit headerDataChanged(Qt::Vertical, row, row);
}

void LedgerGridModel::repaintAllMarks() {
    const int rows = rowCount();
    if (rows == 0)
        return;
    emit dataChanged(index(0, 0), index(rows - 1, columnCount() - 1), {Qt::BackgroundRole});
    emit headerDataChanged(Qt::Vertical, 0, rows - 1);
}

void LedgerGridModel::followCurrentRow() {
    const Table& table = m_module.table();
    const int now = table.isOpen() && !table.isEmpty() ? table.recNo() - 1 : -1;
    const int before = m_currentRow;
    m_currentRow = now;
    const int rows = rowCount();
    for (int row : {before, now})
        if (row >= 0 && row < rows)
            emit headerDataChanged(Qt::Vertical, row, row);
}

} // namespace zlatkor

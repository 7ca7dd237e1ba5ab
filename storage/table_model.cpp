#include "storage/table_model.h"

#include "platform/error.h"
#include "storage/formatting.h"
#include "storage/table.h"

namespace zlatkor {

TableModel::TableModel(Table& table, QVector<Column> columns, QObject* parent)
    : QAbstractTableModel(parent), m_table(table), m_columns(std::move(columns)),
      m_moneyFormatter([](Money money) { return formatCurrency(money); }) {
    resolveFields();
    connect(&m_table, &Table::dataReset, this, [this] {
        beginResetModel();
        resolveFields();
        endResetModel();
    });
    connect(&m_table, &Table::rowChanged, this, [this](int row) {
        if (row >= 0 && row < rowCount())
            emit dataChanged(index(row, 0), index(row, columnCount() - 1));
    });
    connect(&m_table, &Table::rowAboutToBeInserted, this,
            [this](int row) { beginInsertRows(QModelIndex(), row, row); });
    connect(&m_table, &Table::rowInserted, this, [this] { endInsertRows(); });
    connect(&m_table, &Table::rowAboutToBeRemoved, this,
            [this](int row) { beginRemoveRows(QModelIndex(), row, row); });
    connect(&m_table, &Table::rowRemoved, this, [this] { endRemoveRows(); });
    connect(&m_table, &Table::currentRowChanged, this,
            [this] { emit currentRowChanged(currentRow()); });
}

bool TableModel::isCell(const QModelIndex& index) const {
    return index.isValid() && index.model() == this && index.row() < rowCount() &&
           index.column() < columnCount();
}

void TableModel::resolveFields() {
    m_fields.clear();
    for (const Column& column : std::as_const(m_columns))
        m_fields.append(m_table.isOpen() ? m_table.fieldIndex(column.field) : -1);
}

int TableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() || !m_table.isOpen() ? 0 : m_table.recordCount();
}

int TableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_columns.size();
}

QVariant TableModel::data(const QModelIndex& index, int role) const {
    if (!isCell(index) || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    const int field = m_fields[index.column()];
    if (field < 0)
        return {};
    const QVariant value = m_table.valueAt(m_table.storedRowOfVisible(index.row()), field);
    return role == Qt::EditRole ? value : QVariant(displayText(value, field));
}

QString TableModel::displayText(const QVariant& value, int field) const {
    if (value.isNull())
        return {};
    switch (m_table.fieldDef(field).type) {
    case FieldType::Date:
        return formatDate(value.toDate());
    case FieldType::Money:
        return m_moneyFormatter(Money::fromUnits(value.toLongLong()));
    case FieldType::Number:
        return QLocale().toString(value.toDouble());
    default:
        return value.toString();
    }
}

QVariant TableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
        section < m_columns.size())
        return m_columns[section].header;
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags TableModel::flags(const QModelIndex& index) const {
    if (!isCell(index))
        return Qt::NoItemFlags;
    Qt::ItemFlags result = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    if (m_columns[index.column()].editable && m_fields[index.column()] >= 0 &&
        !m_table.isReadOnly())
        result |= Qt::ItemIsEditable;
    return result;
}

bool TableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    try {
        m_table.setRecNo(index.row() + 1);
        m_table.edit();
        m_table.setValue(m_columns[index.column()].field, value);
        m_table.post();
        return true;
    } catch (const StorageError&) {
        m_table.cancel();
        return false;
    }
}

void TableModel::setMoneyFormatter(MoneyFormatter formatter) {
    beginResetModel();
    m_moneyFormatter = std::move(formatter);
    endResetModel();
}

int TableModel::currentRow() const {
    return m_table.isOpen() ? m_table.recNo() - 1 : -1;
}

void TableModel::setCurrentRow(int row) {
    m_table.setRecNo(row + 1);
}

} // namespace zlatkor

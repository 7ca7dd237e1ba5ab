#include "bank_import/preview_model.h"

#include "storage/data_folders.h"
#include "storage/formatting.h"

#include <QBrush>
#include <QColor>

namespace zlatkor {

PreviewModel::PreviewModel(QObject* parent) : QAbstractTableModel(parent) {}

bool PreviewModel::holds(const QModelIndex& index) const {
    return index.isValid() && index.model() == this && index.row() < m_plan.rows.size() &&
           index.column() < ColumnCount;
}

void PreviewModel::setPlan(ImportPlan plan) {
    beginResetModel();
    m_plan = std::move(plan);
    endResetModel();
    emit tickedChanged();
}

void PreviewModel::setAllTicked(bool on) {
    for (PlannedRow& row : m_plan.rows)
        row.ticked = on && row.canTick();
    if (!m_plan.rows.isEmpty())
        emit dataChanged(index(0, Month), index(rowCount() - 1, Month), {Qt::CheckStateRole});
    emit tickedChanged();
}

int PreviewModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_plan.rows.size());
}

int PreviewModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant PreviewModel::display(const PlannedRow& row, int column) const {
    switch (column) {
    case Month:
        return row.month > 0 ? monthName(row.month) : QString();
    case Date:
        return row.item.isBad() ? QString() : formatDate(row.item.date);
    case Text:
        return row.text;
    case Amount:
        return row.item.isBad() ? QString() : formatTotal(row.item.amount);
    case Supplement:
        return row.supplement;
    case Status:
        return statusText(row);
    default:
        return {};
    }
}

QVariant PreviewModel::data(const QModelIndex& index, int role) const {
    if (!holds(index))
        return {};
    const PlannedRow& row = m_plan.rows.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return display(row, index.column());
    case Qt::CheckStateRole:
        if (index.column() == Month && row.canTick())
            return row.ticked ? Qt::Checked : Qt::Unchecked;
        return {};
    case Qt::TextAlignmentRole:
        if (index.column() == Amount)
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    case Qt::ForegroundRole:
        if (row.status == RowStatus::Bad)
            return QBrush(QColor(176, 0, 0));
        if (row.status != RowStatus::New)
            return QBrush(QColor(110, 110, 110));
        return {};
    case Qt::ToolTipRole:
        if (row.item.isBad())
            return row.text;
        return {};
    default:
        return {};
    }
}

bool PreviewModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!holds(index) || role != Qt::CheckStateRole || index.column() != Month)
        return false;
    PlannedRow& row = m_plan.rows[index.row()];
    if (!row.canTick())
        return false;
    row.ticked = value.toInt() == Qt::Checked;
    emit dataChanged(index, index, {Qt::CheckStateRole});
    emit tickedChanged();
    return true;
}

Qt::ItemFlags PreviewModel::flags(const QModelIndex& index) const {
    if (!holds(index))
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (index.column() == Month && m_plan.rows.at(index.row()).canTick())
        flags |= Qt::ItemIsUserCheckable;
    return flags;
}

QVariant PreviewModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    static const char* const titles[ColumnCount] = {"Měsíc",  "Datum",   "Text",
                                                    "Částka", "Doplněk", "Stav"};
    return section >= 0 && section < ColumnCount ? QString::fromUtf8(titles[section]) : QVariant();
}

} // namespace zlatkor

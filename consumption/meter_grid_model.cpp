/*
 * Lays a text layer over the TableModel of one meter table. Reading takes the stored value from
 * the source model and turns it into text with displayText() or editText(); writing sends the
 * typed text through parseCell() and hands only an accepted value down. Refused text leaves as
 * inputRefused, which the grid shows as an error. The model keeps no values of its own.
 */
#include "consumption/meter_grid_model.h"

#include "consumption/module/meter_cells.h"
#include "consumption/module/meter_table.h"

namespace zlatkor::consumption {

const QColor MeterGridModel::MonthBackground = QColor(255, 251, 222);
const QColor MeterGridModel::DerivedBackground = QColor(226, 239, 252);

namespace {

QVector<TableModel::Column> tableColumns(const MeterTableSpec& spec) {
    QVector<TableModel::Column> columns;
    // The columns must keep the order of the specification, because column() finds a ColumnSpec by
    // the view's column number.
    for (const ColumnSpec& c : spec.columns)
        columns.append({c.field, c.title, c.role != Role::Month});
    return columns;
}

} // namespace

MeterGridModel::MeterGridModel(MeterTable& meter, QObject* parent)
    : QIdentityProxyModel(parent), m_meter(meter),
      m_source(new TableModel(meter.table(), tableColumns(meter.spec()), this)) {
    setSourceModel(m_source);
}

const ColumnSpec& MeterGridModel::column(int column) const {
    return m_meter.spec().columns.at(column);
}

FieldType MeterGridModel::fieldType(int column) const {
    const Table& table = m_meter.table();
    // With the table closed or the field not found, the type falls back to Text, so callers need
    // no check of their own.
    const int field = table.isOpen() ? table.fieldIndex(this->column(column).field) : -1;
    return field < 0 ? FieldType::Text : table.fieldDef(field).type;
}

QVariant MeterGridModel::storedValue(const QModelIndex& index) const {
    // The base class is asked directly. Going through this class's data() would give formatted
    // text instead of the value, and would call back here without end.
    return QIdentityProxyModel::data(index, Qt::EditRole);
}

QVariant MeterGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    const ColumnSpec& spec = column(index.column());
    switch (role) {
    case Qt::DisplayRole:
        return displayText(spec, fieldType(index.column()), storedValue(index));
    case Qt::EditRole:
        return editText(fieldType(index.column()), storedValue(index));
    case Qt::BackgroundRole:
        if (spec.role == Role::Month)
            return MonthBackground;
        return spec.role == Role::Derived ? QVariant(DerivedBackground) : QVariant();
    case Qt::TextAlignmentRole:
        return spec.role == Role::Month ? int(Qt::AlignLeft | Qt::AlignVCenter)
                                        : int(Qt::AlignRight | Qt::AlignVCenter);
    default:
        return QIdentityProxyModel::data(index, role);
    }
}

Qt::ItemFlags MeterGridModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags result = QIdentityProxyModel::flags(index);
    // setData() asks for these flags too, so this also stops writes that do not come from an
    // editor.
    if (m_meter.isReadOnly())
        result &= ~Qt::ItemIsEditable;
    return result;
}

bool MeterGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    const QString typed = value.toString();
    // The comparison is made on the text the editor started with. A stored 0.30000000000000004 is
    // offered with fifteen digits as 0.3, and leaving that cell untouched must not replace the
    // stored value with the shorter one.
    if (typed == data(index, Qt::EditRole).toString())
        return true; // nothing changed: no write
    const ParseResult<QVariant> parsed = parseCell(fieldType(index.column()), typed);
    if (!parsed.isValid()) {
        emit inputRefused(parsed.error());
        return false;
    }
    return QIdentityProxyModel::setData(index, parsed.value(), role);
}

} // namespace zlatkor::consumption

// MeterGridModel: a consumption table's rows in their display forms and colours, reading back what
// the user types.
#pragma once

#include "consumption/module/meter_spec.h"
#include "storage/layouts.h"
#include "storage/table_model.h"

#include <QColor>
#include <QIdentityProxyModel>

namespace zlatkor::consumption {

class MeterTable;

// Sits over the TableModel of the meter table, one column per ColumnSpec.
class MeterGridModel : public QIdentityProxyModel {
    Q_OBJECT
public:
    static const QColor MonthBackground;
    static const QColor DerivedBackground;

    explicit MeterGridModel(MeterTable& meter, QObject* parent = nullptr);

    // DisplayRole: the column's form; EditRole: the plain value as text; BackgroundRole: the
    // month and derived columns; TextAlignmentRole: numbers to the right.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Text as typed: a value that is no number is refused with a message and changes nothing.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    const ColumnSpec& column(int column) const;

signals:
    void inputRefused(const QString& message);

private:
    zlatkor::FieldType fieldType(int column) const;
    QVariant storedValue(const QModelIndex& index) const;

    MeterTable& m_meter;
    TableModel* m_source = nullptr;
};

} // namespace zlatkor::consumption

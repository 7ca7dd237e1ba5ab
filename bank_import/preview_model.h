// PreviewModel: the rows of an import plan in the import dialog, with a tick per row.
#pragma once

#include "bank_import/module/import_plan.h"

#include <QAbstractTableModel>

namespace zlatkor {

class PreviewModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Month, Date, Text, Amount, Supplement, Status, ColumnCount };

    explicit PreviewModel(QObject* parent = nullptr);

    void setPlan(ImportPlan plan);
    const ImportPlan& plan() const { return m_plan; }
    // Ticks every row that may be ticked, or none.
    void setAllTicked(bool on);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

signals:
    void tickedChanged();

private:
    bool holds(const QModelIndex& index) const;
    QVariant display(const PlannedRow& row, int column) const;

    ImportPlan m_plan;
};

} // namespace zlatkor

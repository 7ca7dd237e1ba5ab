// TableModel: the visible rows of a Table as an item model for the grids, following its changes.
#pragma once

#include "storage/money.h"

#include <QAbstractTableModel>
#include <QVector>
#include <functional>

namespace zlatkor {

class Table;

class TableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    struct Column {
        QString field;  // field name in the table
        QString header; // caption of the grid column
        bool editable = true;
    };
    using MoneyFormatter = std::function<QString(Money)>;

    TableModel(Table& table, QVector<Column> columns, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    // DisplayRole: plain text (dates d.M.yyyy, money by the formatter); EditRole: raw value.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Writes through the table (edit, set, post); false when the table refuses.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    void setMoneyFormatter(MoneyFormatter formatter); // default: the locale's currency form
    int currentRow() const;                           // the table's current row, -1 when empty
    void setCurrentRow(int row);

signals:
    void currentRowChanged(int row);

private:
    bool isCell(const QModelIndex& index) const;
    void resolveFields();
    QString displayText(const QVariant& value, int field) const;

    Table& m_table;
    QVector<Column> m_columns;
    QVector<int> m_fields; // field index per column, -1 when the table lacks it
    MoneyFormatter m_moneyFormatter;
};

} // namespace zlatkor

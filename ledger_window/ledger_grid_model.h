// LedgerGridModel: the ledger grid's rows with their colours, marks and alignment, writing edits
// through TDataModule2.
#pragma once

#include "ledger_window/row_marks.h"
#include "storage/table_model.h"

#include <QColor>
#include <QIdentityProxyModel>
#include <QSet>

namespace zlatkor {

class TDataModule2;

// Sits over the TableModel of the module's table (or any model with its rows and the
// columns date, informative text, amount). Row colours and marks are read from the
// table's memory, never by a query per row.
class LedgerGridModel : public QIdentityProxyModel {
    Q_OBJECT
public:
    enum Column { DateColumn, TextColumn, AmountColumn, ColumnCount };
    // The table field shown in a column: `Datum`, `Text 80`, `Castka`.
    static QString columnField(int column);
    // The columns for the TableModel under this model, with their captions.
    static QVector<TableModel::Column> tableColumns();

    static const QColor MarkedBackground; // silver
    static const QString MarkSign;        // in the mark column of a marked row
    static const QString CurrentSign;     // in the mark column of the current row

    explicit LedgerGridModel(TDataModule2& module, QObject* parent = nullptr);

    // ForegroundRole: the row's `Cislo` colour (black when 0 or empty); BackgroundRole:
    // silver on marked rows; TextAlignmentRole: amounts to the right.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // The vertical header is the mark column: the mark sign and the current-row sign.
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    // Writes one cell as one posted row through the module (its error announcements and
    // total); the table's current row stays where it was. A null value clears the cell.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    QColor rowColour(int row) const;
    Bookmark rowKey(int row) const;  // what marks a visible row; NoBookmark for a new row
    int fieldSize(int column) const; // characters a text column holds, 0 when unlimited

    bool isMarked(int row) const;
    void toggleMark(int row);
    QSet<Bookmark> marks() const { return m_marks.all(); }
    void setMarks(const QSet<Bookmark>& rows);

signals:
    void marksChanged(const QSet<Bookmark>& rows);
    void writeFailed(const QString& message); // the storage engine refused a write

private:
    int fieldIndex(const QString& name) const;
    QVariant storedValue(int row, const QString& field) const;
    void markRowChanged(int row);
    void forgetMark(int row);
    void repaintAllMarks();
    void followCurrentRow();

    TDataModule2& m_module;
    RowMarks m_marks;
    int m_currentRow = -1;
};

} // namespace zlatkor

// PaymentGrid: the regular-payments window's grid over the open payment list; what is typed stays
// pending in the row until the row is stored, and the row is left only once it may be stored.
#pragma once

#include "storage/table_model.h"
#include "widgets/cell_editing_view.h"

#include <QDate>
#include <QStyledItemDelegate>

namespace zlatkor {

class MessageService;
class PaymentsModule;

// The rows of the open list; cells change the pending row, nothing is written here.
class PaymentGridModel : public TableModel {
    Q_OBJECT
public:
    enum Column { StartColumn, EndColumn, NameColumn, AmountColumn, ColumnCount };

    explicit PaymentGridModel(Table& table, QObject* parent = nullptr);

    // Amounts to the right.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // Only the current row takes values; a null value empties the cell.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    int fieldSize(int column) const; // characters a text column holds, 0 otherwise

private:
    Table& m_table;
};

// Dates and amounts read as in the ledger grid, with its messages; the start date offers today.
class PaymentCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    PaymentCellDelegate(MessageService& messages, const QDate& today, QObject* parent = nullptr);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    // An invalid entry is not taken: the message shows once the editor has closed.
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

private:
    QString editText(const QModelIndex& index) const;

    MessageService& m_messages;
    QDate m_today;
};

class PaymentGrid : public CellEditingView {
    Q_OBJECT
public:
    PaymentGrid(PaymentsModule& module, MessageService& messages, const QDate& today,
                QWidget* parent = nullptr);

    PaymentGridModel* gridModel() const { return m_model; }

    // A row for a new payment: above the current one, or after the last one.
    void insertRow();
    void appendRow();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool mayLeaveRow();
    void startNewRow(bool append);
    void followTable();
    void sizeColumns();

    PaymentsModule& m_module;
    MessageService& m_messages;
    PaymentGridModel* m_model = nullptr;
    bool m_syncing = false;
};

// Shows `message` once the current event is over, so it never takes the focus from an editor
// that is still closing.
void complainLater(QObject* context, MessageService& messages, const QString& message);

} // namespace zlatkor

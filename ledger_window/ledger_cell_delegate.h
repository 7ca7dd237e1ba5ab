// LedgerCellDelegate: the editors of the ledger grid's cells and the reading of what the user
// typed.
#pragma once

#include "storage/formatting.h"

#include <QPersistentModelIndex>
#include <QStyledItemDelegate>

namespace zlatkor {

class MessageService;
class PickLists;

class LedgerCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    // Reads the pick lists whenever an editor opens; complains through `messages`.
    // `ledgerYear` completes dates typed without a year (today's year, from the clock).
    LedgerCellDelegate(const PickLists& pickLists, MessageService& messages, int ledgerYear,
                       QObject* parent = nullptr);

    void setLedgerYear(int year) { m_year = year; }
    int ledgerYear() const { return m_year; }

    // The value a typed text stands for in a column: a date, money units, a text, or a
    // null value for an emptied date or amount. An invalid text gives the message to show.
    using Reading = CellReading;
    Reading read(int column, const QString& typed) const;

    // Date and text cells get an editable pick list, the amount a line edit; what is in
    // the cell is selected so that typing replaces it.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    // An invalid entry is not written: the message is shown once the editor has closed. An
    // entry the model could not write (a disk fault) is kept for the cell's next editor.
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;
    // The cell whose typed text a failed write left for its next editor; invalid when none.
    QModelIndex retryIndex() const { return m_retry.index; }
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

    static QString editorText(const QWidget* editor);

private:
    QString editText(const QModelIndex& index) const;
    void complain(const QString& message) const;

    struct Retry {
        QPersistentModelIndex index;
        QString typed;
    };

    const PickLists& m_pickLists;
    MessageService& m_messages;
    int m_year;
    mutable Retry m_retry;
};

} // namespace zlatkor

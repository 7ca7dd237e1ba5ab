// LedgerGrid: the database window's grid over the current ledger, with row marks, pick lists and
// cell editing.
#pragma once

#include "ledger_window/ledger_grid_model.h"
#include "widgets/cell_editing_view.h"

#include <QDate>
#include <QSet>
#include <QStringList>
#include <QTableView>

#include <memory>

class QMenu;

namespace zlatkor {

class LedgerCellDelegate;
class MessageService;
class PickLists;
class TDataModule2;
class TableModel;

class LedgerGrid : public CellEditingView {
    Q_OBJECT
public:
    enum Column {
        DateColumn = LedgerGridModel::DateColumn,
        TextColumn = LedgerGridModel::TextColumn,
        AmountColumn = LedgerGridModel::AmountColumn,
        ColumnCount = LedgerGridModel::ColumnCount
    };

    // Shows the table of `module` (the grid never opens or closes it). `messages` shows
    // the complaints about typed dates and amounts; `today` fills the date pick list and
    // gives the ledger year.
    LedgerGrid(TDataModule2& module, MessageService& messages, const QDate& today,
               const QStringList& quickTexts, QWidget* parent = nullptr);
    ~LedgerGrid() override;

    // Clears and refills both pick lists: today and the six days before it (today first),
    // and the quick informative texts in table order.
    void rebuildPickLists(const QDate& today, const QStringList& quickTexts);
    QStringList datePickList() const;
    QStringList textPickList() const;

    // Year of dates typed without one ("5.1.", "5.1"); today's year unless set.
    void setLedgerYear(int year);
    int ledgerYear() const;

    // Marks keyed by the rows' bookmarks; they live as long as the grid.
    QSet<Bookmark> marks() const;
    void setMarks(const QSet<Bookmark>& rows);
    bool isRowMarked(int row) const;
    void toggleMark(int row); // also by a click in the mark column and by Space

    void setBackgroundColour(const QColor& colour); // `BckgDatabaze`
    QColor backgroundColour() const;

    // The grid's pop-up menu (not owned; the window sets the one of its kind).
    void setGridMenu(QMenu* menu);
    QMenu* gridMenu() const;

    // "Přidat nad položku": an empty row above the current one with its date cell in
    // editing. The Insert key calls this too, so the window's entry should call it as well.
    // A new row nobody fills in is dropped when the cursor leaves it (the table does so).
    void insertRowAbove();

    // The user's column widths, to be remembered with the window's placement; restoring keeps
    // the informative text filling the rest and the amounts fitting.
    QByteArray columnWidths() const;
    void restoreColumnWidths(const QByteArray& widths);

    LedgerGridModel* gridModel() const { return m_gridModel; }
    // A typed cell the table refused to write (a disk fault) waits to come back into its editor.
    bool hasRefusedEntry() const;
    TableModel* tableModel() const { return m_tableModel; }

signals:
    void marksChanged(const QSet<Bookmark>& rows);
    void deleteRequested(); // Ctrl+Delete: the window asks its delete confirmation
    void focusEntered();    // the focus came into the grid from outside (the total is recomputed)

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    void setUpLook();
    void sizeColumns();
    void fillTextColumn();
    void columnResized(int column, int oldWidth, int newWidth);
    void fitAmounts(int firstRow, int lastRow);
    bool startRowFromKey(const QKeyEvent* event);
    bool appendBelowLastRow();
    void followTable();
    void toggleMarkAt(int row);
    void moveToNextCell();
    void onFocusChanged(QWidget* old, QWidget* now);
    bool ownsWidget(const QWidget* widget) const;

    TDataModule2& m_module;
    TableModel* m_tableModel = nullptr;
    LedgerGridModel* m_gridModel = nullptr;
    std::unique_ptr<PickLists> m_pickLists;
    LedgerCellDelegate* m_delegate = nullptr;
    QMenu* m_gridMenu = nullptr;
    QMetaObject::Connection m_focusWatch;
    bool m_syncing = false;
    bool m_layingOut = false;
};

} // namespace zlatkor

// Table: one table file opened as a dataset with a current row, in the user's row order.
#pragma once

#include "storage/change_history.h"
#include "storage/layouts.h"
#include "storage/money.h"
#include "storage/money_sum.h"

#include <QDate>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVector>
#include <functional>
#include <memory>

namespace zlatkor {

// Opaque, stable handle of one row for as long as the table stays open.
using Bookmark = qint64;
constexpr Bookmark NoBookmark = -1;

class Table : public QObject {
    Q_OBJECT
public:
    enum class State { Inactive, Browse, Edit, Insert };

    // Decides for one stored row whether it is visible while filtering is on.
    // `row` is the stored position (0-based, user order); read it with valueAt().
    using RowFilter = std::function<bool(const Table& table, int row)>;

    explicit Table(QObject* parent = nullptr);
    ~Table() override;

    // --- opening -------------------------------------------------------------
    // `folder` is relative to the current directory (the program folder) or absolute;
    // `name` may carry sub-folders with '\' or '/', e.g. "Data01\Leden.db".
    // Folders and the file are matched without regard to letter case.
    void setFolder(const QString& folder);
    void setTableName(const QString& name);
    QString folder() const;
    QString tableName() const;

    // Opens the file named by folder and table name. Throws StorageError when the file
    // is missing, is not a table, or lacks a field its layout requires; creates nothing.
    // The expected layout is taken from the delivered table of the same file name,
    // unless one is given.
    void open(const TableLayout* expected = nullptr);
    void open(const QString& folder, const QString& name, const TableLayout* expected = nullptr);
    void close(); // cancels a pending edit
    // The exact sum of the field `field` over every row of a table file, read straight from
    // the file without loading its rows: found, opened and checked as open() does, with its
    // messages; a field that is not money counts as asMoney() reads it. Throws StorageError.
    static MoneySum sumOfFile(const QString& folder, const QString& name, const QString& field,
                              const TableLayout* expected = nullptr);
    bool isOpen() const;
    // Read only from the next open on: the file is opened so that nothing writes to it, and
    // every change (edit, insert, append, delete, cell writes, bulk walks) is refused with a
    // StorageError before anything moves.
    void setReadOnly(bool on);
    bool isReadOnly() const;
    QString filePath() const; // resolved absolute path while open
    void refresh();           // re-reads the rows from the file, keeps the current row if it exists

    // --- fields --------------------------------------------------------------
    int fieldCount() const;
    int fieldIndex(const QString& name) const; // exact name; -1 when absent
    const FieldDef& fieldDef(int index) const;

    // --- walking (over visible rows) ----------------------------------------
    void first();
    void last();
    void next();  // past the last row: eof() becomes true, the row stays the last
    void prior(); // before the first row: bof() becomes true, the row stays the first
    bool eof() const;
    bool bof() const;
    bool isEmpty() const;
    int recordCount() const; // visible rows
    int recNo() const;       // 1-based position among visible rows, 0 when empty
    void setRecNo(int recNo);

    // --- current row values --------------------------------------------------
    // Reading a field that does not exist throws StorageError.
    QVariant value(const QString& field) const; // Money fields as qint64 units, dates as QDate
    bool isNull(const QString& field) const;
    QString asString(const QString& field) const; // empty for NULL
    Money asMoney(const QString& field) const;    // zero for NULL
    QDate asDate(const QString& field) const;     // invalid for NULL
    double asDouble(const QString& field) const;  // 0 for NULL
    qint64 asInteger(const QString& field) const; // 0 for NULL
    bool asBool(const QString& field) const;      // false for NULL

    // Setting requires Edit or Insert state (throws otherwise). Text longer than the
    // field size is cut to the size. A null QVariant clears the field.
    void setValue(const QString& field, const QVariant& value);
    void setText(const QString& field, const QString& text);
    void setMoney(const QString& field, Money money);
    void setDate(const QString& field, const QDate& date); // invalid date clears
    void setDouble(const QString& field, double value);
    void setInteger(const QString& field, qint64 value);
    void setBool(const QString& field, bool value);
    void clearField(const QString& field);

    // Any stored row, visible or not (0-based stored position).
    int storedRowCount() const;
    QVariant valueAt(int row, int fieldIndex) const;
    QVariant valueAt(int row, const QString& field) const;
    int currentStoredRow() const; // -1 when empty

    // Visible position (0-based) <-> stored position; -1 when not visible.
    int storedRowOfVisible(int visibleRow) const;
    int visibleRowOfStored(int storedRow) const;

    // --- editing -------------------------------------------------------------
    State state() const;
    // The pending row is a new one nobody filled in (nothing set differs from empty).
    bool isUntouchedNewRow() const;
    // Moving to another row (first … setRecNo, gotoBookmark, insert, append) writes a pending
    // row, except a new row nobody filled in: that one is dropped.
    void edit();   // current row into Edit state; on an empty table behaves as append()
    void insert(); // new empty row above the current row (Insert state)
    void append(); // new empty row after the last row (Insert state)
    void post();   // writes the pending row: one transaction (or part of the open bulk walk)
    void cancel(); // drops the pending changes or the new row
    void remove(); // deletes the current row; the next row becomes current

    // Writes one field of many stored rows without moving the current row (a pending edit is
    // posted first): one transaction, or part of the open bulk walk. Values are converted
    // as setValue() does; a value that does not fit throws before anything is written.
    struct CellWrite {
        int row; // stored position
        int field;
        QVariant value;
    };
    void writeCells(const QVector<CellWrite>& cells);

    // Appends rows after the last stored row as append() and post() would, one after another,
    // without moving the current row (on a table that was empty the first new row becomes
    // current). `values` holds one value per entry of `fields` for every row, converted as
    // setValue() does; a value that does not fit throws before anything is written. One
    // transaction and one step of the history, or part of the open bulk walk.
    void appendRows(const QVector<int>& fields, const QVector<QVariant>& values);
    // Deletes every stored row, also rows hidden by the filter (a pending edit or new row is
    // dropped first): one statement, in its own transaction or as part of the open bulk walk.
    void removeAll();

    // --- bookmarks -----------------------------------------------------------
    Bookmark bookmark() const;                // NoBookmark when empty
    Bookmark bookmarkAt(int storedRow) const; // NoBookmark for a new row not written yet
    bool gotoBookmark(Bookmark bookmark);     // false when the row is gone or hidden
    bool bookmarkValid(Bookmark bookmark) const;

    // --- filter --------------------------------------------------------------
    void setFilter(RowFilter filter);
    void setFiltered(bool on);
    bool isFiltered() const;
    void refilter(); // re-evaluates the filter for every row (e.g. marks changed)

    // --- long walks ----------------------------------------------------------
    // Notifications are held back while suspended (nested); resuming sends one
    // dataReset() when rows or values changed meanwhile, and one currentRowChanged().
    void disableControls();
    void enableControls();
    bool controlsDisabled() const;

    // Every post between beginBulk() and commitBulk() is one transaction: a crash in
    // between leaves the table as it was before beginBulk().
    void beginBulk();
    void commitBulk();
    void rollbackBulk(); // also re-reads the rows
    bool inBulk() const;
    // The same across two table files: every post of this table and of `other` until the
    // commit is one transaction over both, so a crash or a kill leaves all of it written or
    // none of it. Commit or roll back through either; closing either rolls back both.
    void beginBulkWith(Table& other);

    // --- history of changes --------------------------------------------------
    // While enabled, every write is a step: a post, a delete, a cell write, a whole bulk walk.
    // undo() takes the latest step back and redo() does it again, each in one transaction, with
    // the rows back in their places and order; both post a pending row first and refuse during
    // a bulk walk. They return false when there is nothing to take back or do again and throw
    // StorageError (the file and the rows stay as they were). The steps survive closing and
    // reopening the same file; another file or disabling forgets them.
    void setHistoryEnabled(bool on);
    bool historyEnabled() const;
    ChangeHistory& history(); // grouping, pausing, side changes
    bool canUndo() const;
    bool canRedo() const;
    bool undo();
    bool redo();

signals:
    void dataReset();                 // opened, closed, refreshed, filter changed, resumed
    void currentRowChanged();         // after scroll
    void rowChanged(int visibleRow);  // a posted edit, a pending value or a cancel changed this row
    void rowInserted(int visibleRow); // a new row is visible at this position (pending or posted)
    void rowRemoved(int visibleRow);  // a row left this position (deleted or cancelled insert)
    // Sent just before the change, for item models that must announce it beforehand.
    void rowAboutToBeInserted(int visibleRow);
    void rowAboutToBeRemoved(int visibleRow);
    void stateChanged(zlatkor::Table::State state);
    void afterPost();      // a row was written
    void afterDelete();    // a row was deleted
    void historyChanged(); // a step was recorded, taken back or done again, or all forgotten

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

// RAII form of beginBulk/commitBulk: rolls back unless commit() was called.
class BulkWalk {
public:
    explicit BulkWalk(Table& table, bool suspendNotifications = true);
    // One walk over two table files (Table::beginBulkWith).
    BulkWalk(Table& table, Table& with, bool suspendNotifications = true);
    ~BulkWalk();
    void commit();
    BulkWalk(const BulkWalk&) = delete;
    BulkWalk& operator=(const BulkWalk&) = delete;

private:
    void suspend(bool on);

    Table& m_table;
    Table* m_with = nullptr;
    bool m_suspend;
    bool m_done = false;
};

// Writes made in its lifetime are not recorded in the table's history (housekeeping walks).
class HistoryPause {
public:
    explicit HistoryPause(Table& table) : m_history(table.history()) { m_history.pause(); }
    ~HistoryPause() { m_history.resume(); }
    HistoryPause(const HistoryPause&) = delete;
    HistoryPause& operator=(const HistoryPause&) = delete;

private:
    ChangeHistory& m_history;
};

// Creates an empty table file with the layout's columns. Only the data generator and
// test fixtures create tables; the program never does. Throws StorageError.
void createTableFile(const QString& path, const TableLayout& layout);

// Checks, reading only, that the file at `path` is a whole table file (SQLite's quick check of
// every page) with the fields of `layout` when one is given. Throws StorageError naming
// `displayName`.
void checkTableFile(const QString& path, const QString& displayName, const TableLayout* layout);

} // namespace zlatkor

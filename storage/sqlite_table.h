// SqliteTable: the SQLite side of one open table file: schema, row loading, writes, transactions.
#pragma once

#include "storage/layouts.h"
#include "storage/money_sum.h"
#include "storage/row_store.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QVector>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace zlatkor {

class SqliteTable {
public:
    // What identifies the file's state: device, inode, size, time of change.
    struct FileStamp {
        quint64 device = 0;
        quint64 inode = 0;
        qint64 size = -1;
        qint64 changedNs = 0;
        bool operator==(const FileStamp& other) const;
    };
    SqliteTable() = default;
    ~SqliteTable();
    SqliteTable(const SqliteTable&) = delete;
    SqliteTable& operator=(const SqliteTable&) = delete;

    // Opens an existing file read-write, or only for reading (never creates it) and reads its
    // fields. `displayName` names the table in messages. Throws StorageError.
    void open(const QString& path, const QString& displayName, bool readOnly = false);
    void close();
    bool isOpen() const { return m_db != nullptr; }
    const QVector<FieldDef>& fields() const { return m_fields; }
    // Works the fields the layout names at the kind servingKind() gives.
    void serveLayout(const TableLayout& layout);

    void loadRows(RowStore& rows); // all rows, in row order
    // SQLite's quick check of every page of the file; throws StorageError unless it is sound.
    void quickCheck();
    // The sum of one field over all rows as an amount; NULL counts as zero.
    MoneySum sumColumn(int column);

    // Writes of the columns listed in `columns` (field indices) with `values` (per field).
    qint64 insertRow(const QVector<int>& columns, const QVector<QVariant>& values, qint64 order);
    // Puts a row back under the rowid it had (a change taken back).
    void insertRowAs(qint64 rowid, const QVector<int>& columns, const QVector<QVariant>& values,
                     qint64 order);
    // The same with `values` one per column; for many rows of the same columns.
    sqlite3_stmt* insertStatement(const QVector<int>& columns, bool withRowid = false);
    qint64 insertRow(sqlite3_stmt* statement, const QVector<int>& columns, const QVariant* values,
                     qint64 order);
    void updateRow(qint64 rowid, const QVector<int>& columns, const QVector<QVariant>& values);
    void updateOrder(qint64 rowid, qint64 order);
    void updateCell(qint64 rowid, int column, const QVariant& value); // one field of one row
    // One field of many rows set to one value: a few statements instead of one per row.
    void updateCellOfRows(const std::vector<qint64>& rowids, int column, const QVariant& value);
    void deleteRow(qint64 rowid);
    void deleteAllRows();

    // Every write first checks that the file is still the one this table read and wrote: a
    // file another program replaced or changed since is refused (StorageError), never written
    // with rows and row identities of the file that was there before.
    void begin(); // BEGIN IMMEDIATE
    void commit();
    void rollback();
    void savepoint();
    void releaseSavepoint();
    void rollbackToSavepoint();
    bool inTransaction() const;

    // Joining: this file is attached to `host`'s connection and this table's writes go through
    // it, so one transaction of the host covers both files (SQLite commits them atomically
    // together). Only outside a transaction; leaving detaches and goes back to its own.
    void joinConnectionOf(SqliteTable& host);
    void leaveConnection();
    bool isJoined() const { return m_own != nullptr; }

private:
    void readFields();
    void exec(const char* sql); // a write
    void exec(const char* sql, const QString& what);
    sqlite3_stmt* cached(const QByteArray& key, const QByteArray& sql);
    sqlite3_stmt* updateStatement(const QVector<int>& columns);
    void stepDone(sqlite3_stmt* statement);
    QByteArray& bindBuffer(int index); // what parameter `index` is bound from
    QString readFailed() const;        // "Chyba čtení tabulky <name>"
    QString writeFailed() const;       // "Chyba zápisu do tabulky <name>"
    // `what`, the engine's last failure in Czech and its own words as a detail.
    QString failureMessage(const QString& what) const;
    [[noreturn]] void fail(const QString& what) const;
    int systemError() const; // errno behind the engine's latest failure, 0 when unknown

    void finalizeStatements();
    FileStamp currentStamp() const; // size -1 when the file is gone
    void noteFile();                // the file as this table found it when it opened
    // Throws when another program replaced or changed the file; else its stamp before the
    // write, which noteWrite() records with the stamp after it.
    FileStamp checkFile();
    void noteWrite(const FileStamp& before);

    sqlite3* m_db = nullptr;  // the connection in use: its own, or the host's while joined
    sqlite3* m_own = nullptr; // its own connection while joined
    QByteArray m_dataTable;   // the table's SQL name on the connection in use
    QString m_displayName;
    QByteArray m_path;  // the table's own file
    FileStamp m_stamp;  // the file as this table last saw it
    FileStamp m_before; // the file when the open transaction or joint began
    QVector<FieldDef> m_fields;
    QVector<QByteArray> m_quotedNames;
    QHash<QByteArray, sqlite3_stmt*> m_statements;
    QHash<QByteArray, sqlite3_stmt*> m_ownStatements; // kept for its own connection while joined
    std::vector<QByteArray> m_bindBuffers;
};

} // namespace zlatkor

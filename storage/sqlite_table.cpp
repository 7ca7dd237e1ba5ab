#include "storage/sqlite_table.h"

#include "platform/error.h"
#include "storage/engine_errors.h"
#include "storage/field_values.h"
#include "storage/sql_columns.h"

#include <QFile>
#include <QFileInfo>
#include <QMutex>

#include <algorithm>
#include <cerrno>
#include <deque>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zlatkor {

namespace {

QByteArray quoted(const QString& name) {
    return quotedIdentifier(name).toUtf8();
}

// The one SQL table of a table file and its row-order column, quoted.
const QByteArray DataTable = quoted(dataTableName());
const QByteArray OrderColumn = quoted(orderColumnName());
// The schema a joined table file is attached under on its host's connection.
const QByteArray JoinedSchema = "\"joined\"";

QByteArray columnsKey(char kind, const QVector<int>& columns) {
    QByteArray key(1, kind);
    key.reserve(1 + 2 * columns.size());
    for (int column : columns) {
        key.append(char(column & 0xff));
        key.append(char(column >> 8));
    }
    return key;
}

} // namespace

SqliteTable::~SqliteTable() {
    close();
}

void SqliteTable::open(const QString& path, const QString& displayName, bool readOnly) {
    close();
    m_displayName = displayName;
    m_dataTable = DataTable;
    const int access = readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
    const int rc =
        sqlite3_open_v2(path.toUtf8().constData(), &m_db, access | SQLITE_OPEN_NOMUTEX, nullptr);
    const QString cannotOpen = QStringLiteral("Tabulku %1 nelze otevřít").arg(displayName);
    if (rc != SQLITE_OK) {
        const QString message = engineFailureMessage(cannotOpen, sqlite3_extended_errcode(m_db),
                                                     QString::fromUtf8(sqlite3_errmsg(m_db)),
                                                     sqlite3_system_errno(m_db));
        close();
        throw StorageError(message);
    }
    m_path = QFile::encodeName(path);
    try {
        sqlite3_busy_timeout(m_db, 2000);
        // One file per table: the rollback journal lives only while a write is open.
        exec("PRAGMA journal_mode=DELETE", cannotOpen);
        exec("PRAGMA synchronous=FULL", cannotOpen);
        // Room for a whole large ledger: a write of every row then never spills pages to the
        // file before its commit (each spill costs a sync of the journal).
        exec("PRAGMA cache_size=-16384", cannotOpen);
        readFields();
    } catch (const StorageError&) {
        close();
        throw;
    }
    noteFile();
}

void SqliteTable::finalizeStatements() {
    for (sqlite3_stmt* statement : std::as_const(m_statements))
        sqlite3_finalize(statement);
    m_statements.clear();
}

void SqliteTable::close() {
    if (isJoined())
        leaveConnection();
    finalizeStatements();
    if (m_db)
        sqlite3_close_v2(m_db);
    m_db = nullptr;
    m_fields.clear();
    m_quotedNames.clear();
    m_path.clear();
    m_stamp = {};
}

void SqliteTable::readFields() {
    sqlite3_stmt* info = nullptr;
    const QByteArray sql = "PRAGMA table_info(" + DataTable + ")";
    if (sqlite3_prepare_v2(m_db, sql.constData(), int(sql.size()), &info, nullptr) != SQLITE_OK)
        fail(readFailed());
    bool hasOrder = false;
    while (sqlite3_step(info) == SQLITE_ROW) {
        const QString name =
            QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(info, 1)));
        const QString type =
            QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(info, 2)));
        if (name == orderColumnName()) {
            hasOrder = true;
            continue;
        }
        m_fields.append(fieldFromDeclaredType(name, type));
        m_quotedNames.append(quoted(name));
    }
    sqlite3_finalize(info);
    if (!hasOrder)
        throw StorageError(
            QStringLiteral("Tabulku %1 nelze otevřít: soubor není tabulka").arg(m_displayName));
}

void SqliteTable::serveLayout(const TableLayout& layout) {
    for (FieldDef& field : m_fields) {
        for (const FieldDef& expected : layout.fields) {
            if (expected.name == field.name)
                field.type = servingKind(expected.type, field.type);
        }
    }
}

void SqliteTable::quickCheck() {
    sqlite3_stmt* check = nullptr;
    if (sqlite3_prepare_v2(m_db, "PRAGMA quick_check", -1, &check, nullptr) != SQLITE_OK)
        fail(readFailed());
    const bool sound =
        sqlite3_step(check) == SQLITE_ROW &&
        qstrcmp(reinterpret_cast<const char*>(sqlite3_column_text(check, 0)), "ok") == 0;
    sqlite3_finalize(check);
    if (!sound)
        throw StorageError(QStringLiteral("Tabulka %1 je poškozená").arg(m_displayName));
}

void SqliteTable::loadRows(RowStore& rows) {
    QByteArray sql = "SELECT rowid, " + OrderColumn;
    for (const QByteArray& name : std::as_const(m_quotedNames))
        sql += ", " + name;
    sql += " FROM " + m_dataTable;
    sqlite3_stmt* select = nullptr;
    if (sqlite3_prepare_v2(m_db, sql.constData(), int(sql.size()), &select, nullptr) != SQLITE_OK)
        fail(readFailed());
    const int fieldCount = m_fields.size();
    bool inOrder = true;
    const StoredRow* previous = nullptr;
    int rc;
    while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
        StoredRow* row = rows.newRow();
        row->rowid = sqlite3_column_int64(select, 0);
        row->order = sqlite3_column_int64(select, 1);
        // Most fields of most rows are empty: those make no value at all.
        for (int i = 0; i < fieldCount; ++i) {
            if (sqlite3_column_type(select, i + 2) != SQLITE_NULL)
                row->appendValue(i, readColumn(select, i + 2, m_fields[i].type));
        }
        rows.append(row);
        if (previous && inOrder)
            inOrder = RowStore::before(*previous, *row);
        previous = row;
    }
    const QString failure = rc == SQLITE_DONE ? QString() : failureMessage(readFailed());
    sqlite3_finalize(select);
    if (!failure.isEmpty())
        throw StorageError(failure);
    // Sorting here is cheaper than letting SQLite sort whole rows by the order column; files
    // written by the program mostly hold their rows in order already.
    if (!inOrder)
        rows.sortByOrder();
}

MoneySum SqliteTable::sumColumn(int column) {
    const QByteArray sql = "SELECT " + m_quotedNames[column] + " FROM " + m_dataTable;
    sqlite3_stmt* select = nullptr;
    if (sqlite3_prepare_v2(m_db, sql.constData(), int(sql.size()), &select, nullptr) != SQLITE_OK)
        fail(readFailed());
    const bool units = m_fields[column].type == FieldType::Money;
    MoneySum sum;
    int rc;
    while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
        if (units)
            sum += Money::fromUnits(sqlite3_column_int64(select, 0));
        else if (sqlite3_column_type(select, 0) != SQLITE_NULL)
            sum += Money::fromDouble(sqlite3_column_double(select, 0));
    }
    const QString failure = rc == SQLITE_DONE ? QString() : failureMessage(readFailed());
    sqlite3_finalize(select);
    if (!failure.isEmpty())
        throw StorageError(failure);
    return sum;
}

qint64 SqliteTable::insertRow(sqlite3_stmt* statement, const QVector<int>& columns,
                              const QVariant* values, qint64 order) {
    int index = 1;
    for (int i = 0; i < columns.size(); ++i, ++index)
        bindValue(statement, index, m_fields[columns[i]].type, values[i], bindBuffer(index));
    sqlite3_bind_int64(statement, index, order);
    stepDone(statement);
    return sqlite3_last_insert_rowid(m_db);
}

qint64 SqliteTable::insertRow(const QVector<int>& columns, const QVector<QVariant>& values,
                              qint64 order) {
    sqlite3_stmt* statement = insertStatement(columns);
    int index = 1;
    for (int column : columns) {
        bindValue(statement, index, m_fields[column].type, values[column], bindBuffer(index));
        ++index;
    }
    sqlite3_bind_int64(statement, index, order);
    stepDone(statement);
    return sqlite3_last_insert_rowid(m_db);
}

void SqliteTable::insertRowAs(qint64 rowid, const QVector<int>& columns,
                              const QVector<QVariant>& values, qint64 order) {
    sqlite3_stmt* statement = insertStatement(columns, true);
    sqlite3_bind_int64(statement, 1, rowid);
    int index = 2;
    for (int column : columns) {
        bindValue(statement, index, m_fields[column].type, values[column], bindBuffer(index));
        ++index;
    }
    sqlite3_bind_int64(statement, index, order);
    stepDone(statement);
}

sqlite3_stmt* SqliteTable::insertStatement(const QVector<int>& columns, bool withRowid) {
    const QByteArray key = columnsKey(withRowid ? 'R' : 'I', columns);
    if (sqlite3_stmt* statement = m_statements.value(key))
        return statement;
    QByteArray names = withRowid ? "rowid, " : "";
    QByteArray marks = withRowid ? "?, " : "";
    for (int column : columns) {
        names += m_quotedNames[column] + ", ";
        marks += "?, ";
    }
    return cached(key, "INSERT INTO " + m_dataTable + " (" + names + OrderColumn + ") VALUES (" +
                           marks + "?)");
}

void SqliteTable::updateRow(qint64 rowid, const QVector<int>& columns,
                            const QVector<QVariant>& values) {
    sqlite3_stmt* statement = updateStatement(columns);
    int index = 1;
    for (int column : columns) {
        bindValue(statement, index, m_fields[column].type, values[column], bindBuffer(index));
        ++index;
    }
    sqlite3_bind_int64(statement, index, rowid);
    stepDone(statement);
}

void SqliteTable::updateOrder(qint64 rowid, qint64 order) {
    sqlite3_stmt* statement = m_statements.value("O");
    if (!statement)
        statement =
            cached("O", "UPDATE " + m_dataTable + " SET " + OrderColumn + " = ? WHERE rowid = ?");
    sqlite3_bind_int64(statement, 1, order);
    sqlite3_bind_int64(statement, 2, rowid);
    stepDone(statement);
}

void SqliteTable::updateCell(qint64 rowid, int column, const QVariant& value) {
    sqlite3_stmt* statement = updateStatement({column});
    bindValue(statement, 1, m_fields[column].type, value, bindBuffer(1));
    sqlite3_bind_int64(statement, 2, rowid);
    stepDone(statement);
}

// Rows go in chunks of a fixed size so one prepared statement serves them all; the last chunk
// repeats its final rowid, which IN takes once.
void SqliteTable::updateCellOfRows(const std::vector<qint64>& rowids, int column,
                                   const QVariant& value) {
    constexpr int Chunk = 500;
    if (rowids.size() < 2) {
        for (qint64 rowid : rowids)
            updateCell(rowid, column, value);
        return;
    }
    const QByteArray key = columnsKey('M', {column});
    sqlite3_stmt* statement = m_statements.value(key);
    if (!statement) {
        QByteArray marks = "?";
        for (int i = 1; i < Chunk; ++i)
            marks += ", ?";
        statement = cached(key, "UPDATE " + m_dataTable + " SET " + m_quotedNames[column] +
                                    " = ? WHERE rowid IN (" + marks + ")");
    }
    for (size_t start = 0; start < rowids.size(); start += Chunk) {
        bindValue(statement, 1, m_fields[column].type, value, bindBuffer(1));
        for (int i = 0; i < Chunk; ++i)
            sqlite3_bind_int64(statement, 2 + i, rowids[std::min(start + i, rowids.size() - 1)]);
        stepDone(statement);
    }
}

// "UPDATE … SET <columns> = ? … WHERE rowid = ?", prepared once per set of columns.
sqlite3_stmt* SqliteTable::updateStatement(const QVector<int>& columns) {
    const QByteArray key = columnsKey('U', columns);
    if (sqlite3_stmt* statement = m_statements.value(key))
        return statement;
    QByteArray assignments;
    for (int column : columns)
        assignments += (assignments.isEmpty() ? "" : ", ") + m_quotedNames[column] + " = ?";
    return cached(key, "UPDATE " + m_dataTable + " SET " + assignments + " WHERE rowid = ?");
}

void SqliteTable::deleteRow(qint64 rowid) {
    sqlite3_stmt* statement = m_statements.value("D");
    if (!statement)
        statement = cached("D", "DELETE FROM " + m_dataTable + " WHERE rowid = ?");
    sqlite3_bind_int64(statement, 1, rowid);
    stepDone(statement);
}

// Without a condition SQLite empties the table at once instead of row by row.
void SqliteTable::deleteAllRows() {
    sqlite3_stmt* statement = m_statements.value("A");
    if (!statement)
        statement = cached("A", "DELETE FROM " + m_dataTable);
    stepDone(statement);
}

void SqliteTable::begin() {
    m_before = checkFile();
    exec("BEGIN IMMEDIATE");
}

void SqliteTable::commit() {
    exec("COMMIT");
    noteWrite(m_before);
}

void SqliteTable::rollback() {
    if (inTransaction()) {
        exec("ROLLBACK");
        noteWrite(m_before); // taking a write back writes the file as well
    }
}

bool SqliteTable::FileStamp::operator==(const FileStamp& other) const {
    return device == other.device && inode == other.inode && size == other.size &&
           changedNs == other.changedNs;
}

namespace {

// The writes of every table of this program per file, as stamps before and after, so that a
// table sees which changes of its file since it last looked were the program's own (another
// handle on the same file) and which came from outside.
struct OwnWrite {
    QByteArray path;
    SqliteTable::FileStamp before;
    SqliteTable::FileStamp after;
};
constexpr int RememberedWrites = 4096;
std::deque<OwnWrite>& ownWrites() {
    static std::deque<OwnWrite> writes;
    return writes;
}
QMutex ownWritesLock;

bool reachedByOwnWrites(const QByteArray& path, SqliteTable::FileStamp from,
                        const SqliteTable::FileStamp& to) {
    const QMutexLocker locker(&ownWritesLock);
    for (const OwnWrite& write : ownWrites()) {
        if (write.path == path && write.before == from)
            from = write.after;
    }
    return from == to;
}

} // namespace

SqliteTable::FileStamp SqliteTable::currentStamp() const {
    struct stat info {};
    if (m_path.isEmpty() || ::stat(m_path.constData(), &info) != 0)
        return {};
    return {quint64(info.st_dev), quint64(info.st_ino), qint64(info.st_size),
            qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec};
}

void SqliteTable::noteFile() {
    m_stamp = currentStamp();
}

// A file that is gone is left to the engine, which tells it as moved or deleted.
SqliteTable::FileStamp SqliteTable::checkFile() {
    const FileStamp now = currentStamp();
    if (now.size < 0 || now == m_stamp || reachedByOwnWrites(m_path, m_stamp, now)) {
        m_stamp = now;
        return now;
    }
    throw StorageError(writeFailed() +
                       QStringLiteral(": soubor mezitím nahradil nebo změnil jiný program. "
                                      "Úpravu zrušte (Esc), okno zavřete a tabulku otevřete "
                                      "znovu."));
}

void SqliteTable::noteWrite(const FileStamp& before) {
    m_stamp = currentStamp();
    const QMutexLocker locker(&ownWritesLock);
    std::deque<OwnWrite>& writes = ownWrites();
    writes.push_back({m_path, before, m_stamp});
    if (writes.size() > RememberedWrites)
        writes.pop_front();
}

void SqliteTable::savepoint() {
    exec("SAVEPOINT post");
}

void SqliteTable::releaseSavepoint() {
    exec("RELEASE post");
}

void SqliteTable::rollbackToSavepoint() {
    if (inTransaction())
        exec("ROLLBACK TO post; RELEASE post");
}

bool SqliteTable::inTransaction() const {
    return m_db && sqlite3_get_autocommit(m_db) == 0;
}

void SqliteTable::joinConnectionOf(SqliteTable& host) {
    if (isJoined() || host.isJoined() || !m_db || !host.m_db || inTransaction() ||
        host.inTransaction())
        throw StorageError(writeFailed());
    m_before = checkFile();
    const QByteArray attach = "ATTACH DATABASE ?1 AS " + JoinedSchema;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(host.m_db, attach.constData(), int(attach.size()), &statement,
                           nullptr) != SQLITE_OK)
        host.fail(writeFailed());
    sqlite3_bind_text(statement, 1, sqlite3_db_filename(m_db, "main"), -1, SQLITE_TRANSIENT);
    const int rc = sqlite3_step(statement);
    sqlite3_finalize(statement);
    if (rc != SQLITE_DONE)
        host.fail(writeFailed());
    m_own = m_db;
    m_db = host.m_db;
    m_ownStatements.swap(m_statements);
    m_dataTable = JoinedSchema + "." + DataTable;
    try {
        // Both files under a rollback journal synced in full: the host's commit then goes
        // through a super-journal and is atomic across them.
        exec("PRAGMA \"joined\".journal_mode=DELETE");
        exec("PRAGMA \"joined\".synchronous=FULL");
    } catch (const StorageError&) {
        leaveConnection();
        throw;
    }
}

void SqliteTable::leaveConnection() {
    if (!isJoined())
        return;
    finalizeStatements();
    sqlite3_exec(m_db, "DETACH DATABASE \"joined\"", nullptr, nullptr, nullptr);
    m_db = m_own;
    m_own = nullptr;
    m_statements.swap(m_ownStatements);
    m_dataTable = DataTable;
    noteWrite(m_before); // the host's commit or rollback wrote it too
}

void SqliteTable::exec(const char* sql) {
    exec(sql, writeFailed());
}

void SqliteTable::exec(const char* sql, const QString& what) {
    if (sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        fail(what);
}

sqlite3_stmt* SqliteTable::cached(const QByteArray& key, const QByteArray& sql) {
    sqlite3_stmt* statement = m_statements.value(key);
    if (statement)
        return statement;
    if (sqlite3_prepare_v3(m_db, sql.constData(), int(sql.size()), SQLITE_PREPARE_PERSISTENT,
                           &statement, nullptr) != SQLITE_OK)
        fail(writeFailed());
    m_statements.insert(key, statement);
    return statement;
}

// The bindings are cleared: none may point into a bind buffer that serves the next statement.
void SqliteTable::stepDone(sqlite3_stmt* statement) {
    // A statement of its own is a transaction of its own: its file is checked first.
    const bool alone = !inTransaction();
    FileStamp before;
    if (alone) {
        try {
            before = checkFile();
        } catch (const StorageError&) {
            sqlite3_clear_bindings(statement);
            throw;
        }
    }
    const int rc = sqlite3_step(statement);
    const QString message = rc == SQLITE_DONE ? QString() : failureMessage(writeFailed());
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    if (alone)
        noteWrite(before); // also a failed one: its rollback may have written the file
    if (!message.isEmpty())
        throw StorageError(message);
}

QByteArray& SqliteTable::bindBuffer(int index) {
    if (size_t(index) >= m_bindBuffers.size())
        m_bindBuffers.resize(size_t(index) + 1);
    return m_bindBuffers[size_t(index)];
}

QString SqliteTable::readFailed() const {
    return QStringLiteral("Chyba čtení tabulky %1").arg(m_displayName);
}

QString SqliteTable::writeFailed() const {
    return QStringLiteral("Chyba zápisu do tabulky %1").arg(m_displayName);
}

QString SqliteTable::failureMessage(const QString& what) const {
    return engineFailureMessage(what, sqlite3_extended_errcode(m_db),
                                QString::fromUtf8(sqlite3_errmsg(m_db)), systemError());
}

// The journal beside an open table could not be made: the engine's last system error is of a
// retry that found no journal; the folder says why it cannot hold one.
int SqliteTable::systemError() const {
    int error = sqlite3_system_errno(m_db);
    const char* file = sqlite3_db_filename(m_db, "main");
    if ((sqlite3_extended_errcode(m_db) & 0xff) == SQLITE_CANTOPEN && file && *file) {
        const QByteArray folder =
            QFile::encodeName(QFileInfo(QString::fromUtf8(file)).absolutePath());
        if (access(folder.constData(), W_OK) != 0)
            error = errno;
    }
    return error;
}

void SqliteTable::fail(const QString& what) const {
    throw StorageError(failureMessage(what));
}

} // namespace zlatkor

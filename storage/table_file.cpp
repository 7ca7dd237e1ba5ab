// Creation of empty table files; the program itself never creates tables.
#include "storage/table.h"

#include "platform/error.h"
#include "storage/sql_columns.h"

#include <QFile>
#include <QFileInfo>
#include <sqlite3.h>

namespace zlatkor {

namespace {

class Connection {
public:
    explicit Connection(const QString& path) {
        const int rc = sqlite3_open_v2(path.toUtf8().constData(), &m_db,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (rc != SQLITE_OK) {
            const StorageError error = failure(path);
            sqlite3_close(m_db); // a failed open still hands out a connection to release
            throw error;
        }
    }
    ~Connection() { sqlite3_close(m_db); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    void exec(const QString& sql, const QString& path) {
        if (sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
            throw failure(path);
    }

private:
    StorageError failure(const QString& path) const {
        const QString reason =
            m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QStringLiteral("out of memory");
        return StorageError(QStringLiteral("Tabulku %1 nelze vytvořit: %2").arg(path, reason));
    }

    sqlite3* m_db = nullptr;
};

void removeWithJournal(const QString& path) {
    QFile::remove(path);
    QFile::remove(path + QStringLiteral("-journal"));
}

void writeEmptyTable(const QString& path, const TableLayout& layout) {
    Connection db(path);
    db.exec(QStringLiteral("BEGIN"), path);
    db.exec(createTableSql(layout), path);
    db.exec(QStringLiteral("COMMIT"), path);
}

} // namespace

void createTableFile(const QString& path, const TableLayout& layout) {
    if (QFileInfo::exists(path))
        throw StorageError(QStringLiteral("Tabulka %1 již existuje.").arg(path));
    // Built under a side name and renamed, so a failure or a kill never leaves a
    // half-made table under the real name.
    const QString side = path + QStringLiteral(".new");
    removeWithJournal(side);
    try {
        writeEmptyTable(side, layout);
    } catch (...) {
        removeWithJournal(side);
        throw;
    }
    if (!QFile::rename(side, path)) {
        removeWithJournal(side);
        throw StorageError(QStringLiteral("Tabulku %1 nelze vytvořit.").arg(path));
    }
}

} // namespace zlatkor

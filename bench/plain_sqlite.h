// PlainDb: the plain SQLite connection the benchmarks measure the engine against.
#pragma once

#include <QByteArray>
#include <QString>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <vector>

namespace zlatkor::bench {

// Same journal and sync settings as the engine, so only the engine's own work differs.
class PlainDb {
public:
    explicit PlainDb(const QString& path) {
        sqlite3_open_v2(path.toUtf8().constData(), &m_db, SQLITE_OPEN_READWRITE, nullptr);
        exec("PRAGMA journal_mode=DELETE");
        exec("PRAGMA synchronous=FULL");
    }
    ~PlainDb() {
        for (sqlite3_stmt* statement : m_statements)
            sqlite3_finalize(statement);
        sqlite3_close(m_db);
    }
    PlainDb(const PlainDb&) = delete;
    PlainDb& operator=(const PlainDb&) = delete;

    void exec(const char* sql) { sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr); }
    // Finalized by finalize() or when the connection closes.
    sqlite3_stmt* prepare(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(m_db, sql, -1, &statement, nullptr);
        m_statements.push_back(statement);
        return statement;
    }
    void finalize(sqlite3_stmt* statement) {
        m_statements.erase(std::remove(m_statements.begin(), m_statements.end(), statement),
                           m_statements.end());
        sqlite3_finalize(statement);
    }
    sqlite3* handle() const { return m_db; }

private:
    sqlite3* m_db = nullptr;
    std::vector<sqlite3_stmt*> m_statements;
};

// Opens the file and reads every column of every row in row order with the accessor of its
// kind, in one transaction; returns a sum over what was read.
inline qint64 readEveryRow(const QString& path) {
    PlainDb db(path);
    db.exec("BEGIN");
    sqlite3_stmt* select = db.prepare("SELECT * FROM data ORDER BY _order");
    const int columns = sqlite3_column_count(select);
    qint64 bytes = 0;
    while (sqlite3_step(select) == SQLITE_ROW) {
        for (int i = 0; i < columns; ++i) {
            switch (sqlite3_column_type(select, i)) {
            case SQLITE_INTEGER:
                bytes += sqlite3_column_int64(select, i);
                break;
            case SQLITE_FLOAT:
                bytes += qint64(sqlite3_column_double(select, i));
                break;
            case SQLITE_TEXT:
                benchmark::DoNotOptimize(sqlite3_column_text(select, i));
                bytes += sqlite3_column_bytes(select, i);
                break;
            case SQLITE_BLOB:
                benchmark::DoNotOptimize(sqlite3_column_blob(select, i));
                bytes += sqlite3_column_bytes(select, i);
                break;
            default:
                break;
            }
        }
    }
    db.finalize(select);
    db.exec("COMMIT");
    return bytes;
}

// A new row above the first one, in a transaction of its own, as the engine's post does it.
class PlainInsertAboveFirst {
public:
    PlainInsertAboveFirst(PlainDb& db, sqlite3_int64 rowCount)
        : m_db(db), m_number(rowCount),
          m_insert(db.prepare("INSERT INTO data (\"Text 80\", \"Castka\", \"Autoincrement\", "
                              "_order) VALUES (?, ?, ?, ?)")) {}
    void run() {
        m_db.exec("BEGIN IMMEDIATE");
        sqlite3_bind_text(m_insert, 1, m_text.constData(), int(m_text.size()), SQLITE_STATIC);
        sqlite3_bind_int64(m_insert, 2, -1000000);
        sqlite3_bind_int64(m_insert, 3, ++m_number);
        sqlite3_bind_int64(m_insert, 4, m_order -= 1024);
        sqlite3_step(m_insert);
        sqlite3_reset(m_insert);
        m_db.exec("COMMIT");
    }

private:
    PlainDb& m_db;
    sqlite3_int64 m_number;
    sqlite3_int64 m_order = 0;
    sqlite3_stmt* m_insert;
    const QByteArray m_text = QStringLiteral("Nový řádek").toUtf8();
};

} // namespace zlatkor::bench

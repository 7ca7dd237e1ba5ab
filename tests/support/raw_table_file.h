// RawTableFile: plain SQLite access to a table file, for fixtures that fill or inspect it past the
// engine.
#pragma once

#include <QString>
#include <QVariant>
#include <QVector>

struct sqlite3;

namespace zlatkor::test {

class RawTableFile {
public:
    explicit RawTableFile(const QString& path); // throws std::runtime_error
    ~RawTableFile();
    RawTableFile(const RawTableFile&) = delete;
    RawTableFile& operator=(const RawTableFile&) = delete;

    void exec(const QString& sql);
    QVariant scalar(const QString& sql);            // first column of the first row
    QVector<QVariantList> rows(const QString& sql); // every row of a query
    sqlite3* handle() const { return m_db; }

private:
    sqlite3* m_db = nullptr;
};

// `value` as an SQL literal: NULL, a text in quotes (inner quotes doubled), or as written.
QString sqlLiteral(const QVariant& value);

// Makes every `event` ("INSERT", "UPDATE", "DELETE") on the file's rows fail.
void refuseWrites(const QString& path, const char* event);

// Creates a ledger file at `path` with `count` rows in order: "Text 80" "Položka <n>"
// padded with '.' to `textLength`, "Text 2 100" likewise, "Datum" 2009-01-01 + n % 28 days,
// "Castka" n koruny, "Kratky - Short" n (n = 1 … count), the order key n * 1024.
void createLedgerFile(const QString& path, int count, int textLength = 0);

} // namespace zlatkor::test

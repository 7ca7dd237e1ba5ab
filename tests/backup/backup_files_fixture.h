// Small files and ledgers the backup tests put into program and backup folders.
#pragma once

#include "storage/layouts.h"
#include "storage/table.h"
#include "tests/support/raw_table_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

namespace zlatkor::test {

inline void writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

inline QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A ledger of `rows` rows at `path`, replacing what was there.
inline void ledger(const QString& path, int rows) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile::remove(path);
    createLedgerFile(path, rows);
}

inline qint64 rowCount(const QString& path) {
    RawTableFile file(path);
    return file.scalar(QStringLiteral("SELECT count(*) FROM data")).toLongLong();
}

// A program folder: this year's and last year's January of different sizes, one contacts
// table, the settings file.
inline void makeProgramFolder(const QString& root) {
    ledger(root + "/Data/Leden.db", 3);
    ledger(root + "/Data/Data01/Leden.db", 5);
    QDir().mkpath(root + "/RiVa Data");
    createTableFile(root + "/RiVa Data/TextData.db", textLayout());
    writeFile(root + "/Zlatkor.ini", "[Nastaveni]\nScr=1\n");
}

// Two backups for a restore from both: January of 10 rows and February of 11 in the first,
// January of 20 in the second.
inline void makeTwoBackups(const QString& first, const QString& second) {
    ledger(first + "/Data/Leden.db", 10);
    ledger(first + "/Data/Unor.db", 11);
    ledger(second + "/Data/Leden.db", 20);
}

} // namespace zlatkor::test

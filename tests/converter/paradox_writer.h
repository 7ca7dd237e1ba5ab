// ParadoxWriter: builds Paradox table files (.db and .mb) for tests and benchmarks of the import.
#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <QVector>

namespace zlatkor::test {

struct ParadoxField {
    QString name;
    quint8 type; // the header's type code (zlatkor::paradox::FieldType)
    int size;    // as declared; for memo and binary kinds the bytes in the record
};

struct ParadoxOptions {
    int blockKb = 2;
    int version = 12; // 12 writes a 261-byte table name, older ones 79 bytes
    int codePage = 1250;
    quint32 encryption = 0;
    int rowsPerBlock = 0;       // 0: as many as a block holds
    bool reversedBlocks = true; // blocks lie in the file in the opposite order of their list
};

struct ParadoxFiles {
    QByteArray db;
    QByteArray mb; // empty when the table has no memo or binary field
};

// Values as the reader gives them back (QString, QDate, QTime, QDateTime, double, qint64,
// bool, QByteArray; BCD as decimal text); a null value writes an empty field.
ParadoxFiles writeParadoxTable(const QVector<ParadoxField>& fields,
                               const QVector<QVector<QVariant>>& rows,
                               const ParadoxOptions& options = {});

// Writes the .db file at `dbPath` and, when there is one, the .mb file beside it.
void saveParadoxTable(const QString& dbPath, const ParadoxFiles& files);

// The fields of the ledger layout as the old version's tables declare them.
QVector<ParadoxField> ledgerParadoxFields();

} // namespace zlatkor::test

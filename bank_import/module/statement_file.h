// A statement file: its bytes read whole (within a limit), its format told, its items read.
#pragma once

#include "bank_import/module/csv_reader.h"
#include "bank_import/module/statement.h"

#include <QByteArray>
#include <QString>

namespace zlatkor {

// Larger files are refused before reading: no bank writes a month's statement this big.
inline constexpr qint64 MaxStatementBytes = 256LL * 1024 * 1024;

struct StatementBytes {
    QByteArray bytes;
    QString error; // the Czech reason the file cannot be read; empty when read
};
StatementBytes readStatementBytes(const QString& path);

StatementFormat detectStatementFormat(const QByteArray& bytes);

// Reads the bytes in their format; a CSV needs a complete mapping (otherwise its error says
// so). An unknown format gives unknownFormatMessage().
Statement readStatement(const QByteArray& bytes, const CsvMapping* mapping,
                        const ReadProgress& progress = {});

QString missingCsvMappingMessage();

} // namespace zlatkor

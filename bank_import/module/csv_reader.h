// Statements as CSV: the columns mean what the user's mapping says they mean.
#pragma once

#include "bank_import/module/statement.h"

#include <QByteArray>
#include <QStringList>
#include <QVector>

namespace zlatkor {

enum class CsvEncoding { Utf8, Windows1250 };

// Which column holds what (0-based; -1 none). An amount is one signed column or a pair of
// debit and credit columns (debit counted negative whatever its sign).
struct CsvMapping {
    QChar separator = QLatin1Char(';');
    CsvEncoding encoding = CsvEncoding::Utf8;
    QChar decimal = QLatin1Char(',');
    QString dateFormat = QStringLiteral("d.M.yyyy");
    int dateColumn = -1;
    int textColumn = -1;
    int amountColumn = -1;
    int debitColumn = -1;
    int creditColumn = -1;
    int noteColumn = -1; // goes into the supplement

    // A date and an amount (or both debit and credit) are given.
    bool isComplete() const;
    bool operator==(const CsvMapping& other) const;
    bool operator!=(const CsvMapping& other) const { return !(*this == other); }

    // Kept as one line of text ("1;utf8;,;d.M.yyyy;0;1;2;-1;-1;3") and read back; a text
    // that does not read gives no mapping.
    QString toText() const;
    static std::optional<CsvMapping> fromText(const QString& text);
};

// The date formats the mapping dialog offers, the first being the Czech one.
QStringList csvDateFormats();

// The file's text in the mapping's encoding (UTF-8 with or without its mark).
QString decodeCsv(const QByteArray& bytes, CsvEncoding encoding);

// Records of the text, split at the separator outside quotes; quotes are taken off, doubled
// quotes kept as one, a quoted separator or line break stays in the field. Each record
// remembers the line where it starts; empty lines give no record.
struct CsvRecord {
    int line = 0;
    QStringList fields;
};
QVector<CsvRecord> splitCsv(const QString& text, QChar separator, int maxRecords = -1);

// A guess for a file never mapped: the separator that splits the first line most, UTF-8
// unless the bytes are not, and the columns whose headings name them ("Datum", "Částka" …).
CsvMapping guessCsvMapping(const QByteArray& bytes);

// The first line that is not empty, as it is in the file (the key of a remembered mapping).
QString csvHeaderLine(const QByteArray& bytes, CsvEncoding encoding);

// True when the bytes are text, not markup, whose first line splits into at least two fields
// and which has a line after it.
bool looksLikeCsv(const QByteArray& bytes);

// The first record is the heading; every other record is an item, or a bad item with its line
// when its date or amount does not read (a total line, say).
Statement readCsv(const QByteArray& bytes, const CsvMapping& mapping,
                  const ReadProgress& progress = {});

} // namespace zlatkor

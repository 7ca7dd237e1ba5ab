// Small hand-made statements: GPC lines built field by field, a camt.053 document around
// entries, and the months' rows as a test reads them back.
#pragma once

#include "storage/money.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QVector>

class QTemporaryDir;

namespace zlatkor::test {

// One 075 line's fields, as the file holds them (digits, DDMMYY dates).
struct GpcItem {
    QByteArray account = "0000000001234567";
    QByteArray counter = "0000192000145399";
    QByteArray id = "0000000004711";
    qint64 halere = 12345;
    char code = '1';
    QByteArray variableSymbol = "0000001234";
    QByteArray bank = "0800";
    QByteArray constantSymbol = "0308";
    QByteArray specificSymbol = "0000000000";
    QByteArray valueDate = "150126";
    QString name = QStringLiteral("Nájem");
    QByteArray currency = "0203";
    QByteArray booked = "150126";
};

QByteArray gpcHeader(const QByteArray& account = "0000000001234567");
QByteArray gpcLine(const GpcItem& item);
// Lines joined with CR LF, as banks write them.
QByteArray gpcFile(const QVector<QByteArray>& lines);

// Writes `bytes` as the file `name` of `dir`; empty when it cannot be written.
QString writeStatementFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes);

// A camt.053 document holding `entries` (each a whole <Ntry> element) for account CZ65….
QByteArray camtDocument(const QByteArray& entries);

// The rows of a month file: date, text, amount units, supplement.
struct LedgerRow {
    QDate date;
    QString text;
    qint64 units = 0;
    QString supplement;
    bool operator==(const LedgerRow& o) const {
        return date == o.date && text == o.text && units == o.units && supplement == o.supplement;
    }
};
QVector<LedgerRow> monthRows(const QString& dataFolder, int month);

} // namespace zlatkor::test

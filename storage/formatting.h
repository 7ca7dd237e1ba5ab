// Formatting and parsing of amounts and dates as the user sees and types them.
#pragma once

#include "storage/money.h"
#include "storage/money_sum.h"

#include <QDate>
#include <QLocale>
#include <QString>
#include <QVariant>

namespace zlatkor {

// The outcome of reading what the user typed: a value, or the Czech message to show.
template <typename T> class ParseResult {
public:
    static ParseResult success(const T& value) { return ParseResult(value, QString()); }
    static ParseResult failure(const QString& error) { return ParseResult(T(), error); }

    bool isValid() const { return m_error.isEmpty(); }
    const T& value() const { return m_value; }
    const QString& error() const { return m_error; }

private:
    ParseResult(const T& value, const QString& error) : m_value(value), m_error(error) {}
    T m_value;
    QString m_error;
};

// Messages of the parsers.
QString invalidAmountMessage();   // "Neplatná částka"
QString tooManyDecimalsMessage(); // more than four decimal places
QString invalidDateMessage();     // "Neplatné datum"

// Amounts are formatted exactly however wide (a single Money converts to a MoneySum).

// Total of a ledger, pattern "#,##0.00 Kč": grouped, two decimals, " Kč" (1 234,50 Kč).
QString formatTotal(const MoneySum& amount, const QLocale& locale = QLocale());

// Month result, pattern "0.00": two decimals, no grouping (1234,50).
QString formatMonthResult(const MoneySum& amount, const QLocale& locale = QLocale());

// Shortest decimal form: no grouping, no trailing zeros (12,5; 12; -0,0001).
QString formatPlain(const MoneySum& amount, const QLocale& locale = QLocale());

// Pattern "#,##0.###" with `maxDecimals` hashes: grouped, at most that many decimals (0..4),
// no trailing zeros (1 234,5; -300).
QString formatGroupedUpTo(const MoneySum& amount, int maxDecimals,
                          const QLocale& locale = QLocale());

// The locale's currency form with two decimals (1 234,50 Kč in Czech).
QString formatCurrency(const MoneySum& amount, const QLocale& locale = QLocale());

// A date as the locale shows dates: d.M.yyyy in Czech (5.1.2009); empty for a null date.
QString formatDate(const QDate& date, const QLocale& locale = QLocale());

// What the user typed into an amount cell. Accepted: blanks and the locale's group
// separator between digits, a leading '+' or '-', the locale's decimal separator and
// also '.' (unless the locale groups with '.'), the ending ",-" for whole koruny, and a
// trailing currency symbol ("Kč"). More than four decimals is an error, never rounded.
// Empty text is an error; the caller decides whether empty means "no amount".
ParseResult<Money> parseAmount(const QString& text, const QLocale& locale = QLocale());

// What the user typed into a grid's date or amount cell: empty text (blanks around it do not
// count) is no value; text that does not read gives the message to show, naming what was typed.
struct CellReading {
    QVariant value; // a QDate, amount units (qint64), or null
    QString error;
};
CellReading readDateCell(const QString& typed, int currentYear);
// What a cell editor shows of such a value, so that reading it back gives the value again:
// a date as d.M.yyyy, amount units in their shortest decimal form, anything else as text.
QString cellEditText(const QVariant& value);
CellReading readAmountCell(const QString& typed, const QLocale& locale = QLocale());

// What the user typed into a date cell, day first: "5.1.2009", "05.01.2009",
// "5. 1. 2009", "5.1.09" (two digits mean 20yy), "5.1." or "5.1" (in `currentYear`).
ParseResult<QDate> parseDate(const QString& text, int currentYear);

} // namespace zlatkor

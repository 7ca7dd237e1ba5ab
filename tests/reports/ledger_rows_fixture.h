// Ledger rows for the tests of exports and printing: written into a table, varied samples,
// the files read back.
#pragma once

#include "reports/module/ledger_rows.h"
#include "storage/ledger_walks.h"
#include "storage/table.h"

#include <QFile>
#include <QRegularExpression>

namespace zlatkor::test {

// An amount in hundredths of a koruna.
inline Money halere(qint64 value) {
    return Money::fromUnits(value * 100);
}

// Appends `rows` to the table file `name` of folder "Data" below the current directory.
inline void writeRows(const QString& name, const QVector<LedgerRow>& rows) {
    Table table;
    table.open(QStringLiteral("Data"), name);
    BulkWalk walk(table);
    for (const LedgerRow& row : rows) {
        table.append();
        table.setDate(ledgerField::Date, row.date);
        table.setText(ledgerField::Text, row.text);
        table.setMoney(ledgerField::Amount, row.amount);
        table.setText(ledgerField::Supplement, row.supplement);
        table.post();
    }
    walk.commit();
}

// `count` rows of a household month: incomes and expenses, long texts, rows without a date.
inline QVector<LedgerRow> householdRows(int count) {
    static const char* const texts[] = {
        "Nájem",
        "Výplata",
        "Nákup potravin – Albert",
        "Elektřina, záloha na leden, únor a březen podle nového ceníku dodavatele",
        "Benzín",
        "Kapesné",
        "Pojištění domácnosti a odpovědnosti z běžného občanského života rodiny",
        "Telefon",
        "Kino",
        "Dárek k narozeninám",
    };
    static const qint64 amounts[] = {-540000, 3215050, -123490, -280000, -95000,
                                     -30000,  -412025, -49900,  -36000,  -150000};
    QVector<LedgerRow> rows;
    for (int i = 0; i < count; ++i) {
        const int k = i % 10;
        const QDate date = i % 13 == 12 ? QDate() : QDate(2009, 1, 1 + i % 28);
        rows.append({date, QString::fromUtf8(texts[k]), halere(amounts[k] - (i / 10) * 1000),
                     i % 3 == 0 ? QStringLiteral("Za leden") : QString()});
    }
    return rows;
}

inline QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Pages of a PDF file: its page objects.
inline int pdfPageCount(const QByteArray& pdf) {
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page[^s]"));
    return int(QString::fromLatin1(pdf).count(page));
}

} // namespace zlatkor::test

// LedgerGridFixture: a program folder with January open in the monthly data module and a ledger
// grid over it.
#pragma once

#include "ledger_window/ledger_grid.h"
#include "storage/ledger_module.h"
#include "storage/ledger_walks.h"
#include "tests/support/fake_services.h"
#include "tests/support/temp_program_folder.h"

#include <QApplication>
#include <QStandardPaths>
#include <QTest>

#include <memory>

namespace zlatkor::test {

// One ledger row as a test writes it; a null colour or number leaves the field empty.
struct LedgerRow {
    QDate date;
    QString text;
    qint64 amountUnits = 0;
    QVariant colour;
    QVariant number;
};

inline void writeRow(Table& table, const LedgerRow& row) {
    table.append();
    table.setDate(ledgerField::Date, row.date);
    table.setText(ledgerField::Text, row.text);
    table.setMoney(ledgerField::Amount, Money::fromUnits(row.amountUnits));
    if (!row.colour.isNull())
        table.setDouble(ledgerField::Colour, row.colour.toDouble());
    if (!row.number.isNull())
        table.setInteger(ledgerField::Number, row.number.toLongLong());
    table.post();
}

inline void pinTestEnvironment() {
    QStandardPaths::setTestModeEnabled(true);
    QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic));
}

class LedgerGridFixture {
public:
    static QDate today() { return QDate(2009, 1, 15); }
    static QStringList quickTexts() {
        return {QStringLiteral("Nákup potravin"), QStringLiteral("Elektřina"),
                QStringLiteral("Nájem")};
    }

    // Rows are written in one bulk walk, then the grid is made over the open table.
    explicit LedgerGridFixture(const QVector<LedgerRow>& rows) {
        module = std::make_unique<TDataModule2>();
        module->Soubor(QStringLiteral("Leden.db"));
        Table& table = module->table();
        {
            BulkWalk walk(table);
            for (const LedgerRow& row : rows)
                writeRow(table, row);
            walk.commit();
        }
        table.first();
        grid = std::make_unique<LedgerGrid>(*module, services.messages, today(), quickTexts());
        grid->setLedgerYear(2009);
        grid->resize(1000, 500);
    }

    // Shows the grid as the active window so that keys reach it and its editors.
    bool showActive() {
        grid->show();
        grid->activateWindow();
        grid->setFocus();
        return QTest::qWaitForWindowActive(grid.get());
    }

    Table& table() { return module->table(); }
    QVariant stored(int row, const QString& field) {
        return table().valueAt(table().storedRowOfVisible(row), field);
    }
    QModelIndex cell(int row, int column) { return grid->model()->index(row, column); }

    TempProgramFolder folder;
    FakeServices services;
    std::unique_ptr<TDataModule2> module;
    std::unique_ptr<LedgerGrid> grid;
};

// Three rows whose running numbers are not their positions.
inline QVector<LedgerRow> threeRows() {
    return {{QDate(2009, 1, 2), QStringLiteral("Výplata"), 250000000, 0, 7},
            {QDate(2009, 1, 5), QStringLiteral("Nájem"), -80000000, 255, 3},
            {QDate(2009, 1, 9), QStringLiteral("Obědy"), -12345000, QVariant(), 5}};
}

} // namespace zlatkor::test

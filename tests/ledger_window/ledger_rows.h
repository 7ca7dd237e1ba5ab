// Small ledger fixtures for the tools' tests: a program folder with "Leden.db" filled past the
// engine, opened on the monthly data module.
#pragma once

#include "storage/ledger_module.h"
#include "storage/ledger_walks.h"
#include "tests/support/raw_table_file.h"
#include "tests/support/temp_program_folder.h"

#include <QDate>
#include <QLocale>
#include <QStandardPaths>
#include <QStringList>

#include <memory>

namespace zlatkor::test {

struct ToolRow {
    QString text;
    QDate date = {};
    qint64 koruny = 0;
    QString supplement = {};
};

class ToolLedger {
public:
    explicit ToolLedger(const QList<ToolRow>& rows) {
        QStandardPaths::setTestModeEnabled(true);
        QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic));
        RawTableFile raw(path());
        raw.exec(QStringLiteral("BEGIN"));
        for (int i = 0; i < rows.size(); ++i) {
            const ToolRow& r = rows[i];
            raw.exec(QStringLiteral("INSERT INTO data (\"Text 80\", \"Datum\", \"Castka\", "
                                    "\"Text 2 100\", \"Kratky - Short\", _order) "
                                    "VALUES (%1, %2, %3, %4, %5, %6)")
                         .arg(sqlLiteral(r.text),
                              sqlLiteral(r.date.isValid() ? QVariant(r.date.toString(Qt::ISODate))
                                                          : QVariant()))
                         .arg(r.koruny * 10000)
                         .arg(sqlLiteral(r.supplement.isEmpty() ? QVariant() : r.supplement))
                         .arg(i + 1)
                         .arg((i + 1) * 1024));
        }
        raw.exec(QStringLiteral("COMMIT"));
        module.Soubor(QStringLiteral("Leden.db"));
        module.table().setHistoryEnabled(true);
    }

    QString path() const { return m_folder.filePath(QStringLiteral("Data/Leden.db")); }
    Table& table() { return module.table(); }

    // One field of every stored row, in row order, as the table gives it.
    QStringList column(const QString& field) {
        QStringList values;
        for (int row = 0; row < table().storedRowCount(); ++row)
            values << table().valueAt(row, field).toString();
        return values;
    }

private:
    TempProgramFolder m_folder; // first: the module's table lives inside it

public:
    TDataModule2 module;
};

} // namespace zlatkor::test

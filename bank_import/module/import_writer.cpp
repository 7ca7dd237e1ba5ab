#include "bank_import/module/import_writer.h"

#include "platform/error.h"
#include "storage/data_folders.h"
#include "storage/table.h"

namespace zlatkor {

namespace {

const QStringList Fields = {QStringLiteral("Datum"), QStringLiteral("Text 80"),
                            QStringLiteral("Castka"), QStringLiteral("Text 2 100")};

void appendMonth(Table& table, const ImportPlan& plan, int month) {
    QVector<int> fields;
    for (const QString& name : Fields)
        fields << table.fieldIndex(name);
    QVector<QVariant> values;
    for (const PlannedRow& row : plan.rows) {
        if (row.ticked && row.month == month)
            values << row.item.date << row.text << QVariant(qint64(row.item.amount.units()))
                   << row.supplement;
    }
    table.appendRows(fields, values);
}

} // namespace

int monthOfTable(const QString& tableName) {
    const int number = tableNumber(tableName);
    return number > 0 && tableName.compare(monthFileName(number), Qt::CaseInsensitive) == 0 ? number
                                                                                            : 0;
}

ImportOutcome writeImport(const ImportPlan& plan, const QString& dataFolder, Table* open) {
    ImportOutcome outcome;
    const int openMonth = open && open->isOpen() ? monthOfTable(open->tableName()) : 0;
    for (const MonthImport& month : tickedByMonth(plan)) {
        try {
            if (month.month == openMonth) {
                appendMonth(*open, plan, month.month);
            } else {
                Table table;
                table.open(dataFolder, monthFileName(month.month));
                appendMonth(table, plan, month.month);
            }
        } catch (const Error& e) {
            outcome.error = e.message();
            return outcome;
        }
        outcome.written.append(month);
    }
    return outcome;
}

} // namespace zlatkor

#include "bank_import/module/import_command_line.h"

#include "bank_import/module/csv_mapping_store.h"
#include "bank_import/module/import_writer.h"
#include "bank_import/module/statement_file.h"
#include "platform/error.h"
#include "storage/data_folders.h"
#include "storage/formatting.h"

#include <QTextStream>

namespace zlatkor {

namespace {

QLocale czech() {
    return QLocale(QLocale::Czech, QLocale::CzechRepublic);
}

void listRows(const ImportPlan& plan, QTextStream& out) {
    for (const PlannedRow& row : plan.rows) {
        if (row.status == RowStatus::Bad) {
            out << QStringLiteral("Chybný řádek %1: %2").arg(row.item.line).arg(row.item.error)
                << Qt::endl;
        } else if (row.ticked) {
            out << formatDate(row.item.date, czech()) << '\t'
                << formatTotal(row.item.amount, czech()) << '\t' << row.text << '\t'
                << row.supplement << Qt::endl;
        }
    }
}

void listSkipped(const ImportPlan& plan, QTextStream& out) {
    std::map<QString, int> skipped;
    for (const PlannedRow& row : plan.rows) {
        if (!row.ticked)
            ++skipped[statusText(row)];
    }
    for (const auto& [status, count] : skipped)
        out << QStringLiteral("Vynecháno (%1): %2").arg(status).arg(count) << Qt::endl;
}

void listMonths(const QVector<MonthImport>& months, bool written, QTextStream& out) {
    for (const MonthImport& m : months)
        out << QStringLiteral("%1: %2 %3, součet %4")
                   .arg(monthName(m.month),
                        written ? QStringLiteral("přidáno") : QStringLiteral("nových"))
                   .arg(m.rows)
                   .arg(formatTotal(m.sum, czech()))
            << Qt::endl;
}

} // namespace

ImportArguments parseImportArguments(const QStringList& arguments) {
    ImportArguments parsed;
    parsed.requested = arguments.contains(QStringLiteral("--import-statement"));
    if (!parsed.requested)
        return parsed;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (argument == QLatin1String("--yes")) {
            parsed.write = true;
        } else if (argument == QLatin1String("--import-statement") && i + 1 < arguments.size() &&
                   !arguments.at(i + 1).isEmpty() && parsed.file.isEmpty()) {
            parsed.file = arguments.at(++i);
        } else {
            parsed.error = QStringLiteral("Neznámý nebo neúplný parametr: %1").arg(argument);
            return parsed;
        }
    }
    return parsed;
}

QString importUsage() {
    return QStringLiteral("Použití: Zlatkor --import-statement SOUBOR [--yes]\n"
                          "  SOUBOR  výpis z banky: GPC (ABO), camt.053 nebo CSV\n"
                          "  --yes   nové řádky zapsat do měsíců; bez něj se jen vypíšou");
}

int runImportCommandLine(const ImportArguments& arguments, const QString& dataFolder, int year,
                         QTextStream& out) {
    const StatementBytes file = readStatementBytes(arguments.file);
    if (!file.error.isEmpty()) {
        out << file.error << Qt::endl;
        return 1;
    }
    try {
        const CsvMapping mapping = csvMappingFor(file.bytes);
        const Statement statement = readStatement(file.bytes, &mapping);
        if (!statement.error.isEmpty()) {
            out << statement.error << Qt::endl;
            return 1;
        }
        out << QStringLiteral("Formát: %1").arg(formatName(statement.format));
        if (!statement.account.isEmpty())
            out << QStringLiteral(", účet %1").arg(statement.account);
        out << Qt::endl;
        const ImportPlan plan = planImport(statement, dataFolder, year);
        listRows(plan, out);
        listSkipped(plan, out);
        if (!arguments.write) {
            listMonths(tickedByMonth(plan), false, out);
            return 0;
        }
        const ImportOutcome outcome = writeImport(plan, dataFolder);
        listMonths(outcome.written, true, out);
        if (!outcome.error.isEmpty()) {
            out << outcome.error << Qt::endl;
            return 1;
        }
        return 0;
    } catch (const Error& e) {
        out << e.message() << Qt::endl;
        return 1;
    }
}

} // namespace zlatkor

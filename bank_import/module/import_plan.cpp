#include "bank_import/module/import_plan.h"

#include "storage/data_folders.h"
#include "storage/table.h"

#include <QHash>
#include <QSet>

#include <map>
#include <tuple>

namespace zlatkor {

namespace {

constexpr int TextSize = 80;
constexpr int SupplementSize = 100;

const QString TextField = QStringLiteral("Text 80");
const QString DateField = QStringLiteral("Datum");
const QString AmountField = QStringLiteral("Castka");
const QString SupplementField = QStringLiteral("Text 2 100");

QString idTail(const QString& id) {
    return (QStringLiteral("id ") + id).left(SupplementSize);
}

// The "id …" a supplement ends with, or empty.
QString idTailOf(const QString& supplement) {
    if (supplement.startsWith(QLatin1String("id ")))
        return supplement;
    const qsizetype at = supplement.lastIndexOf(QLatin1String(" id "));
    return at < 0 ? QString() : supplement.mid(at + 1);
}

using RowKey = std::tuple<qint64, qint64, QString>; // julian day, amount units, text

RowKey keyOf(const QDate& date, Money amount, const QString& text) {
    return {date.toJulianDay(), amount.units(), text};
}

// What one month already holds, as the duplicate check needs it.
struct MonthRows {
    QSet<QString> ids;
    std::map<RowKey, int> rows; // how many rows of each date, amount and text
};

MonthRows readMonth(const QString& dataFolder, int month) {
    MonthRows held;
    Table table;
    table.setReadOnly(true);
    table.open(dataFolder, monthFileName(month));
    const int text = table.fieldIndex(TextField);
    const int date = table.fieldIndex(DateField);
    const int amount = table.fieldIndex(AmountField);
    const int supplement = table.fieldIndex(SupplementField);
    for (int row = 0; row < table.storedRowCount(); ++row) {
        const QString tail = idTailOf(table.valueAt(row, supplement).toString());
        if (!tail.isEmpty())
            held.ids.insert(tail);
        const QVariant units = table.valueAt(row, amount);
        ++held.rows[keyOf(table.valueAt(row, date).toDate(),
                          Money::fromUnits(units.isNull() ? 0 : units.toLongLong()),
                          table.valueAt(row, text).toString())];
    }
    return held;
}

} // namespace

MoneySum ImportPlan::tickedSum() const {
    MoneySum sum;
    for (const PlannedRow& row : rows) {
        if (row.ticked)
            sum += row.item.amount;
    }
    return sum;
}

int ImportPlan::tickedCount() const {
    return int(
        std::count_if(rows.begin(), rows.end(), [](const PlannedRow& r) { return r.ticked; }));
}

QString statusText(const PlannedRow& row) {
    switch (row.status) {
    case RowStatus::New:
        return QStringLiteral("nový");
    case RowStatus::Duplicate:
        return QStringLiteral("už v databázi");
    case RowStatus::OtherYear:
        return QStringLiteral("jiný rok");
    case RowStatus::OtherMonth:
        return QStringLiteral("jiný měsíc");
    case RowStatus::OtherCurrency:
        return row.item.currency;
    case RowStatus::Bad:
        break;
    }
    return QStringLiteral("chybný řádek");
}

QString supplementOf(const StatementItem& item) {
    QStringList parts;
    if (!item.note.isEmpty())
        parts << item.note;
    const std::pair<const char*, const QString*> symbols[] = {{"VS ", &item.variableSymbol},
                                                              {"KS ", &item.constantSymbol},
                                                              {"SS ", &item.specificSymbol}};
    for (const auto& [label, value] : symbols) {
        if (!value->isEmpty())
            parts << QString::fromLatin1(label) + *value;
    }
    if (!item.counterAccount.isEmpty())
        parts << item.counterAccount;
    QString head = parts.join(QLatin1Char(' '));
    if (item.transactionId.isEmpty())
        return head.left(SupplementSize);
    const QString tail = idTail(item.transactionId);
    if (head.isEmpty() || tail.size() >= SupplementSize - 1)
        return tail;
    return head.left(SupplementSize - 1 - tail.size()).trimmed() + QLatin1Char(' ') + tail;
}

ImportPlan planImport(const Statement& statement, const QString& dataFolder, int year,
                      int onlyMonth) {
    ImportPlan plan;
    plan.format = statement.format;
    plan.account = statement.account;
    plan.rows.reserve(statement.items.size());
    QHash<int, MonthRows> months;
    for (const StatementItem& item : statement.items) {
        PlannedRow row;
        row.item = item;
        if (item.isBad()) {
            row.text = QStringLiteral("řádek %1: %2").arg(item.line).arg(item.error);
            plan.rows.append(row);
            continue;
        }
        row.month = item.date.month();
        row.text = item.name.left(TextSize);
        row.supplement = supplementOf(item);
        if (item.currency != QLatin1String("CZK")) {
            row.status = RowStatus::OtherCurrency;
        } else if (item.date.year() != year) {
            row.status = RowStatus::OtherYear;
        } else if (onlyMonth != 0 && row.month != onlyMonth) {
            row.status = RowStatus::OtherMonth;
        } else {
            if (!months.contains(row.month))
                months.insert(row.month, readMonth(dataFolder, row.month));
            MonthRows& held = months[row.month];
            bool duplicate = false;
            if (!item.transactionId.isEmpty()) {
                const QString tail = idTail(item.transactionId);
                duplicate = held.ids.contains(tail);
                held.ids.insert(tail);
            } else {
                int& count = held.rows[keyOf(item.date, item.amount, row.text)];
                duplicate = count > 0;
                if (duplicate)
                    --count;
            }
            row.status = duplicate ? RowStatus::Duplicate : RowStatus::New;
            row.ticked = !duplicate;
        }
        plan.rows.append(row);
    }
    return plan;
}

QVector<MonthImport> tickedByMonth(const ImportPlan& plan) {
    std::map<int, MonthImport> months;
    for (const PlannedRow& row : plan.rows) {
        if (!row.ticked)
            continue;
        MonthImport& m = months[row.month];
        m.month = row.month;
        ++m.rows;
        m.sum += row.item.amount;
    }
    QVector<MonthImport> result;
    for (const auto& [month, import] : months)
        result.append(import);
    return result;
}

} // namespace zlatkor

#include "storage/data_folders.h"

#include <QHash>

namespace zlatkor {

namespace {

struct Month {
    const char* file;
    const char* name;
};

constexpr Month months[12] = {
    {"Leden.db", "Leden"},       {"Unor.db", "Únor"},         {"Brezen.db", "Březen"},
    {"Duben.db", "Duben"},       {"Kveten.db", "Květen"},     {"Cerven.db", "Červen"},
    {"Cervenec.db", "Červenec"}, {"Srpen.db", "Srpen"},       {"Zari.db", "Září"},
    {"Rijen.db", "Říjen"},       {"Listopad.db", "Listopad"}, {"Prosinec.db", "Prosinec"}};

bool inRange(int value, int last) {
    return value >= 1 && value <= last;
}

// Upper-case file name -> number, for the three ledger families.
QHash<QString, int> buildNumbers() {
    QHash<QString, int> numbers;
    for (int n = 1; n <= 12; ++n) {
        numbers.insert(monthFileName(n).toUpper(), n);
        numbers.insert(recordFileName(1, n).toUpper(), n);
        numbers.insert(recordFileName(2, n).toUpper(), n);
    }
    return numbers;
}

} // namespace

QString dataFolder() {
    return QStringLiteral("Data");
}
QString previousYearFolder() {
    return QStringLiteral("Data/Data01");
}
QString contactsFolder() {
    return QStringLiteral("RiVa Data");
}

QString previousYearPrefix() {
    return QStringLiteral("Data01\\");
}

QString previousYearTableName(const QString& fileName) {
    return previousYearPrefix() + fileName;
}

bool hasPreviousYearPrefix(const QString& tableName) {
    const QString folder = QStringLiteral("Data01");
    if (tableName.size() <= folder.size() || !tableName.startsWith(folder, Qt::CaseInsensitive))
        return false;
    const QChar slash = tableName.at(folder.size());
    return slash == QLatin1Char('\\') || slash == QLatin1Char('/');
}

QString monthFileName(int month) {
    return inRange(month, 12) ? QString::fromUtf8(months[month - 1].file) : QString();
}

QString monthName(int month) {
    return inRange(month, 12) ? QString::fromUtf8(months[month - 1].name) : QString();
}

QString recordFileName(int group, int number) {
    if (!inRange(group, 2) || !inRange(number, 12))
        return {};
    // Group 2 puts a zero before every number, also before 10, 11 and 12.
    const QString zero = group == 2 ? QStringLiteral("0") : QString();
    return QStringLiteral("Zaznam%1%2.db").arg(zero).arg(number);
}

QString itemNameFileName(int group) {
    return inRange(group, 2) ? QStringLiteral("Položky%1.db").arg(group) : QString();
}

QString paymentFileName(int list) {
    return inRange(list, 3) ? QStringLiteral("PravPl%1.db").arg(list) : QString();
}

int tableNumber(const QString& fileName) {
    static const QHash<QString, int> numbers = buildNumbers();
    return numbers.value(fileName.toUpper(), 0);
}

} // namespace zlatkor

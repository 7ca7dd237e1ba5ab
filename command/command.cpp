#include "command/command.h"

#include "storage/data_folders.h"

namespace zlatkor {

namespace {

bool validMonth(int month) {
    return month >= 1 && month <= 12;
}

QString transitionPicture(ToolWindowKind tool) {
    switch (tool) {
    case ToolWindowKind::Calculator:
        return QStringLiteral("Kalk");
    case ToolWindowKind::Calendar:
        return QStringLiteral("Cal");
    case ToolWindowKind::Addresses:
        return QStringLiteral("Adr");
    case ToolWindowKind::PhoneList:
    case ToolWindowKind::AreaCodes:
        return QStringLiteral("Tel");
    case ToolWindowKind::Water:
    case ToolWindowKind::Electricity:
    case ToolWindowKind::Gas:
        return QStringLiteral("Spt");
    case ToolWindowKind::Settings:
        return QStringLiteral("Nast");
    case ToolWindowKind::About:
        return QStringLiteral("Info");
    default:
        return {};
    }
}

Command openTable(int kind, const QString& table, const QString& caption) {
    Command c;
    c.kind = CommandKind::OpenTable;
    c.databaseKind = kind;
    c.table = table;
    c.caption = caption;
    return c;
}

Command tableChart(const QString& table, const QString& chartKind, const QString& name) {
    Command c;
    c.kind = CommandKind::TableChart;
    c.table = table;
    c.chartKind = chartKind;
    c.caption = name;
    return c;
}

Command print(const QString& code, const QString& name) {
    Command c;
    c.kind = CommandKind::PrintTable;
    c.printCode = code;
    c.caption = name;
    return c;
}

Command withMonth(Command c, int month) {
    c.month = month;
    return c;
}

Command withRecord(Command c, int group, int n) {
    c.group = group;
    c.number = n;
    return c;
}

} // namespace

bool Command::operator==(const Command& o) const {
    return kind == o.kind && month == o.month && group == o.group && number == o.number &&
           databaseKind == o.databaseKind && table == o.table && caption == o.caption &&
           chartKind == o.chartKind && printCode == o.printCode && tool == o.tool &&
           picture == o.picture && program == o.program && srcData == o.srcData &&
           checked == o.checked;
}

QString describe(const Command& c) {
    return QStringLiteral("kind %1 month %2 group %3 n %4 db %5 table '%6' caption '%7' chart '%8' "
                          "print '%9' tool %10 picture '%11' program '%12' src '%13' checked %14")
        .arg(int(c.kind))
        .arg(c.month)
        .arg(c.group)
        .arg(c.number)
        .arg(c.databaseKind)
        .arg(c.table, c.caption, c.chartKind, c.printCode)
        .arg(int(c.tool))
        .arg(c.picture, c.program, c.srcData)
        .arg(c.checked);
}

QString monthDatabaseCaption(int month) {
    if (!validMonth(month))
        return {};
    // Lower case after the first month: the captions were typed that way.
    const QString name = monthName(month);
    return QStringLiteral("Měsíc ") + (month == 1 ? name : name.toLower());
}

QString previousYearMonthCaption(int month) {
    if (!validMonth(month))
        return {};
    return QStringLiteral("Měsíc ") + monthName(month).toLower() + previousYearSuffix();
}

QString monthPrintCode(int month) {
    return validMonth(month) ? QString::number(month) : QString();
}

QString recordPrintCode(int group, int n) {
    if (recordFileName(group, n).isEmpty())
        return {};
    return (group == 2 ? QStringLiteral("2S") : QStringLiteral("S")) + QString::number(n);
}

QString previousYearSuffix() {
    return QStringLiteral(" - 2001");
}

Command monthCommand(int month) {
    return withMonth(
        openTable(DatabaseKind::Month, monthFileName(month), monthDatabaseCaption(month)), month);
}

Command OtevriStarouDatabazi(const QString& caption, const QString& fileName) {
    return openTable(DatabaseKind::PreviousYear, previousYearTableName(fileName), caption);
}

Command previousYearMonthCommand(int month) {
    return withMonth(OtevriStarouDatabazi(previousYearMonthCaption(month), monthFileName(month)),
                     month);
}

Command monthChartCommand(int month, const QString& chartKind) {
    return withMonth(tableChart(monthFileName(month), chartKind, monthName(month)), month);
}

Command yearChartCommand(const QString& yearKind) {
    Command c;
    c.kind = CommandKind::YearChart;
    c.chartKind = yearKind;
    c.caption = QStringLiteral("Roční");
    return c;
}

Command monthPrintCommand(int month) {
    return withMonth(print(monthPrintCode(month), QString()), month);
}

Command recordCommand(int group, int n, const QString& name) {
    const int kind = group == 2 ? DatabaseKind::Group2 : DatabaseKind::Group1;
    return withRecord(openTable(kind, recordFileName(group, n), name), group, n);
}

Command previousYearRecordCommand(int group, int n, const QString& name) {
    return withRecord(OtevriStarouDatabazi(name + previousYearSuffix(), recordFileName(group, n)),
                      group, n);
}

Command recordChartCommand(int group, int n, const QString& chartKind, const QString& name) {
    return withRecord(tableChart(recordFileName(group, n), chartKind, name), group, n);
}

Command recordPrintCommand(int group, int n, const QString& name) {
    return withRecord(print(recordPrintCode(group, n), name), group, n);
}

Command toolCommand(ToolWindowKind tool) {
    Command c;
    c.kind = CommandKind::ToolWindow;
    c.tool = tool;
    c.picture = transitionPicture(tool);
    return c;
}

Command outsideProgramCommand(const QString& program) {
    Command c;
    c.kind = CommandKind::OutsideProgram;
    c.program = program;
    return c;
}

Command previousYearConsumptionCommand(const QString& srcData) {
    Command c;
    c.kind = CommandKind::PreviousYearConsumption;
    c.srcData = srcData;
    c.picture = QStringLiteral("Spt");
    return c;
}

Command monthResultCommand(int month) {
    return withMonth(plainCommand(CommandKind::MonthResult), month);
}

Command plainCommand(CommandKind kind) {
    Command c;
    c.kind = kind;
    return c;
}

} // namespace zlatkor

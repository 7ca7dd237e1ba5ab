// Command: what one menu entry or window control asks for, independent of any widget.
#pragma once

#include <QString>

namespace zlatkor {

enum class CommandKind {
    OpenTable,               // database window on one table (months, record databases, last year)
    TableChart,              // chart window on one table
    YearChart,               // chart window on the whole year
    PrintTable,              // printed report of one table
    ToolWindow,              // a tool window, after the transition picture when `Scr` is on
    OutsideProgram,          // an outside program started without waiting
    PreviousYearConsumption, // last year's consumption records handed to "OldData.exe"
    Alarm,                   // alarm settings window with its switch off
    BackgroundNone,          // no background picture
    BackgroundOpen,          // choose a background picture
    HelpContents,            // help file at its contents
    Tips,                    // tip of the day
    MoveMode,                // button move mode on or off (`checked`)
    CentreButtons,           // large buttons into the centred grid
    CloseProgram,            // close the main window
    RestoreFromTray,         // show the main window again
    // Commands of the open database window, on its current table:
    ExportText,  // the rows into a text file
    ExportHtml,  // the rows into an HTML file
    ExportCsv,   // the rows into a CSV file for a spreadsheet
    MonthResult, // the total of `month` (1..11) inserted as a row
    // A bank statement into the months: from the main menu (every month), and from the open
    // database window into its month only.
    ImportStatement,
    ImportStatementIntoTable,
};

enum class ToolWindowKind {
    None,
    Calculator,
    Calendar,
    Addresses,
    PhoneList,
    AreaCodes, // the area-code window of the phone list
    Water,
    Electricity,
    Gas,
    Settings,
    ItemNames1,
    ItemNames2,
    InfoText,
    RegularPayments,
    Backup,
    Restore,
    About,
    // Dialogs of the open database window:
    Search,
    AddWizard,
    HiddenAmount,
    AutoSupplement,
    SupplementChange,
};

// Database kinds of the database window (`TForm3.TypDatabaze`): 0 month, 1 record group 1,
// 2 record group 2, 4 previous year; 3 is never used.
namespace DatabaseKind {
inline constexpr int Month = 0;
inline constexpr int Group1 = 1;
inline constexpr int Group2 = 2;
inline constexpr int PreviousYear = 4;
} // namespace DatabaseKind

struct Command {
    CommandKind kind = CommandKind::CloseProgram;
    // Where it came from: month 1..12, or group 1..2 with database number 1..12.
    int month = 0;
    int group = 0;
    int number = 0;
    int databaseKind = 0; // OpenTable
    QString table;        // OpenTable, TableChart: file name relative to "Data" ("Data01\Leden.db")
    QString caption; // OpenTable: `JmenoDatabaze`; TableChart, YearChart: `NazevGrafu`; PrintTable:
                     // name
    QString chartKind; // TableChart, YearChart: `TForm4.Graf` ("" for a column chart)
    QString printCode; // PrintTable
    ToolWindowKind tool = ToolWindowKind::None;
    QString picture;      // ToolWindow, PreviousYearConsumption: transition picture or empty
    QString program;      // OutsideProgram
    QString srcData;      // PreviousYearConsumption: "Voda", "Elekt" or "Plyn"
    bool checked = false; // MoveMode: the new state

    bool operator==(const Command& other) const;
    bool operator!=(const Command& other) const { return !(*this == other); }
};

// Debug text of a command (test failures, logs).
QString describe(const Command& command);

// What the commands pass on, by month 1..12 or record database n 1..12 of group 1 or 2.
QString monthDatabaseCaption(int month);     // `JmenoDatabaze`: "Měsíc Leden", "Měsíc únor"
QString previousYearMonthCaption(int month); // "Měsíc leden - 2001"
QString monthPrintCode(int month);           // "1"
QString recordPrintCode(int group, int n);   // "S1", "2S1"
QString previousYearSuffix();                // " - 2001", a fixed year text

Command monthCommand(int month); // pattern A, kind 0
// Pattern A, kind 4: last year's `fileName` ("Leden.db", "Zaznam010.db") from "Data01\",
// captioned `caption`.
Command OtevriStarouDatabazi(const QString& caption, const QString& fileName);
Command previousYearMonthCommand(int month); // pattern A, kind 4
Command monthChartCommand(int month, const QString& chartKind);
Command yearChartCommand(const QString& yearKind); // "RKrivkovy" …
Command monthPrintCommand(int month);
// `name` is the database's current caption (its menu entry, or its print entry).
Command recordCommand(int group, int n, const QString& name);
Command previousYearRecordCommand(int group, int n, const QString& name);
Command recordChartCommand(int group, int n, const QString& chartKind, const QString& name);
Command recordPrintCommand(int group, int n, const QString& name);
Command toolCommand(ToolWindowKind tool); // with its transition picture
Command outsideProgramCommand(const QString& program);
Command previousYearConsumptionCommand(const QString& srcData);
Command monthResultCommand(int month); // "Vlož výsledek z měsíce …"
Command plainCommand(CommandKind kind);

} // namespace zlatkor

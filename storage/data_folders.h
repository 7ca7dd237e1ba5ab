// Data folders and table file names: months, record databases, item names, payments, table numbers.
#pragma once

#include <QString>

namespace zlatkor {

// Folders relative to the program folder.
QString dataFolder();         // "Data": the current year
QString previousYearFolder(); // "Data/Data01": the previous year, filled by the converter
QString contactsFolder();     // "RiVa Data": data that belongs to no year

// A previous-year table is addressed from "Data" as "Data01\" + file name.
QString previousYearPrefix();                           // "Data01\"
QString previousYearTableName(const QString& fileName); // "Data01\Leden.db"
bool hasPreviousYearPrefix(const QString& tableName);   // either slash, any letter case

// By number 1..12; empty text for any other number.
QString monthFileName(int month); // "Leden.db" … "Prosinec.db"
QString monthName(int month);     // "Leden", "Únor" … "Prosinec"

// Record database `number` (1..12) of `group` (1 or 2): "Zaznam7.db", "Zaznam07.db",
// "Zaznam010.db". Empty text for a group or number out of range.
QString recordFileName(int group, int number);

QString itemNameFileName(int group); // "Položky1.db", "Položky2.db"; empty otherwise
QString paymentFileName(int list);   // "PravPl1.db" … "PravPl3.db"; empty otherwise

// Number 1..12 of a month or record database from its bare file name, compared in
// upper case; 0 for any other name, including every name with a folder prefix.
int tableNumber(const QString& fileName);

} // namespace zlatkor

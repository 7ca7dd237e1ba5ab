// Database kinds of the database window and what each of them brings along.
#pragma once

#include <QString>

namespace zlatkor {

// `TForm3.TypDatabaze`: 0 month, 1 record group 1, 2 record group 2, 4 previous year.
namespace DatabaseKind {
inline constexpr int Month = 0;
inline constexpr int Group1 = 1;
inline constexpr int Group2 = 2;
inline constexpr int PreviousYear = 4;
} // namespace DatabaseKind

QString settingsSection(int kind); // "SetMesice" for months, "SetUziv1" otherwise
bool usesMonthMenu(int kind);      // month menu on the grid, else the record menu
bool hasChartMenu(int kind);       // the chart menu button may show
bool hasSettingsButton(int kind);  // previous-year tables hide it
bool insertsRegularPayments(int kind);

} // namespace zlatkor

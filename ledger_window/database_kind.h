// Database kinds of the database window and what each of them brings along.
#pragma once

#include "command/command.h"

#include <QString>

namespace zlatkor {

QString settingsSection(int kind); // "SetMesice" for months, "SetUziv1" otherwise
bool usesMonthMenu(int kind);      // month menu on the grid, else the record menu
bool hasChartMenu(int kind);       // the chart menu button may show
bool hasSettingsButton(int kind);  // previous-year tables hide it
bool insertsRegularPayments(int kind);

} // namespace zlatkor

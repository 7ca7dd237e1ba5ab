// Captions shown in place of an empty record-database name, group name or button name.
#pragma once

#include <QString>

namespace zlatkor {

// Database n (1..12): "n. " followed by twenty hyphens; empty for any other number.
QString databasePlaceholder(int n);
// Group 1 or 2: "Skupina databáze 1" / "Skupina databáze 2"; empty otherwise.
QString groupTitlePlaceholder(int group);
// Group 1 or 2: "Skupina dat. 1" / "Skupina dat. 2"; empty otherwise.
QString groupButtonPlaceholder(int group);

} // namespace zlatkor

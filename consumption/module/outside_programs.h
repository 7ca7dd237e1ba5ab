// Outside programs of the consumption records: the converters of old tables and the viewer of last
// year's records, looked for in the program folder.
#pragma once

#include <QString>

namespace zlatkor::consumption {

// The program `stem` in `programFolder` under its Windows name ("OldData.exe") or as programs
// are named here ("OldData"), in any letter case; empty when there is neither.
QString findOutsideProgram(const QString& programFolder, const QString& stem);

// The full path a converter is started under: the one found, else the Windows name in the
// program folder (whose start then fails as "Program nebyl nalezen").
QString converterPath(const QString& programFolder, const QString& stem);

// The registry's section and values the outside programs read.
QString registrySection(); // `Registrace`
QString srcDataKey();      // `SrcData`: which records the viewer shows
QString prevodKey();       // `Prevod`: an old table is being converted

} // namespace zlatkor::consumption

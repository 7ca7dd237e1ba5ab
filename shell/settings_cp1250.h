// Windows-1250 conversion for settings files written by older Czech installations.
#pragma once

#include <QByteArray>
#include <QString>

namespace zlatkor {

// Every byte maps to one character; the five unassigned bytes map to the C1
// control of the same value, as Windows does, so a file survives a round trip.
QString decodeCp1250(const QByteArray& bytes);

// Characters the code page lacks become "?".
QByteArray encodeCp1250(const QString& text);

} // namespace zlatkor

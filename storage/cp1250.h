// Windows-1250 (Central European) code page: encoding and decoding of text.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

namespace zlatkor {

// Characters that Windows-1250 cannot hold become '?'.
QByteArray toCp1250(const QString& text);
// The same, added to the end of `out`.
void appendCp1250(QByteArray& out, QStringView text);

// Every byte decodes; the five unassigned bytes keep their code as a control character.
QString fromCp1250(const QByteArray& bytes);

} // namespace zlatkor

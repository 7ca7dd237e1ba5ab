// IniFileText: the text of a settings file with the encoding it came in, read and saved whole.
#pragma once

#include "platform/error.h"

#include <QString>

namespace zlatkor {

struct IniFileText {
    enum class Encoding { Utf8, Cp1250 };

    QString text;
    Encoding encoding = Encoding::Utf8;
    bool byteOrderMark = false;
};

// UTF-8 when the bytes are valid UTF-8, Windows-1250 otherwise.
// A missing or unreadable file reads as empty text.
IniFileText loadIniFile(const QString& fileName);

// Replaces the file at once in the encoding it was read in; the old file stays whole
// when anything fails. Throws SettingsError naming the file; a file without write
// permission counts as read-only, as on Windows, also for a user who could override it.
void saveIniFile(const QString& fileName, const IniFileText& content);

// The error of a settings write that failed; the message names the file and the system's
// reason for `systemError` (errno; none for 0).
SettingsError settingsWriteError(const QString& fileName, int systemError = 0);

} // namespace zlatkor

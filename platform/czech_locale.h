// Czech number and date formats and Czech texts in Qt's own dialogs.
#pragma once

class QCoreApplication;

namespace zlatkor {

// Without a configured locale (C/POSIX) the program uses the Czech one; a configured
// locale is kept. Loads Qt's Czech translations when they are installed.
void installCzechLocale(QCoreApplication& app);

} // namespace zlatkor

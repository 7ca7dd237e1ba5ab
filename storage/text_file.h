// Writing the program's files: replaced atomically; text files in Windows-1250 with CR LF.
#pragma once

#include "platform/error.h"

#include <QByteArray>
#include <QFileDevice>
#include <QString>
#include <QStringList>

namespace zlatkor {

// Writes `bytes` into `path`, replacing the file only once all is written: a failure leaves
// an existing file as it was and no partial file behind. Throws zlatkor::Error naming the
// file, with the system's reason, when it cannot be created or written.
void writeFileReplacing(const QString& path, const QByteArray& bytes);

// Every line followed by CR LF, in Windows-1250, written as writeFileReplacing does.
void writeCp1250Lines(const QString& path, const QStringList& lines);

// The failure of writing `path` for `reason`, in the words both writers use.
Error fileWriteError(const QString& path, const QString& reason);
// The same for the system's error `error` (errno, set to 0 before the call that failed) in
// Czech, or the words of `file` when the system gave none.
Error fileWriteError(const QString& path, const QFileDevice& file, int error);

} // namespace zlatkor

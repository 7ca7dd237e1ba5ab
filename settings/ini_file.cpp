#include "settings/ini_file.h"

#include "platform/error.h"
#include "platform/system_error.h"
#include "storage/cp1250.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

#include <cerrno>

namespace zlatkor {

namespace {

const QByteArray Utf8Bom = QByteArrayLiteral("\xEF\xBB\xBF");

bool isReadOnly(const QFileInfo& info) {
    // Only the stored bits: the "user" bits ask the system, which lets root write anything.
    constexpr auto anyWrite = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
    return info.exists() && !(info.permissions() & anyWrite);
}

QByteArray encode(const IniFileText& content) {
    if (content.encoding == IniFileText::Encoding::Cp1250)
        return toCp1250(content.text);
    QStringEncoder toUtf8(QStringConverter::Utf8);
    QByteArray bytes = toUtf8(content.text);
    return content.byteOrderMark ? Utf8Bom + bytes : bytes;
}

} // namespace

SettingsError settingsWriteError(const QString& fileName, int systemError) {
    const QString shown = QDir::toNativeSeparators(QFileInfo(fileName).absoluteFilePath());
    const QString reason = systemErrorReason(systemError);
    if (reason.isEmpty())
        return SettingsError(
            QStringLiteral("Nastavení nelze zapsat do souboru \"%1\".").arg(shown));
    return SettingsError(
        QStringLiteral("Nastavení nelze zapsat do souboru \"%1\": %2.").arg(shown, reason));
}

IniFileText loadIniFile(const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();

    IniFileText content;
    content.byteOrderMark = bytes.startsWith(Utf8Bom);
    QStringDecoder fromUtf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    content.text = fromUtf8(content.byteOrderMark ? bytes.mid(Utf8Bom.size()) : bytes);
    if (fromUtf8.hasError()) {
        content.text = fromCp1250(bytes);
        content.encoding = IniFileText::Encoding::Cp1250;
        content.byteOrderMark = false;
    }
    return content;
}

void saveIniFile(const QString& fileName, const IniFileText& content) {
    if (isReadOnly(QFileInfo(fileName)))
        throw settingsWriteError(fileName);
    QSaveFile file(fileName);
    errno = 0;
    // Unbuffered, so a short write shows in write(); buffered, a full disk or a size
    // limit can lose the tail while commit() still reports success.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw settingsWriteError(fileName, errno);
    const QByteArray bytes = encode(content);
    if (file.write(bytes) != bytes.size()) {
        const int error = errno;
        file.cancelWriting();
        throw settingsWriteError(fileName, error);
    }
    if (!file.commit())
        throw settingsWriteError(fileName, errno);
}

} // namespace zlatkor

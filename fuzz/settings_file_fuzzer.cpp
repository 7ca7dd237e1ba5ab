// The settings store on a settings file of any bytes, in a folder with a Czech name: typed reads
// of a few keys, then one key written back. Read back, the file must hold its old text with that
// one value changed, in the encoding it came in (UTF-8, else Windows-1250).
#include "settings/ini_document.h"
#include "settings/ini_entry.h"
#include "settings/ini_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace zlatkor;

namespace {

QString settingsFile() {
    static QTemporaryDir run;
    static const QString file = [] {
        QDir(run.path()).mkdir(QStringLiteral("Účetnictví"));
        return run.filePath(QStringLiteral("Účetnictví/Zlatkor.ini"));
    }();
    return file;
}

void check(bool condition) {
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString fileName = settingsFile();
    {
        QFile file(fileName);
        check(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        check(file.write(reinterpret_cast<const char*>(data), qint64(size)) == qint64(size));
    }
    IniEntry entry(fileName, QStringLiteral("Nastaveni"));
    entry.readBool(QStringLiteral("RychloTl"));
    entry.readInteger(QStringLiteral("BtnColor1"));
    entry.readString(QStringLiteral("TextBudik"));
    entry.readOlderPassword(QStringLiteral("Heslo"));

    // Every letter here has its byte in Windows-1250; 0xF8 (ř) keeps such a file from ever
    // reading as UTF-8.
    const QString key = QStringLiteral("TextBudik");
    const QString value = QStringLiteral("Budík: čas – ř");
    const IniFileText before = loadIniFile(fileName);
    IniDocument expected(before.text);
    expected.setValue(QStringLiteral("Nastaveni"), key, value);
    entry.writeString(key, value);

    const IniFileText after = loadIniFile(fileName);
    check(after.text == expected.toText());
    check(after.encoding == before.encoding);
    check(after.byteOrderMark == before.byteOrderMark);
    check(entry.readString(key) == value);
    return 0;
}

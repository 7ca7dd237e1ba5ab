/*
 * Finds the outside programs on disk and names the registry entries they share with this one.
 */
#include "consumption/module/outside_programs.h"

#include "platform/file_lookup.h"

#include <QDir>

namespace zlatkor::consumption {

namespace {

QString windowsName(const QString& stem) {
    return stem + QStringLiteral(".exe");
}

} // namespace

QString findOutsideProgram(const QString& programFolder, const QString& stem) {
    const QDir folder(programFolder);
    for (const QString& name : {windowsName(stem), stem}) {
        const QFileInfo found = findIgnoringCase(folder.filePath(name));
        // A folder that happens to be called `OldData` is passed over, since only a file can be
        // started.
        if (found.isFile())
            return found.absoluteFilePath();
    }
    return {};
}

QString converterPath(const QString& programFolder, const QString& stem) {
    const QString found = findOutsideProgram(programFolder, stem);
    // The result is never empty, so a missing converter shows up as a failed start under a full
    // file name.
    return found.isEmpty() ? QDir(programFolder).filePath(windowsName(stem)) : found;
}

QString registrySection() {
    return QStringLiteral("Registrace");
}

QString srcDataKey() {
    return QStringLiteral("SrcData");
}

QString prevodKey() {
    return QStringLiteral("Prevod");
}

} // namespace zlatkor::consumption

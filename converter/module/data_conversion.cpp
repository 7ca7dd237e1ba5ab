#include "converter/module/data_conversion.h"

#include "converter/module/conversion_texts.h"
#include "converter/module/file_copy.h"
#include "converter/module/paradox_import.h"
#include "converter/module/paradox_table.h"
#include "converter/module/table_names.h"
#include "platform/message_service.h"
#include "platform/program_folder_lock.h"
#include "storage/path_resolver.h"
#include "storage/table.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QSet>
#include <algorithm>

namespace zlatkor {

namespace {

// Files of a Paradox table's own that our format does not need: its memo file (read with
// the table), its indexes and its validity checks.
bool isParadoxCompanion(const QString& suffix) {
    const QString s = suffix.toLower();
    if (s == QLatin1String("mb") || s == QLatin1String("px") || s == QLatin1String("val") ||
        s == QLatin1String("tv") || s == QLatin1String("fam"))
        return true;
    // Secondary indexes: .X01 … .Y0F, .XG0 … .YGF
    return s.size() == 3 && (s[0] == QLatin1Char('x') || s[0] == QLatin1Char('y')) &&
           (s[1].isDigit() || s[1] == QLatin1Char('g'));
}

QString stemKey(const QFileInfo& info) {
    return info.dir().filePath(info.completeBaseName()).toCaseFolded();
}

// Every file below `folder`, subfolders included, in a stable order.
QStringList filesBelow(const QString& folder) {
    QStringList files;
    if (folder.isEmpty())
        return files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    std::sort(files.begin(), files.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    return files;
}

bool sameFolder(const QString& a, const QString& b) {
    if (QDir::cleanPath(a) == QDir::cleanPath(b))
        return true;
    const QString canonicalA = QFileInfo(a).canonicalFilePath();
    return !canonicalA.isEmpty() && canonicalA == QFileInfo(b).canonicalFilePath();
}

// Rows of a copied table of our own format; -1 for any other file.
int rowsOfOurTable(const QString& path) {
    if (!isOurTableFile(path))
        return -1;
    try {
        Table table;
        const QFileInfo info(path);
        table.open(info.absolutePath(), info.fileName(), nullptr);
        return table.storedRowCount();
    } catch (const Error&) {
        return -1;
    }
}

} // namespace

struct DataConversion::Source {
    QString path;
    QString relativeFolder; // below the old Data folder, "" for the top
    bool paradox = false;
};

DataConversion::DataConversion(MessageService& messages, ReplaceQuestion& question)
    : m_messages(messages), m_question(question) {}

void DataConversion::setProgress(std::function<void(const QString&)> progress) {
    m_progress = std::move(progress);
}

void DataConversion::report(const QString& line) {
    m_summary << line;
    if (m_progress)
        m_progress(line);
}

bool DataConversion::convert(const QString& oldFolder, const QString& newFolder) {
    m_summary.clear();
    m_standing = Standing::Ask;
    if (!checkFolders(oldFolder, newFolder))
        return false;
    const QString sourceData = resolvePathCaseInsensitive(oldFolder, QStringLiteral("Data"));
    if (filesBelow(sourceData).isEmpty()) {
        m_messages.showMessage(conversion::nothingToScanMessage(), MessageKind::Error);
        return false;
    }
    QString newData = resolvePathCaseInsensitive(newFolder, QStringLiteral("Data"));
    if (newData.isEmpty())
        newData = QDir(newFolder).filePath(QStringLiteral("Data"));
    QString target = resolvePathCaseInsensitive(newData, QStringLiteral("Data01"));
    if (target.isEmpty())
        target = QDir(newData).filePath(QStringLiteral("Data01"));
    // Zlatkor running on the new installation would not see the tables change under it; while
    // the conversion holds the folder, Zlatkor does not start on it either.
    ProgramFolderLock lock(newFolder);
    if (!lock.tryLock(converterHolderName()) && lock.error().isEmpty()) {
        m_messages.showMessage(conversion::programRunningMessage(), MessageKind::Error);
        return false;
    }
    createTarget(newFolder, target);
    const bool done = bringOver(sourceData, target);
    if (done)
        m_messages.showMessage(conversion::successMessage(), MessageKind::Information);
    else
        m_messages.showMessage(conversion::failureMessage(), MessageKind::Error);
    return done;
}

bool DataConversion::checkFolders(const QString& oldFolder, const QString& newFolder) const {
    if (oldFolder.isEmpty() || newFolder.isEmpty()) {
        m_messages.showMessage(conversion::notChosenMessage(), MessageKind::Information);
        return false;
    }
    if (sameFolder(oldFolder, newFolder)) {
        m_messages.showMessage(conversion::sameFoldersMessage(), MessageKind::Warning);
        return false;
    }
    return true;
}

void DataConversion::createTarget(const QString& newFolder, const QString& target) const {
    // Made by itself, not with its parents, as the old program did: an existing folder or a
    // missing Data folder is told, and the copy below makes what is missing.
    if (!QDir().mkdir(target))
        m_messages.showMessage(conversion::cannotCreateMessage(conversion::shownPath(newFolder)),
                               MessageKind::Warning);
}

bool DataConversion::bringOver(const QString& sourceData, const QString& target) {
    const QStringList files = filesBelow(sourceData);
    const QDir top(sourceData);
    QVector<Source> sources;
    QSet<QString> paradoxStems;
    for (const QString& path : files) {
        const QFileInfo info(path);
        Source source{path, top.relativeFilePath(info.absolutePath()), false};
        if (source.relativeFolder == QLatin1String("."))
            source.relativeFolder.clear();
        source.paradox = paradox::fileKindOf(path) == paradox::FileKind::Table;
        if (source.paradox)
            paradoxStems.insert(stemKey(info));
        sources.append(source);
    }
    bool done = true;
    for (const Source& source : sources) {
        const QFileInfo info(source.path);
        if (!source.paradox && isParadoxCompanion(info.suffix()) &&
            paradoxStems.contains(stemKey(info)))
            continue;
        done = bringOne(source, target) && done;
    }
    return done;
}

bool DataConversion::bringOne(const Source& source, const QString& target) {
    const QString oldName = QFileInfo(source.path).fileName();
    const TargetTable table =
        source.paradox ? targetTableFor(oldName) : TargetTable{oldName, nullptr};
    const QString folder =
        source.relativeFolder.isEmpty() ? target : QDir(target).filePath(source.relativeFolder);
    const QString shownName =
        source.relativeFolder.isEmpty()
            ? table.fileName
            : conversion::shownPath(source.relativeFolder) + QLatin1Char('\\') + table.fileName;
    if (!QDir().mkpath(folder)) {
        report(QStringLiteral("%1 – složku nelze vytvořit").arg(shownName));
        return false;
    }
    const QString existing = resolvePathCaseInsensitive(folder, table.fileName);
    if (!existing.isEmpty() && !mayReplace(table.fileName, conversion::shownPath(folder))) {
        report(QStringLiteral("%1 – ponechán dosavadní soubor").arg(shownName));
        return true;
    }
    const QString targetPath =
        existing.isEmpty() ? QDir(folder).filePath(table.fileName) : existing;
    try {
        if (!source.paradox) {
            copyFileAtomically(source.path, targetPath);
            const int rows = rowsOfOurTable(targetPath);
            report(rows < 0 ? QStringLiteral("%1 – zkopírován").arg(shownName)
                            : QStringLiteral("%1 – zkopírována tabulka, %2")
                                  .arg(shownName, conversion::rowCount(rows)));
            return true;
        }
        const paradox::TableData data = paradox::readTable(source.path);
        const TableLayout layout =
            table.layout ? *table.layout : layoutOfParadoxTable(data, QStringLiteral("old"));
        const ImportResult result = importParadoxTable(data, layout, targetPath);
        report(QStringLiteral("%1 – převedena tabulka Paradox „%2“, %3")
                   .arg(shownName, oldName, conversion::rowCount(result.rows)));
        for (const QString& note : result.notes)
            report(QStringLiteral("    %1").arg(note));
        return true;
    } catch (const Error& error) {
        report(QStringLiteral("%1 – nepřevedeno: %2").arg(shownName, error.message()));
        return false;
    }
}

bool DataConversion::mayReplace(const QString& fileName, const QString& folder) {
    if (m_standing != Standing::Ask)
        return m_standing == Standing::All;
    switch (m_question.askReplace(fileName, folder)) {
    case ReplaceAnswer::YesToAll:
        m_standing = Standing::All;
        return true;
    case ReplaceAnswer::NoToAll:
        m_standing = Standing::None;
        return false;
    case ReplaceAnswer::Yes:
        return true;
    case ReplaceAnswer::No:
        break;
    }
    return false;
}

} // namespace zlatkor

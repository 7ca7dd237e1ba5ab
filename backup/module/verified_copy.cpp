#include "backup/module/verified_copy.h"

#include "platform/system_error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <memory>
#include <system_error>

namespace zlatkor {

namespace {

constexpr qint64 ChunkSize = 1 << 20;
const QByteArray TableHeader("SQLite format 3\0", 16);

// Holds SQLite's shared lock on a table file: writers of this and every other process wait
// until it is released, and a journal left by a crash is rolled back before the lock is held.
class ReadLock {
public:
    explicit ReadLock(const QString& path) {
        if (sqlite3_open_v2(path.toUtf8().constData(), &m_db, SQLITE_OPEN_READWRITE, nullptr) !=
            SQLITE_OK)
            return;
        sqlite3_busy_timeout(m_db, 2000); // as long as the engine waits
        m_held = exec("BEGIN") && exec("SELECT count(*) FROM sqlite_master");
    }
    ~ReadLock() {
        if (m_held)
            exec("COMMIT");
        sqlite3_close_v2(m_db);
    }
    ReadLock(const ReadLock&) = delete;
    ReadLock& operator=(const ReadLock&) = delete;

    bool held() const { return m_held; }

private:
    bool exec(const char* sql) {
        return sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    }

    sqlite3* m_db = nullptr;
    bool m_held = false;
};

bool syncToDisk(QFile& file) {
    return file.flush() && ::fdatasync(file.handle()) == 0;
}

// The system's error that stopped the latest step; some error even when it left none.
int lastError() {
    return errno != 0 ? errno : EIO;
}

// 0 when the side file holds the source and is on the disk, else the system's error.
int writeSide(const QString& source, const QString& side) {
    QFile in(source);
    QFile out(side);
    errno = 0;
    // Unbuffered: a short write (a full disk, a size limit) shows at once with its reason.
    if (!in.open(QIODevice::ReadOnly) ||
        !out.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        return lastError();
    QByteArray chunk;
    while (!(chunk = in.read(ChunkSize)).isEmpty()) {
        if (out.write(chunk) != chunk.size())
            return lastError();
    }
    if (in.error() != QFileDevice::NoError || !syncToDisk(out))
        return lastError();
    return 0;
}

bool sameContents(const QString& a, const QString& b) {
    QFile first(a);
    QFile second(b);
    if (!first.open(QIODevice::ReadOnly) || !second.open(QIODevice::ReadOnly) ||
        first.size() != second.size())
        return false;
    while (!first.atEnd()) {
        const QByteArray chunk = first.read(ChunkSize);
        if (chunk.isEmpty() || chunk != second.read(ChunkSize))
            return false;
    }
    return true;
}

// 0, or the system's error that kept the rename from happening.
int renameOver(const QString& from, const QString& to) {
    std::error_code error;
    std::filesystem::rename(std::filesystem::path(from.toStdString()),
                            std::filesystem::path(to.toStdString()), error);
    return error ? (error.value() != 0 ? error.value() : EIO) : 0;
}

// Under the lock when the source is a table; the side file is gone again on any failure.
QString copyToSide(const QString& source, const QString& side, const QString& shownName) {
    std::unique_ptr<ReadLock> lock;
    if (isTableFile(source)) {
        lock = std::make_unique<ReadLock>(source);
        if (!lock->held())
            return QStringLiteral("Tabulku %1 nelze přečíst: je poškozená nebo právě zapisovaná.")
                .arg(shownName);
    }
    if (const int error = writeSide(source, side))
        return QStringLiteral("Soubor %1 nelze zkopírovat: %2.")
            .arg(shownName, systemErrorReason(error));
    if (!sameContents(source, side))
        return QStringLiteral("Kopie souboru %1 se při kontrole neshoduje s originálem.")
            .arg(shownName);
    return {};
}

} // namespace

QString sideFileSuffix() {
    return QStringLiteral(".zlatkor-kopie");
}

bool isTableFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(TableHeader.size()) == TableHeader;
}

QString copyVerified(const QString& source, const QString& target, const QString& shownName,
                     const BeforeReplace& beforeReplace) {
    errno = 0;
    if (!QDir().mkpath(QFileInfo(target).absolutePath()))
        return QStringLiteral("Složku pro soubor %1 nelze vytvořit: %2.")
            .arg(shownName, systemErrorReason(lastError()));
    const QString side = target + sideFileSuffix();
    QString failure = copyToSide(source, side, shownName);
    if (failure.isEmpty() && beforeReplace)
        failure = beforeReplace(side);
    if (failure.isEmpty()) {
        if (const int error = renameOver(side, target))
            failure = QStringLiteral("Soubor %1 nelze nahradit: %2.")
                          .arg(shownName, systemErrorReason(error));
    }
    if (!failure.isEmpty())
        QFile::remove(side);
    return failure;
}

} // namespace zlatkor

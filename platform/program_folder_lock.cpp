#include "platform/program_folder_lock.h"

#include "platform/system_error.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace zlatkor {

namespace {

QString readHolder(int fd) {
    char buffer[256];
    const ssize_t got = pread(fd, buffer, sizeof buffer - 1, 0);
    if (got <= 0)
        return {};
    return QString::fromUtf8(buffer, int(got)).section(QLatin1Char('\n'), 0, 0).trimmed();
}

} // namespace

ProgramFolderLock::ProgramFolderLock(const QString& folder)
    : m_path(QDir(folder).filePath(fileName())) {}

ProgramFolderLock::~ProgramFolderLock() {
    if (m_fd >= 0)
        ::close(m_fd); // closing drops the lock; the file stays for the next holder
}

QString ProgramFolderLock::fileName() {
    return QStringLiteral("Zlatkor.lock");
}

bool ProgramFolderLock::tryLock(const QString& holderName) {
    if (m_fd >= 0)
        return true;
    m_holder.clear();
    m_error.clear();
    // Not inherited by the outside programs Zlatkor starts: they must not keep it locked.
    const int fd =
        ::open(QFile::encodeName(m_path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        m_error = QStringLiteral("Soubor %1 nelze otevřít: %2")
                      .arg(QDir::toNativeSeparators(m_path), systemErrorReason(errno));
        return false;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int reason = errno;
        m_holder = readHolder(fd);
        ::close(fd);
        if (reason != EWOULDBLOCK)
            m_error = QStringLiteral("Soubor %1 nelze zamknout: %2")
                          .arg(QDir::toNativeSeparators(m_path), systemErrorReason(reason));
        else if (m_holder.isEmpty())
            m_holder = zlatkorHolderName();
        return false;
    }
    m_fd = fd;
    // Who holds it, for the message of the one kept out; on a full disk it stays unnamed.
    const QByteArray text =
        holderName.toUtf8() + '\n' + QByteArray::number(qint64(getpid())) + '\n';
    const bool named =
        ftruncate(fd, 0) == 0 && pwrite(fd, text.constData(), size_t(text.size()), 0) > 0;
    Q_UNUSED(named)
    return true;
}

} // namespace zlatkor

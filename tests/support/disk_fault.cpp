#include "tests/support/disk_fault.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

namespace zlatkor::test {

namespace {

// Small enough that every write of a file fails, whatever its size.
constexpr rlim_t SizeLimit = 1;
const QString FillerName = QStringLiteral(".disk-filler");

rlimit g_previousLimit{};
void (*g_previousXfsz)(int) = SIG_DFL;

QString systemReason(const char* what) {
    return QStringLiteral("%1: %2").arg(QLatin1String(what),
                                        QString::fromLocal8Bit(strerror(errno)));
}

// Once per process: a mount namespace of its own whose mounts reach no other process.
QString enterPrivateMountNamespace() {
    static const QString failure = [] {
        if (unshare(CLONE_NEWNS) != 0)
            return systemReason("unshare(CLONE_NEWNS) is not allowed here");
        if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            return systemReason("making the mounts private failed");
        return QString();
    }();
    return failure;
}

void copyTree(const QString& from, const QString& to) {
    const QDir source(from);
    QDirIterator it(from, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString target = to + QLatin1Char('/') + source.relativeFilePath(path);
        if (it.fileInfo().isDir())
            QDir().mkpath(target);
        else
            QFile::copy(path, target);
    }
}

qint64 treeSize(const QString& folder) {
    qint64 size = 0;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        size += it.fileInfo().size();
    }
    return size;
}

QStringList foldersOf(const QString& folder) {
    QStringList folders{folder};
    QDirIterator it(folder, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        folders.append(it.next());
    return folders;
}

} // namespace

QVector<DiskFaultKind> allDiskFaults() {
    return {DiskFaultKind::FileSizeLimit, DiskFaultKind::ReadOnlyFolder, DiskFaultKind::FullDisk};
}

const char* diskFaultName(DiskFaultKind kind) {
    switch (kind) {
    case DiskFaultKind::FileSizeLimit:
        return "file-size limit";
    case DiskFaultKind::ReadOnlyFolder:
        return "read-only folder";
    case DiskFaultKind::FullDisk:
        return "full disk";
    }
    return "";
}

DiskFault::DiskFault(DiskFaultKind kind, const QString& folder)
    : m_kind(kind), m_folder(QDir(folder).absolutePath()) {
    const QString current = QDir::currentPath();
    if (current == m_folder || current.startsWith(m_folder + QLatin1Char('/')))
        m_current = current;
    const bool mounts = kind == DiskFaultKind::FullDisk ||
                        (kind == DiskFaultKind::ReadOnlyFolder && geteuid() == 0);
    if (mounts) {
        if (geteuid() != 0)
            m_unavailable = QStringLiteral("a full small file system needs root to mount a tmpfs");
        else
            m_unavailable = enterPrivateMountNamespace();
    }
    if (m_unavailable.isEmpty() && kind == DiskFaultKind::FullDisk)
        mountFullDisk();
}

DiskFault::~DiskFault() {
    stop();
    unmount();
}

void DiskFault::mountFullDisk() {
    QTemporaryDir aside;
    if (!aside.isValid()) {
        m_unavailable = QStringLiteral("no temporary folder for the files of the full disk");
        return;
    }
    copyTree(m_folder, aside.path());
    // Room for the files and their copies a little over: the filler takes the rest.
    const qint64 size = (treeSize(m_folder) * 2 + (1 << 20)) / 4096 * 4096;
    const QByteArray options = "size=" + QByteArray::number(size) + ",mode=0755";
    if (mount("zlatkor-test", QFile::encodeName(m_folder).constData(), "tmpfs",
              MS_NOSUID | MS_NODEV, options.constData()) != 0) {
        m_unavailable = systemReason("mounting a small tmpfs failed");
        return;
    }
    m_mounted = true;
    copyTree(aside.path(), m_folder);
    reenterFolder();
}

void DiskFault::unmount() {
    if (!m_mounted)
        return;
    umount2(QFile::encodeName(m_folder).constData(), MNT_DETACH);
    m_mounted = false;
    reenterFolder();
}

// The current directory keeps the folder it entered even when a mount covers it now (or
// went), and its path may read as unreachable then: it is entered again by its path.
void DiskFault::reenterFolder() const {
    if (!m_current.isEmpty())
        QDir::setCurrent(m_current);
}

void DiskFault::start() {
    if (m_on || !m_unavailable.isEmpty())
        return;
    m_on = true;
    switch (m_kind) {
    case DiskFaultKind::FileSizeLimit: {
        getrlimit(RLIMIT_FSIZE, &g_previousLimit);
        g_previousXfsz = std::signal(SIGXFSZ, SIG_IGN); // write() fails with EFBIG instead
        rlimit limited = g_previousLimit;
        limited.rlim_cur = SizeLimit;
        setrlimit(RLIMIT_FSIZE, &limited);
        break;
    }
    case DiskFaultKind::ReadOnlyFolder:
        if (geteuid() == 0) {
            const QByteArray path = QFile::encodeName(m_folder);
            if (mount(path.constData(), path.constData(), nullptr, MS_BIND | MS_REC, nullptr) ==
                0) {
                m_mounted = true;
                mount(nullptr, path.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY,
                      nullptr);
                reenterFolder();
            }
        } else {
            for (const QString& folder : foldersOf(m_folder)) {
                m_permissions.insert(folder, int(QFile::permissions(folder)));
                QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner |
                                                  QFile::ReadGroup | QFile::ExeGroup);
            }
        }
        break;
    case DiskFaultKind::FullDisk:
        fill();
        break;
    }
}

// Writes a filler until the file system refuses another byte.
void DiskFault::fill() {
    m_filler = m_folder + QLatin1Char('/') + FillerName;
    const int fd =
        ::open(QFile::encodeName(m_filler).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0)
        return;
    const QByteArray block(1 << 16, 'x');
    for (qsizetype chunk = block.size(); chunk > 0; chunk /= 16) {
        while (::write(fd, block.constData(), size_t(chunk)) == chunk) {
        }
    }
    ::fsync(fd);
    ::close(fd);
}

void DiskFault::stop() {
    if (!m_on)
        return;
    m_on = false;
    switch (m_kind) {
    case DiskFaultKind::FileSizeLimit:
        setrlimit(RLIMIT_FSIZE, &g_previousLimit);
        std::signal(SIGXFSZ, g_previousXfsz);
        break;
    case DiskFaultKind::ReadOnlyFolder:
        if (geteuid() == 0) {
            unmount();
        } else {
            for (auto it = m_permissions.cbegin(); it != m_permissions.cend(); ++it)
                QFile::setPermissions(it.key(), QFile::Permissions(it.value()));
            m_permissions.clear();
        }
        break;
    case DiskFaultKind::FullDisk:
        QFile::remove(m_filler);
        break;
    }
}

QMap<QString, QByteArray> filesBelow(const QString& folder) {
    QMap<QString, QByteArray> files;
    const QDir root(folder);
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        files.insert(root.relativeFilePath(path),
                     file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)"));
    }
    return files;
}

} // namespace zlatkor::test

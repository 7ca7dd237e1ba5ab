// DiskFault: a real write fault on one folder for a stretch of a test: a file-size limit, a
// read-only folder or a full file system.
#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QVector>

namespace zlatkor::test {

enum class DiskFaultKind { FileSizeLimit, ReadOnlyFolder, FullDisk };

// Every kind, for the rows of a table-driven test.
QVector<DiskFaultKind> allDiskFaults();
const char* diskFaultName(DiskFaultKind kind);

// Root is not stopped by permission bits, so for root the folder is made read-only by a
// read-only bind mount, and the full disk is a small tmpfs mounted over the folder with its
// files copied in. Mounts are made only in a private mount namespace of this test process
// (nothing outside sees them, and they go with the process); where that is not allowed the
// fault is unavailable and says why.
class DiskFault {
public:
    // Prepares the fault on `folder`; its files stay as they are and the fault is not on yet.
    // Files the test holds open must be opened after this (a full disk is a new file system).
    DiskFault(DiskFaultKind kind, const QString& folder);
    ~DiskFault(); // lifts the fault and undoes any mount
    DiskFault(const DiskFault&) = delete;
    DiskFault& operator=(const DiskFault&) = delete;

    // Empty when the fault can be made here, else why not (a QSKIP reason).
    QString unavailable() const { return m_unavailable; }
    // From now on writes below the folder fail (the file-size limit: every write of the
    // process).
    void start();
    // Writes succeed again; the files keep what they hold.
    void stop();

private:
    void mountFullDisk();
    void fill();
    void unmount();
    void reenterFolder() const;

    DiskFaultKind m_kind;
    QString m_folder;
    QString m_unavailable;
    bool m_on = false;
    bool m_mounted = false;
    QString m_filler;
    QString m_current;                // the current directory when it lies in the folder
    QMap<QString, int> m_permissions; // what the read-only folder had, per folder
};

// Every file below `folder` with its bytes, by relative path: what a failed write must leave.
QMap<QString, QByteArray> filesBelow(const QString& folder);

} // namespace zlatkor::test

// ProgramFolderLock: one program at a time writes a program folder, Zlatkor or the converter.
#pragma once

#include <QString>

namespace zlatkor {

// An advisory lock (flock) on "Zlatkor.lock" in the program folder, held for the holder's
// lifetime. The system drops it when the holding process ends in any way, so a killed or
// crashed program leaves no lock behind that would keep the next start out.
class ProgramFolderLock {
public:
    explicit ProgramFolderLock(const QString& folder);
    ~ProgramFolderLock(); // releases the lock
    ProgramFolderLock(const ProgramFolderLock&) = delete;
    ProgramFolderLock& operator=(const ProgramFolderLock&) = delete;

    // Takes the lock as `holderName` ("Zlatkor", "converter"). False when another running
    // program holds it (holder() names it) or the lock file cannot be made (error() says why).
    bool tryLock(const QString& holderName);
    bool isLocked() const { return m_fd >= 0; }
    // The name the holding program wrote, after a tryLock that failed for that.
    QString holder() const { return m_holder; }
    QString error() const { return m_error; }

    static QString fileName(); // "Zlatkor.lock"

private:
    QString m_path;
    int m_fd = -1;
    QString m_holder;
    QString m_error;
};

// The holder name of the main program and of the converter.
inline QString zlatkorHolderName() {
    return QStringLiteral("Zlatkor");
}
inline QString converterHolderName() {
    return QStringLiteral("converter");
}

} // namespace zlatkor

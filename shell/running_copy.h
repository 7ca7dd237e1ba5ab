// RunningCopy: Zlatkor runs once per program folder; a second copy hands over to the first.
#pragma once

#include "platform/program_folder_lock.h"

#include <QObject>
#include <QString>

class QLocalServer;

namespace zlatkor {

// Two copies writing the same tables and settings file would overwrite each other's rows and
// keys, so the first copy holds the folder's lock for its lifetime and listens on a local
// socket named after the folder; a second copy tells the user and asks the first to come to
// the front. Widget-free: the shell raises its main window on frontRequested().
class RunningCopy : public QObject {
    Q_OBJECT
public:
    explicit RunningCopy(const QString& folder, QObject* parent = nullptr);
    ~RunningCopy() override;

    // True when this copy may run on the folder: it holds the lock now (or the lock file
    // cannot be made at all, as on a read-only folder, where nothing can be written anyway).
    // False when another program holds it; refusal() is then what to tell the user.
    bool claim();
    QString refusal() const;
    // Asks the copy that holds the folder to show its main window; false when it cannot be
    // reached (the converter, or a copy that is just ending).
    bool bringFirstToFront();

    // The local socket's name: the same for every spelling of the folder's path.
    static QString serverName(const QString& folder);
    static QString alreadyRunningMessage(); // "Zlatkor už je spuštěn."
    static QString converterRunningMessage();

signals:
    void frontRequested();

private:
    void listen();

    QString m_folder;
    ProgramFolderLock m_lock;
    QLocalServer* m_server = nullptr;
};

} // namespace zlatkor

#include "platform/linux/systemd_shutdown_service.h"

#include <QProcess>

namespace zlatkor {

bool SystemdShutdownService::shutDown() {
    // systemctl returns as soon as logind has accepted or refused the request; the
    // caller needs that answer, so wait for it (briefly) instead of detaching.
    QProcess systemctl;
    systemctl.start(QStringLiteral("systemctl"), {QStringLiteral("poweroff")});
    if (!systemctl.waitForFinished(15000)) {
        systemctl.kill();
        return false;
    }
    return systemctl.exitStatus() == QProcess::NormalExit && systemctl.exitCode() == 0;
}

} // namespace zlatkor

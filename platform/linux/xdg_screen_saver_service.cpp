#include "platform/linux/xdg_screen_saver_service.h"

#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>

namespace zlatkor {

namespace {

void runIfPresent(const QString& tool, const QStringList& arguments) {
    const QString path = QStandardPaths::findExecutable(tool);
    if (!path.isEmpty())
        QProcess::startDetached(path, arguments);
}

} // namespace

ScreenSaverSettings XdgScreenSaverService::settings() const {
    return m_settings;
}

void XdgScreenSaverService::setSettings(const ScreenSaverSettings& settings) {
    m_settings = settings;
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    if (settings.enabled)
        runIfPresent(QStringLiteral("xset"),
                     {QStringLiteral("s"), QString::number(settings.timeoutSeconds)});
    else
        runIfPresent(QStringLiteral("xset"), {QStringLiteral("s"), QStringLiteral("off")});
}

void XdgScreenSaverService::start() {
    runIfPresent(QStringLiteral("xdg-screensaver"), {QStringLiteral("activate")});
}

} // namespace zlatkor

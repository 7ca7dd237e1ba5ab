#include "platform/linux/xdg_screen_saver_service.h"

#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <optional>

namespace zlatkor {

namespace {

constexpr int ToolWaitMs = 3000;
const QString SessionSchema = QStringLiteral("org.gnome.desktop.session");
const QString SaverSchema = QStringLiteral("org.gnome.desktop.screensaver");

// The output of a tool that ran and succeeded; nothing when it is missing or failed.
std::optional<QString> output(const QString& tool, const QStringList& arguments) {
    const QString path = QStandardPaths::findExecutable(tool);
    if (path.isEmpty())
        return std::nullopt;
    QProcess process;
    process.start(path, arguments);
    if (!process.waitForFinished(ToolWaitMs)) {
        process.kill();
        process.waitForFinished(ToolWaitMs);
        return std::nullopt;
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
}

bool onX11() {
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

bool desktopHasSchema() {
    return bool(output(QStringLiteral("gsettings"), {QStringLiteral("list-keys"), SessionSchema}));
}

std::optional<ScreenSaverSettings> desktopSettings() {
    if (!desktopHasSchema())
        return std::nullopt;
    const auto delay = output(QStringLiteral("gsettings"),
                              {QStringLiteral("get"), SessionSchema, QStringLiteral("idle-delay")});
    const auto active =
        output(QStringLiteral("gsettings"),
               {QStringLiteral("get"), SaverSchema, QStringLiteral("idle-activation-enabled")});
    if (!delay || !active)
        return std::nullopt;
    const int seconds = delay->section(u' ', -1).toInt(); // "uint32 300"
    return ScreenSaverSettings{*active == QLatin1String("true") && seconds > 0, seconds};
}

void setDesktopSettings(const ScreenSaverSettings& settings) {
    if (!desktopHasSchema())
        return;
    const QString gsettings = QStringLiteral("gsettings");
    output(gsettings,
           {QStringLiteral("set"), SaverSchema, QStringLiteral("idle-activation-enabled"),
            settings.enabled ? QStringLiteral("true") : QStringLiteral("false")});
    if (settings.enabled)
        output(gsettings, {QStringLiteral("set"), SessionSchema, QStringLiteral("idle-delay"),
                           QString::number(settings.timeoutSeconds)});
}

// "timeout:  600    cycle:  600" in the report of "xset q"; 0 means switched off.
std::optional<ScreenSaverSettings> xServerSettings() {
    if (!onX11())
        return std::nullopt;
    const auto report = output(QStringLiteral("xset"), {QStringLiteral("q")});
    if (!report)
        return std::nullopt;
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("timeout:\\s+(\\d+)")).match(*report);
    if (!match.hasMatch())
        return std::nullopt;
    const int seconds = match.captured(1).toInt();
    return ScreenSaverSettings{seconds > 0, seconds};
}

void setXServerSettings(const ScreenSaverSettings& settings) {
    if (!onX11())
        return;
    output(QStringLiteral("xset"),
           {QStringLiteral("s"),
            settings.enabled ? QString::number(settings.timeoutSeconds) : QStringLiteral("off")});
}

} // namespace

ScreenSaverSettings XdgScreenSaverService::settings() const {
    if (const auto desktop = desktopSettings())
        return *desktop;
    if (const auto xServer = xServerSettings())
        return *xServer;
    return m_settings;
}

void XdgScreenSaverService::setSettings(const ScreenSaverSettings& settings) {
    m_settings = settings;
    setDesktopSettings(settings);
    setXServerSettings(settings);
}

void XdgScreenSaverService::start() {
    if (output(QStringLiteral("xdg-screensaver"), {QStringLiteral("activate")}))
        return;
    if (onX11())
        output(QStringLiteral("xset"), {QStringLiteral("s"), QStringLiteral("activate")});
}

} // namespace zlatkor

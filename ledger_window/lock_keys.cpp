#include "ledger_window/lock_keys.h"

#include <QDir>
#include <QFile>

namespace zlatkor {

namespace {

// Any keyboard with the LED lit counts; none found means unknown.
std::optional<bool> ledState(const QDir& leds, const QString& suffix) {
    std::optional<bool> state;
    const QStringList names = leds.entryList({QStringLiteral("*::") + suffix},
                                             QDir::Dirs | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& name : names) {
        QFile brightness(leds.filePath(name + QStringLiteral("/brightness")));
        if (!brightness.open(QIODevice::ReadOnly))
            continue;
        const bool lit = brightness.readAll().trimmed().toInt() > 0;
        state = state.value_or(false) || lit;
    }
    return state;
}

} // namespace

LockKeyState readLockKeys() {
    return readLockKeys("/sys/class/leds");
}

LockKeyState readLockKeys(const char* ledFolder) {
    const QDir leds(QString::fromLocal8Bit(ledFolder));
    if (!leds.exists())
        return {};
    return {ledState(leds, QStringLiteral("numlock")), ledState(leds, QStringLiteral("capslock"))};
}

} // namespace zlatkor

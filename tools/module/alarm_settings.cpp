/*
 * Reads and writes the alarm's message and sound, turning the reader's marker for a missing entry
 * into an empty text or a default.
 */
#include "tools/module/alarm_settings.h"

#include "settings/program_settings.h"

namespace zlatkor::alarm {

namespace {

QString unlessMissing(const QString& value) {
    return value == QLatin1String(MissingText) ? QString() : value;
}

} // namespace

QString message(const ProgramSettings& settings) {
    return unlessMissing(settings.section().readString(MessageKey));
}

void setMessage(const ProgramSettings& settings, const QString& text) {
    settings.section().writeString(MessageKey, text);
}

QString shownSound(const ProgramSettings& settings) {
    // A missing entry and an empty one both lead to the default name.
    const QString chosen = unlessMissing(settings.registry(SoundSection).readString(SoundKey));
    return chosen.isEmpty() ? ShownDefaultSound : chosen;
}

void setSound(const ProgramSettings& settings, const QString& path) {
    settings.registry(SoundSection).writeString(SoundKey, path);
}

QString soundToPlay(const ProgramSettings& settings) {
    const QString shown = shownSound(settings);
    if (shown.compare(ShownDefaultSound, Qt::CaseInsensitive) == 0)
        return settings.filePath(DeliveredSound);
    return shown;
}

} // namespace zlatkor::alarm

// Alarm settings: the message in the settings file and the sound file in the per-user registry.
#pragma once

#include <QString>

namespace zlatkor {

class ProgramSettings;

namespace alarm {

inline const QString MessageKey = QStringLiteral("TextBudik");
inline const QString SoundKey = QStringLiteral("BudikZvuk");
inline const QString SoundSection = QStringLiteral("Registrace");
// Shown while no sound has been chosen; it stands for the sound delivered with the program.
inline const QString ShownDefaultSound = QStringLiteral("C:\\Windows\\Media\\Ding.wav");
inline const QString DeliveredSound = QStringLiteral("Ding.wav"); // in the program folder
inline const QString DefaultMessage = QStringLiteral("Budík !");

// `TextBudik`, empty when it was never written.
QString message(const ProgramSettings& settings);
// Throws SettingsError when the file cannot be written.
void setMessage(const ProgramSettings& settings, const QString& text);

// `BudikZvuk`, or the shown default name when none was chosen.
QString shownSound(const ProgramSettings& settings);
// Throws SettingsError when the value cannot be kept.
void setSound(const ProgramSettings& settings, const QString& path);
// The file the ringing plays: the chosen one, or the delivered sound for the default name.
QString soundToPlay(const ProgramSettings& settings);

} // namespace alarm
} // namespace zlatkor

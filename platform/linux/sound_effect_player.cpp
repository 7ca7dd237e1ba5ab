#include "platform/linux/sound_effect_player.h"

#include "platform/file_lookup.h"

#include <QSoundEffect>
#include <QUrl>

namespace zlatkor {

SoundEffectPlayer::SoundEffectPlayer() : m_effect(std::make_unique<QSoundEffect>()) {}

SoundEffectPlayer::~SoundEffectPlayer() = default;

void SoundEffectPlayer::play(const QString& fileName) {
    const QFileInfo file = fileName.isEmpty() ? QFileInfo() : findIgnoringCase(fileName);
    if (!file.isFile())
        return; // the caller's message is the reminder; a bad sound file stays silent
    const QUrl source = QUrl::fromLocalFile(file.absoluteFilePath());
    if (m_effect->source() != source)
        m_effect->setSource(source); // loads in the background; play() waits for it
    m_effect->play();
}

} // namespace zlatkor

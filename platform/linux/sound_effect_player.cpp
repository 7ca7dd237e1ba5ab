#include "platform/linux/sound_effect_player.h"

#include "platform/file_lookup.h"

#include <QApplication>
#include <QSoundEffect>
#include <QUrl>

namespace zlatkor {

SoundEffectPlayer::SoundEffectPlayer() : m_effect(std::make_unique<QSoundEffect>()) {
    QObject::connect(m_effect.get(), &QSoundEffect::statusChanged, m_effect.get(),
                     [effect = m_effect.get()] {
                         if (effect->status() == QSoundEffect::Error)
                             QApplication::beep();
                     });
}

SoundEffectPlayer::~SoundEffectPlayer() = default;

void SoundEffectPlayer::play(const QString& fileName) {
    const QFileInfo file = fileName.isEmpty() ? QFileInfo() : findIgnoringCase(fileName);
    if (!file.isFile()) {
        QApplication::beep();
        return;
    }
    const QUrl source = QUrl::fromLocalFile(file.absoluteFilePath());
    if (m_effect->source() != source)
        m_effect->setSource(source); // loads in the background; play() waits for it
    m_effect->play();
}

} // namespace zlatkor

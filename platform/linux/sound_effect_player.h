// SoundEffectPlayer: plays wave files through Qt Multimedia.
#pragma once

#include "platform/sound_player.h"

#include <memory>

class QSoundEffect;

namespace zlatkor {

class SoundEffectPlayer : public SoundPlayer {
public:
    SoundEffectPlayer();
    ~SoundEffectPlayer() override;
    void play(const QString& fileName) override;

private:
    std::unique_ptr<QSoundEffect> m_effect;
};

} // namespace zlatkor

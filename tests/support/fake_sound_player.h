// FakeSoundPlayer: records the sound files that were to be played.
#pragma once

#include "platform/sound_player.h"

#include <QStringList>

namespace zlatkor::test {

class FakeSoundPlayer : public SoundPlayer {
public:
    void play(const QString& fileName) override { m_played.append(fileName); }
    const QStringList& played() const { return m_played; }

private:
    QStringList m_played;
};

} // namespace zlatkor::test

// SoundPlayer: plays a sound file without waiting for it to end.
#pragma once

#include <QString>

namespace zlatkor {

class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    // An empty name, or a file that cannot be played, is silent: no sound and no message.
    virtual void play(const QString& fileName) = 0;
};

} // namespace zlatkor

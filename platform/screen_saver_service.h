// ScreenSaverService: the system screen saver's switch, its waiting time, and starting it.
#pragma once

namespace zlatkor {

struct ScreenSaverSettings {
    bool enabled = false;
    int timeoutSeconds = 0;
    bool operator==(const ScreenSaverSettings& o) const {
        return enabled == o.enabled && timeoutSeconds == o.timeoutSeconds;
    }
};

class ScreenSaverService {
public:
    virtual ~ScreenSaverService() = default;
    virtual ScreenSaverSettings settings() const = 0;
    // A lasting setting of the user's session.
    virtual void setSettings(const ScreenSaverSettings& settings) = 0;
    // Starts the screen saver now.
    virtual void start() = 0;
};

} // namespace zlatkor

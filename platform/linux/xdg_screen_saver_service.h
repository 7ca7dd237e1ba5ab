// XdgScreenSaverService: the screen saver of an X11/freedesktop session.
#pragma once

#include "platform/screen_saver_service.h"

namespace zlatkor {

// Linux desktops offer no common way to read the screen saver's switch and waiting time,
// so they are kept here and handed to the X server ("xset s") when one is running.
class XdgScreenSaverService : public ScreenSaverService {
public:
    ScreenSaverSettings settings() const override;
    void setSettings(const ScreenSaverSettings& settings) override;
    void start() override; // "xdg-screensaver activate"

private:
    ScreenSaverSettings m_settings{true, 300};
};

} // namespace zlatkor

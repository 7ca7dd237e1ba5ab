// XdgScreenSaverService: the screen saver of a Linux desktop session.
#pragma once

#include "platform/screen_saver_service.h"

namespace zlatkor {

// Linux has no one switch for the screen saver, so the settings go where they last: the
// desktop's own setting through gsettings where its schema is installed (GNOME and the
// desktops that share its settings), and the X server's screen saver ("xset s") for the
// running X session. Reading prefers the desktop's setting, then the X server's, then what
// was last set. Tools that are missing are skipped silently.
class XdgScreenSaverService : public ScreenSaverService {
public:
    ScreenSaverSettings settings() const override;
    void setSettings(const ScreenSaverSettings& settings) override;
    void start() override; // "xdg-screensaver activate", else "xset s activate"

private:
    ScreenSaverSettings m_settings{true, 300};
};

} // namespace zlatkor

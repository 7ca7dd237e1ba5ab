// FakeScreenSaverService: screen-saver settings held in memory, starts counted.
#pragma once

#include "platform/screen_saver_service.h"

#include <QList>

namespace zlatkor::test {

class FakeScreenSaverService : public ScreenSaverService {
public:
    ScreenSaverSettings settings() const override { return m_settings; }
    void setSettings(const ScreenSaverSettings& settings) override;
    void start() override { ++m_starts; }

    // Settings as the system had them before the program ran, not recorded as a write.
    void presetSettings(const ScreenSaverSettings& settings) { m_settings = settings; }
    const QList<ScreenSaverSettings>& writes() const { return m_writes; }
    int starts() const { return m_starts; }

private:
    ScreenSaverSettings m_settings;
    QList<ScreenSaverSettings> m_writes;
    int m_starts = 0;
};

} // namespace zlatkor::test

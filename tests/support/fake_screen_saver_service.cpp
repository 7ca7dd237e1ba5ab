#include "tests/support/fake_screen_saver_service.h"

namespace zlatkor::test {

void FakeScreenSaverService::setSettings(const ScreenSaverSettings& settings) {
    m_settings = settings;
    m_writes.append(settings);
}

} // namespace zlatkor::test

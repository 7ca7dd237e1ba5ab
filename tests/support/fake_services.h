// FakeServices: one fake of every operating-system service, ready to hand to a window.
#pragma once

#include "platform/services.h"
#include "tests/support/fake_clock.h"
#include "tests/support/fake_dialer.h"
#include "tests/support/fake_help_viewer.h"
#include "tests/support/fake_message_service.h"
#include "tests/support/fake_program_starter.h"
#include "tests/support/fake_screen_saver_service.h"
#include "tests/support/fake_shutdown_service.h"
#include "tests/support/fake_sound_player.h"

namespace zlatkor::test {

class FakeServices {
public:
    FakeServices();
    FakeServices(const FakeServices&) = delete;
    FakeServices& operator=(const FakeServices&) = delete;

    const Services& services() const { return m_services; }

    FakeMessageService messages;
    FakeProgramStarter programs;
    FakeShutdownService shutdown;
    FakeScreenSaverService screenSaver;
    FakeDialer dialer;
    FakeHelpViewer help;
    FakeSoundPlayer sound;
    FakeClock clock;

private:
    Services m_services;
};

} // namespace zlatkor::test

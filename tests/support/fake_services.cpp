#include "tests/support/fake_services.h"

namespace zlatkor::test {

FakeServices::FakeServices() {
    m_services.messages = &messages;
    m_services.programs = &programs;
    m_services.shutdown = &shutdown;
    m_services.screenSaver = &screenSaver;
    m_services.dialer = &dialer;
    m_services.help = &help;
    m_services.sound = &sound;
    m_services.clock = &clock;
}

} // namespace zlatkor::test

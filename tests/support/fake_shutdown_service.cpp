#include "tests/support/fake_shutdown_service.h"

namespace zlatkor::test {

bool FakeShutdownService::shutDown() {
    ++m_requests;
    return m_succeeds;
}

} // namespace zlatkor::test

// FakeShutdownService: counts shut-down requests and answers as told.
#pragma once

#include "platform/shutdown_service.h"

namespace zlatkor::test {

class FakeShutdownService : public ShutdownService {
public:
    bool shutDown() override;
    void setSucceeds(bool succeeds) { m_succeeds = succeeds; }
    int requests() const { return m_requests; }

private:
    bool m_succeeds = true;
    int m_requests = 0;
};

} // namespace zlatkor::test

// SystemdShutdownService: switches the computer off through systemd (logind).
#pragma once

#include "platform/shutdown_service.h"

namespace zlatkor {

class SystemdShutdownService : public ShutdownService {
public:
    bool shutDown() override;
};

} // namespace zlatkor

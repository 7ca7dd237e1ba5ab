// ShutdownService: asks the system to switch the computer off.
#pragma once

namespace zlatkor {

class ShutdownService {
public:
    virtual ~ShutdownService() = default;
    // Asks without any further question; false when the system refused.
    virtual bool shutDown() = 0;
};

} // namespace zlatkor

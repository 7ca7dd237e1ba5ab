// LinuxServices: owns the real operating-system services of one run of the program.
#pragma once

#include "platform/services.h"

#include <memory>

namespace zlatkor {

class LinuxServices {
public:
    LinuxServices();
    ~LinuxServices();
    LinuxServices(const LinuxServices&) = delete;
    LinuxServices& operator=(const LinuxServices&) = delete;

    const Services& services() const { return m_services; }

private:
    struct Owned;
    std::unique_ptr<Owned> m_owned;
    Services m_services;
};

} // namespace zlatkor

// System errors told in Czech: why a file could not be made, written or replaced.
#pragma once

#include <QString>

namespace zlatkor {

// The reason behind the system's error number `error` (errno) in Czech words for the faults a
// user can act on (full disk, size limit, read-only, no access, missing folder); otherwise the
// system's own words, or empty for 0.
QString systemErrorReason(int error);

} // namespace zlatkor

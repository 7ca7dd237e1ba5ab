// Lock keys: whether Num Lock and Caps Lock are on, where the system tells.
#pragma once

#include <optional>

namespace zlatkor {

// Qt has no portable way to read the lock state. On Linux the keyboard LEDs in
// /sys/class/leds (entries "…::numlock", "…::capslock") say it; elsewhere, or when there is
// no such LED (a remote or virtual machine), the state is unknown.
struct LockKeyState {
    std::optional<bool> numLock;
    std::optional<bool> capsLock;
};

LockKeyState readLockKeys();
// The same, from a given LED folder (for tests).
LockKeyState readLockKeys(const char* ledFolder);

} // namespace zlatkor

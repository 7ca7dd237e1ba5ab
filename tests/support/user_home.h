// Points the per-user settings (registry and window placement) into a temporary folder.
#pragma once

class QTemporaryDir;

namespace zlatkor::test {

// HOME and XDG_CONFIG_HOME into `home`, and Qt's test mode on: whichever Qt consults,
// nothing reaches the real home directory. Call before the first registry access.
void redirectUserHome(const QTemporaryDir& home);

} // namespace zlatkor::test

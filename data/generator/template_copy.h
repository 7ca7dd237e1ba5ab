// Copying the hand-made files of the installation (settings, theme, help) as they are.
#pragma once

#include <QString>

namespace zlatkor::mkdata {

// Copies every file under `source` to the same relative place under `target`,
// byte for byte. Throws Error when `source` is missing or a file cannot be copied.
void copyTree(const QString& source, const QString& target);

} // namespace zlatkor::mkdata

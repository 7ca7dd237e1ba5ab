// Splitting of a hint "short|long" into the pop-up part and the status-bar part.
#pragma once

#include <QString>

namespace zlatkor {

// The text before the first bar, or the whole hint when there is none.
QString shortHint(const QString& hint);
// The text after the first bar, or the whole hint when there is none.
QString longHint(const QString& hint);

} // namespace zlatkor

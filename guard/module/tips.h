// The tips of the day: the fixed list and the random choice among them.
#pragma once

#include <QStringList>

#include <functional>

namespace zlatkor::guard {

// The 34 tips, in their order.
const QStringList& tipTexts();

// Picks an index below `count` (count > 0); the dialog is handed one so tests can choose.
using TipChooser = std::function<int(int count)>;
// A uniformly random index; the same tip may come again.
TipChooser randomTipChooser();

// A tip of `tips` picked by `choose`, or "No more Tips found" when the list is empty.
QString tipText(const QStringList& tips, const TipChooser& choose);

} // namespace zlatkor::guard

// The four pictures of the question box, drawn at a given size.
#pragma once

#include <QPixmap>

namespace zlatkor {

// Kinds outside 0..3 fall back to kind 0.
int effectiveIconKind(int iconKind);

// 0 computer with a tick, 1 question mark, 2 red cross, 3 information sign.
QPixmap questionPicture(int iconKind, int size);

} // namespace zlatkor

// Large buttons: the captions and hints of the main window's twelve large buttons.
#pragma once

#include <QString>

namespace zlatkor {

struct LargeButtonText {
    QString caption; // trailing blanks are part of it
    QString hint;    // "short|long", or only the short hint
};

// n is 1..12.
LargeButtonText largeButtonText(int n);

} // namespace zlatkor

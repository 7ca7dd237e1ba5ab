// Chart icons: the pictures of the chart window's buttons and menu entries.
#pragma once

#include <QIcon>

namespace zlatkor {

enum class ChartIcon {
    Close,
    Copy,
    Print,
    Save,
    StandardSize,
    ZoomIn,
    ZoomOut,
    FullScreen,
    Monochrome,
    Menu,
    Special,
};

QIcon chartIcon(ChartIcon icon);

} // namespace zlatkor

// Where a message box opens: over the window the user looks at, and never beneath a window
// that stays on top.
#pragma once

class QWidget;

namespace zlatkor {

// The modal dialog, else the active window, else a shown window that stays on top (the
// loading window while the program starts); null when there is none.
QWidget* messageOwner();

// While any shown window stays on top, the box does too, or it opens out of sight beneath it.
void keepInSight(QWidget* box);

} // namespace zlatkor

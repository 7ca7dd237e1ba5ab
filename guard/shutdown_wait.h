// TForm26: the window shown while the computer is being switched off.
#pragma once

#include <QWidget>

namespace zlatkor {

// Borderless and centred above its owner; lives for the whole run and is only shown. It stays
// shown when the system refuses to switch off.
class TForm26 : public QWidget {
    Q_OBJECT
public:
    explicit TForm26(QWidget* owner = nullptr);

    // Shows it centred on the screen and paints it at once, before the system is asked.
    void showCentred();
};

} // namespace zlatkor

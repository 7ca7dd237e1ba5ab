// ButtonLook: the one gradient that all large buttons of a window share.
#pragma once

#include "widgets/gradient_cache.h"

#include <QObject>

namespace zlatkor {

class ButtonLook : public QObject {
    Q_OBJECT
public:
    explicit ButtonLook(QObject* parent = nullptr);

    const Gradient& gradient() const { return m_gradient; }
    void setGradient(const Gradient& gradient);
    // The buttons are all one size, so one cached picture serves them all.
    const QPixmap& pixmap(const QSize& size);

signals:
    void changed();

private:
    Gradient m_gradient;
    GradientCache m_cache;
};

} // namespace zlatkor

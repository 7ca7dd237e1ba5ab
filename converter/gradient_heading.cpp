#include "converter/gradient_heading.h"

#include "widgets/gradient.h"

#include <QPainter>

namespace zlatkor {

GradientHeading::GradientHeading(const QString& text, QWidget* parent)
    : QWidget(parent), m_text(text) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QFont GradientHeading::headingFont() const {
    QFont f = font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.5);
    return f;
}

QSize GradientHeading::sizeHint() const {
    const QFontMetrics metrics(headingFont());
    return {metrics.horizontalAdvance(m_text) + 32, metrics.height() + 20};
}

void GradientHeading::paintEvent(QPaintEvent*) {
    QPainter p(this);
    paintGradient(p, rect(),
                  Gradient{GradientStyle::Horizontal, QColor(0, 0, 128), QColor(90, 140, 230), 64});
    p.setFont(headingFont());
    p.setPen(Qt::white);
    p.drawText(rect().adjusted(16, 0, -16, 0), Qt::AlignVCenter | Qt::AlignLeft, m_text);
}

} // namespace zlatkor

#include "widgets/gradient_button.h"

#include "widgets/button_look.h"
#include "widgets/hint_text.h"

#include <QKeyEvent>
#include <QPainter>

namespace zlatkor {

namespace {

constexpr int Padding = 8;
constexpr int GlyphGap = 5;
constexpr qreal MinCaptionPoints = 7.0;

} // namespace

GradientButton::GradientButton(ButtonLook* look, const QString& caption, QWidget* parent)
    : QAbstractButton(parent), m_look(look) {
    setText(caption);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
    setIconSize(QSize(24, 24));
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);
    resize(DefaultWidth, DefaultHeight);
    if (m_look)
        connect(m_look, &ButtonLook::changed, this, qOverload<>(&QWidget::update));
}

void GradientButton::setHint(const QString& hint) {
    m_hint = hint;
    setToolTip(shortHint(hint));
    setStatusTip(longHint());
}

QString GradientButton::longHint() const {
    return zlatkor::longHint(m_hint);
}

QSize GradientButton::sizeHint() const {
    return QSize(DefaultWidth, DefaultHeight);
}

QRect GradientButton::contentRect() const {
    QRect area = rect().adjusted(Padding, 0, -Padding, 0);
    if (!icon().isNull())
        area.setLeft(area.left() + iconSize().width() + GlyphGap);
    return area;
}

QFont GradientButton::captionFont() const {
    // A long caption beside a glyph shrinks a little before it is cut short.
    QFont f = font();
    const int available = contentRect().width();
    for (qreal size = f.pointSizeF(); size > MinCaptionPoints; size -= 0.5) {
        f.setPointSizeF(size);
        if (QFontMetrics(f).horizontalAdvance(text()) <= available)
            return f;
    }
    f.setPointSizeF(MinCaptionPoints);
    return f;
}

QRect GradientButton::captionRect() const {
    const QRect area = contentRect();
    const QFontMetrics fm(captionFont());
    // horizontalAdvance counts trailing blanks, unlike aligned drawText.
    const int advance = fm.horizontalAdvance(text());
    const int left = area.left() + qMax(0, (area.width() - advance) / 2);
    const int top = area.top() + (area.height() - fm.height()) / 2;
    return QRect(left, top, qMin(advance, area.right() - left + 1), fm.height());
}

QColor GradientButton::textColor() const {
    if (!m_look)
        return palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                               QPalette::ButtonText);
    const Gradient& g = m_look->gradient();
    const int grey = (qGray(g.startColor.rgb()) + qGray(g.endColor.rgb())) / 2;
    const bool dark = g.colorCount < 2 ? qGray(g.startColor.rgb()) < 140 : grey < 140;
    if (!isEnabled())
        return dark ? QColor(150, 150, 160) : QColor(120, 120, 120);
    return dark ? QColor(Qt::white) : QColor(16, 24, 64);
}

void GradientButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    paintFace(p);
    paintBevel(p);
    paintCaption(p);
    if (hasFocus()) {
        p.setPen(QPen(textColor(), 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(rect().adjusted(4, 4, -5, -5));
    }
}

void GradientButton::paintFace(QPainter& p) {
    if (m_look)
        p.drawPixmap(0, 0, m_look->pixmap(size()));
    else
        p.fillRect(rect(), palette().color(QPalette::Button));
    if (isDown())
        p.fillRect(rect(), QColor(0, 0, 0, 40));
    else if (m_hovered)
        p.fillRect(rect(), QColor(255, 255, 255, 60));
}

// A raised frame, sunken while pressed.
void GradientButton::paintBevel(QPainter& p) {
    const QColor light(255, 255, 255, 190);
    const QColor dark(0, 0, 0, 110);
    const QColor& topLeft = isDown() ? dark : light;
    const QColor& bottomRight = isDown() ? light : dark;
    const QRect r = rect().adjusted(0, 0, -1, -1);
    p.setPen(QColor(0, 0, 0, 150));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r);
    const QRect in = r.adjusted(1, 1, -1, -1);
    p.setPen(topLeft);
    p.drawLine(in.topLeft(), in.topRight());
    p.drawLine(in.topLeft(), in.bottomLeft());
    p.setPen(bottomRight);
    p.drawLine(in.bottomLeft(), in.bottomRight());
    p.drawLine(in.topRight(), in.bottomRight());
}

void GradientButton::paintCaption(QPainter& p) {
    const QPoint shift = isDown() ? QPoint(1, 1) : QPoint();
    if (!icon().isNull()) {
        const QSize glyph = iconSize();
        const QPoint at(Padding, (height() - glyph.height()) / 2);
        const QIcon::Mode mode = isEnabled() ? QIcon::Normal : QIcon::Disabled;
        p.drawPixmap(at + shift, icon().pixmap(glyph, mode));
    }
    const QRect caption = captionRect().translated(shift);
    p.setFont(captionFont());
    const QFontMetrics fm(p.font());
    const QString shown = fm.elidedText(text(), Qt::ElideRight, caption.width() + 1);
    const QPoint baseline(caption.left(), caption.top() + fm.ascent());
    const QColor color = textColor();
    if (color == Qt::white) {
        p.setPen(QColor(0, 0, 0, 120));
        p.drawText(baseline + QPoint(1, 1), shown);
    }
    p.setPen(color);
    p.drawText(baseline, shown);
}

void GradientButton::enterEvent(QEnterEvent* event) {
    m_hovered = true;
    update();
    emit hovered(longHint());
    QAbstractButton::enterEvent(event);
}

void GradientButton::leaveEvent(QEvent* event) {
    m_hovered = false;
    update();
    emit unhovered();
    QAbstractButton::leaveEvent(event);
}

void GradientButton::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        animateClick();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

} // namespace zlatkor

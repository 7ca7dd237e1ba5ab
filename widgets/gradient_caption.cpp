#include "widgets/gradient_caption.h"

#include <QEvent>
#include <QPainter>

namespace zlatkor {

namespace {

QColor mixed(const QColor& a, const QColor& b, double f) {
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * f,
                            a.greenF() + (b.greenF() - a.greenF()) * f,
                            a.blueF() + (b.blueF() - a.blueF()) * f);
}

QColor grey(const QColor& c) {
    const int v = qGray(c.rgb());
    return QColor(v, v, v);
}

bool isDark(const QColor& c) {
    return qGray(c.rgb()) < 150;
}

// A window's activation reaches the window itself, not its children, so the strip
// watches the window for it as for the title.
bool followsWindowEvent(QEvent::Type type) {
    switch (type) {
    case QEvent::WindowTitleChange:
    case QEvent::ActivationChange:
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
        return true;
    default:
        return false;
    }
}

} // namespace

GradientCaption::GradientCaption(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);
    watchWindow();
}

GradientCaption* GradientCaption::attachTo(QWidget* window) {
    auto* existing = window->findChild<GradientCaption*>(QString(), Qt::FindDirectChildrenOnly);
    if (existing && existing->m_host == window)
        return existing;
    auto* caption = new GradientCaption(window);
    caption->m_host = window;
    window->installEventFilter(caption);
    caption->placeInHost();
    caption->show();
    return caption;
}

void GradientCaption::setCaptionOn(bool on) {
    m_on = on;
    setVisible(on);
    placeInHost();
}

void GradientCaption::setStartColor(const QColor& color) {
    m_startColor = color;
    update();
}

QString GradientCaption::text() const {
    return window() ? window()->windowTitle() : QString();
}

Gradient GradientCaption::currentGradient() const {
    const QColor windowColor = palette().color(QPalette::Window);
    Gradient g;
    g.style = GradientStyle::Horizontal;
    g.colorCount = Steps;
    g.startColor = windowIsActive() ? m_startColor : mixed(grey(m_startColor), windowColor, 0.35);
    g.endColor = windowColor;
    return g;
}

QColor GradientCaption::textColor() const {
    const QColor start = currentGradient().startColor;
    if (!windowIsActive())
        return isDark(start) ? QColor(235, 235, 235) : QColor(70, 70, 70);
    return isDark(start) ? QColor(Qt::white) : QColor(Qt::black);
}

QSize GradientCaption::sizeHint() const {
    return QSize(200, qMax(20, fontMetrics().height() + 8));
}

bool GradientCaption::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::ParentChange:
        watchWindow();
        break;
    case QEvent::ActivationChange:
    case QEvent::PaletteChange:
        update();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

bool GradientCaption::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_watched && followsWindowEvent(event->type()))
        update();
    if (watched == m_host && event->type() == QEvent::Resize)
        placeInHost();
    return QWidget::eventFilter(watched, event);
}

void GradientCaption::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawPixmap(0, 0, m_cache.pixmap(size(), currentGradient()));
    if (!showsTitle())
        return;
    p.setPen(textColor());
    const QRect textRect = rect().adjusted(6, 0, -6, 0);
    const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, textRect.width());
    p.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, shown);
}

void GradientCaption::watchWindow() {
    QWidget* top = window();
    if (top == m_watched)
        return;
    if (m_watched && m_watched != m_host)
        m_watched->removeEventFilter(this);
    m_watched = top;
    if (top && top != this)
        top->installEventFilter(this);
    update();
}

// Keeps the strip across the top of the host and the host's contents below it.
void GradientCaption::placeInHost() {
    if (!m_host)
        return;
    const int h = sizeHint().height();
    setGeometry(0, 0, m_host->width(), h);
    raise();
    setHostMargin(m_on ? h : 0);
}

void GradientCaption::setHostMargin(int top) {
    if (top == m_hostMargin)
        return;
    QMargins margins = m_host->contentsMargins();
    margins.setTop(margins.top() - m_hostMargin + top);
    m_hostMargin = top;
    m_host->setContentsMargins(margins);
}

bool GradientCaption::showsTitle() const {
    return window() && window()->windowFlags().testFlag(Qt::FramelessWindowHint);
}

bool GradientCaption::windowIsActive() const {
    return window() && window()->isActiveWindow();
}

} // namespace zlatkor

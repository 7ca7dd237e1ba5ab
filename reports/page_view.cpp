#include "reports/page_view.h"

#include "reports/module/report_document.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace zlatkor {

namespace {

const QColor Desk(96, 96, 96);
const QColor Shadow(40, 40, 40);
constexpr int ShadowOffset = 4;

} // namespace

PageView::PageView(const ReportDocument& document, QWidget* parent)
    : QWidget(parent), m_document(document) {
    setObjectName(QStringLiteral("Stranky"));
    setAutoFillBackground(true);
    QPalette desk = palette();
    desk.setColor(QPalette::Window, Desk);
    setPalette(desk);
    setFixedSize(sizeHint());
}

void PageView::setZoom(double zoom) {
    m_zoom = std::clamp(zoom, 0.1, 8.0);
    setFixedSize(sizeHint());
    update();
}

double PageView::pixelsPerUnit() const {
    return logicalDpiX() / ReportDocument::UnitsPerInch * m_zoom;
}

QSize PageView::pagePixels() const {
    const QSizeF paper = ReportDocument::paperSize() * pixelsPerUnit();
    return QSize(int(std::lround(paper.width())), int(std::lround(paper.height())));
}

QSize PageView::sizeHint() const {
    const QSize page = pagePixels();
    const int pages = std::max(m_document.pageCount(), 1);
    return QSize(page.width() + 2 * Gap, pages * (page.height() + Gap) + Gap);
}

QRect PageView::pageRect(int index) const {
    const QSize page = pagePixels();
    const int left = std::max((width() - page.width()) / 2, Gap);
    return QRect(QPoint(left, Gap + index * (page.height() + Gap)), page);
}

int PageView::pageAt(int y) const {
    if (m_document.pageCount() == 0)
        return -1;
    const int step = pagePixels().height() + Gap;
    return std::clamp((y - Gap) / std::max(step, 1), 0, m_document.pageCount() - 1);
}

void PageView::paintEvent(QPaintEvent* event) {
    if (m_document.pageCount() == 0)
        return;
    QPainter painter(this);
    const double scale = pixelsPerUnit();
    const QPointF margin = ReportDocument::contentRect().topLeft() * scale;
    const int from = pageAt(event->rect().top());
    const int to = pageAt(event->rect().bottom());
    for (int index = from; index <= to; ++index) {
        const QRect paper = pageRect(index);
        painter.fillRect(paper.translated(ShadowOffset, ShadowOffset), Shadow);
        painter.fillRect(paper, Qt::white);
        painter.save();
        painter.setClipRect(paper);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.translate(QPointF(paper.topLeft()) + margin);
        painter.scale(scale, scale);
        m_document.paintPage(painter, index);
        painter.restore();
    }
}

} // namespace zlatkor

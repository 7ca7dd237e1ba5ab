#include "reports/module/report_output.h"

#include "reports/module/report_document.h"
#include "storage/text_file.h"

#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>

namespace zlatkor {

namespace {

QPageLayout reportPageLayout() {
    const double margin = ReportDocument::MarginMm;
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                       QMarginsF(margin, margin, margin, margin), QPageLayout::Millimeter);
}

// Device pixels per layout unit, reduced when the device's printable area is smaller.
double scaleOn(const QPagedPaintDevice& device) {
    const double dpi = device.logicalDpiX();
    const double scale = dpi / ReportDocument::UnitsPerInch;
    const QSizeF content = ReportDocument::contentRect().size() * scale;
    const QRect area = device.pageLayout().paintRectPixels(int(dpi));
    const double fit = std::min(area.width() / content.width(), area.height() / content.height());
    return fit < 1 ? scale * fit : scale;
}

} // namespace

bool paintReport(const ReportDocument& document, QPagedPaintDevice& device, int first, int last,
                 int copies) {
    first = std::max(first, 1);
    last = std::min(last, document.pageCount());
    if (first > last)
        return true;
    device.setPageLayout(reportPageLayout());
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    painter.setRenderHint(QPainter::Antialiasing);
    const double scale = scaleOn(device);
    bool firstPage = true;
    for (int copy = 0; copy < std::max(copies, 1); ++copy) {
        for (int page = first; page <= last; ++page) {
            if (!firstPage)
                device.newPage();
            firstPage = false;
            painter.save();
            painter.scale(scale, scale);
            document.paintPage(painter, page - 1);
            painter.restore();
        }
    }
    return painter.end();
}

void writeReportPdf(const ReportDocument& document, const QString& path) {
    if (document.pageCount() == 0)
        throw fileWriteError(path, QStringLiteral("sestava nemá žádnou stranu"));
    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly))
        throw fileWriteError(path, file, errno);
    {
        QPdfWriter pdf(&file);
        pdf.setResolution(int(ReportDocument::UnitsPerInch));
        pdf.setTitle(document.title());
        pdf.setCreator(QStringLiteral("Zlatkor"));
        if (!paintReport(document, pdf, 1, document.pageCount()))
            throw fileWriteError(path, file, errno);
    }
    if (!file.commit())
        throw fileWriteError(path, file, errno);
}

} // namespace zlatkor

#include "reports/module/report_pages.h"

namespace zlatkor {

QVector<ReportPage> paginate(const QVector<int>& rowLines, const ReportBands& bands) {
    QVector<ReportPage> pages;
    ReportPage page;
    double y = 0;
    for (int row = 0; row < rowLines.size(); ++row) {
        const double height = bands.rowHeight(rowLines.at(row));
        if (page.rowCount > 0 && y + height > bands.detailBottom()) {
            pages << page;
            page = ReportPage();
        }
        if (page.rowCount == 0) {
            page.number = pages.size() + 1;
            page.firstRow = row;
            y = bands.detailTop(page.number);
        }
        ++page.rowCount;
        y += height;
    }
    if (page.rowCount > 0)
        pages << page;
    return pages;
}

} // namespace zlatkor

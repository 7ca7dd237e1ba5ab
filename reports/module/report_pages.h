// Report pages: how the printed report's detail rows fall onto pages, from their heights alone.
#pragma once

#include <QVector>

namespace zlatkor {

// Heights of the report's bands, in one unit of length.
struct ReportBands {
    double pageHeight = 0;    // between the top and bottom margins
    double titleHeight = 0;   // the title, on the first page only
    double headingHeight = 0; // the column heading, on every page
    double footerHeight = 0;  // the page footer, on every page
    double lineHeight = 0;    // one line of a detail row
    double rowGap = 0;        // below every detail row

    double rowHeight(int lines) const { return lines * lineHeight + rowGap; }
    // Where the detail rows start on a page, and where they must end.
    double detailTop(int pageNumber) const {
        return (pageNumber == 1 ? titleHeight : 0) + headingHeight;
    }
    double detailBottom() const { return pageHeight - footerHeight; }
};

struct ReportPage {
    int number = 0;   // 1, 2, …
    int firstRow = 0; // index of its first detail row
    int rowCount = 0;

    bool hasTitle() const { return number == 1; }
    bool operator==(const ReportPage& o) const {
        return number == o.number && firstRow == o.firstRow && rowCount == o.rowCount;
    }
};

// Fills pages in row order with as many whole rows as fit; a row is never split, and a row
// taller than a page gets a page of its own. `rowLines` holds the text lines of each row
// (at least 1). No rows, no pages.
QVector<ReportPage> paginate(const QVector<int>& rowLines, const ReportBands& bands);

} // namespace zlatkor

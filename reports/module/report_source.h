// Report source: which table a print code prints, under which title.
#pragma once

#include <QString>

namespace zlatkor {

struct ReportSource {
    QString table; // file name in folder "Data"
    QString title;

    bool operator==(const ReportSource& o) const { return table == o.table && title == o.title; }
};

// The report's table and title before any print code chose them.
ReportSource initialReportSource(); // "LEDEN.DB", "Leden"

// "1" … "12": the month file under the month's name; "S1" … "S12" and "2S1" … "2S12": record
// database n of group 1 or 2 under `name`. Any other code: the initial source.
ReportSource reportSourceOf(const QString& code, const QString& name);

} // namespace zlatkor

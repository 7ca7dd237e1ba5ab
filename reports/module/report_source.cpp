#include "reports/module/report_source.h"

#include "command/command.h"
#include "storage/data_folders.h"

namespace zlatkor {

ReportSource initialReportSource() {
    return {QStringLiteral("LEDEN.DB"), QStringLiteral("Leden")};
}

ReportSource reportSourceOf(const QString& code, const QString& name) {
    for (int n = 1; n <= 12; ++n) {
        if (code == monthPrintCode(n))
            return {monthFileName(n), monthName(n)};
        for (int group = 1; group <= 2; ++group)
            if (code == recordPrintCode(group, n))
                return {recordFileName(group, n), name};
    }
    return initialReportSource();
}

} // namespace zlatkor

#include "reports/module/report_form.h"

#include "reports/module/ledger_rows.h"
#include "reports/module/report_source.h"
#include "storage/data_folders.h"

namespace zlatkor {

TForm24::TForm24(const QDate& printDate, QObject* parent)
    : QObject(parent), m_table(this), m_printDate(printDate) {
    const ReportSource initial = initialReportSource();
    m_table.setFolder(dataFolder());
    m_table.setTableName(initial.table);
    m_title = initial.title;
}

TForm24::~TForm24() {
    m_table.close();
}

void TForm24::PrMesic(const QString& code, const QString& name) {
    const ReportSource source = reportSourceOf(code, name);
    m_document.reset();
    m_title = source.title;
    m_table.close();
    m_table.setTableName(source.table);
    m_table.open();
}

const ReportDocument& TForm24::document() {
    if (!m_document)
        m_document = std::make_unique<ReportDocument>(m_title, shownRows(m_table), m_printDate);
    return *m_document;
}

} // namespace zlatkor

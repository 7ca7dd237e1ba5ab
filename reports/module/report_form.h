// TForm24: the printed report of one ledger table, chosen by a print code.
#pragma once

#include "reports/module/report_document.h"
#include "storage/table.h"

#include <QDate>
#include <QObject>

#include <memory>

namespace zlatkor {

// Reads its own handle on a table in folder "Data", apart from the current ledger.
class TForm24 : public QObject {
    Q_OBJECT
public:
    static inline const QString Caption = QStringLiteral("Tisková sestava");

    // The table "LEDEN.DB" titled "Leden" until PrMesic chooses; nothing is opened yet.
    // `printDate` is the date the page footers show.
    explicit TForm24(const QDate& printDate, QObject* parent = nullptr);
    ~TForm24() override;

    // Chooses the table and title by print code ("1" … "12", "S1" … "S12", "2S1" … "2S12",
    // any other code the initial ones), closes the table and opens the chosen one. Throws
    // StorageError when it cannot be opened.
    void PrMesic(const QString& code, const QString& name);

    const Table& table() const { return m_table; }
    const QString& title() const { return m_title; }

    // The report of the table's rows, laid out at the first call.
    const ReportDocument& document();

private:
    Table m_table;
    QString m_title;
    QDate m_printDate;
    std::unique_ptr<ReportDocument> m_document;
};

} // namespace zlatkor

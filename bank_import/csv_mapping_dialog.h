// TFrmMapovaniCsv: which column of a CSV statement is the date, text, amount or supplement.
#pragma once

#include "bank_import/module/csv_reader.h"

#include <QByteArray>
#include <QDialog>

class QComboBox;
class QLabel;
class QTableWidget;

namespace zlatkor {

class TFrmMapovaniCsv : public QDialog {
    Q_OBJECT
public:
    // `bytes` is the file (its first lines are shown); `start` the mapping offered.
    TFrmMapovaniCsv(const QByteArray& bytes, const CsvMapping& start, QWidget* parent = nullptr);

    CsvMapping mapping() const;

    void accept() override; // refuses a mapping without a date and an amount

private:
    void build();
    void refresh(); // headings and sample rows after the separator or encoding changed
    void select(QComboBox* box, int column);

    QByteArray m_bytes;
    CsvMapping m_start;
    QComboBox* m_separator = nullptr;
    QComboBox* m_encoding = nullptr;
    QComboBox* m_decimal = nullptr;
    QComboBox* m_dateFormat = nullptr;
    QComboBox* m_date = nullptr;
    QComboBox* m_text = nullptr;
    QComboBox* m_amount = nullptr;
    QComboBox* m_debit = nullptr;
    QComboBox* m_credit = nullptr;
    QComboBox* m_note = nullptr;
    QLabel* m_problem = nullptr;
    QTableWidget* m_sample = nullptr;
};

} // namespace zlatkor

// TDeleteDialog: the database window's question before it deletes the current row.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace zlatkor {

// Caption "Otázka", the question with the row's date under it; "Ano" (default, Enter)
// accepts, "Ne" (Esc) rejects.
class TDeleteDialog : public QDialog {
    Q_OBJECT
public:
    TDeleteDialog(const QString& dateText, QWidget* parent = nullptr);

    QLabel* dateLabel() const { return m_date; }
    QPushButton* yesButton() const { return m_yes; }
    QPushButton* noButton() const { return m_no; }

private:
    QLabel* m_date;
    QPushButton* m_yes;
    QPushButton* m_no;
};

} // namespace zlatkor

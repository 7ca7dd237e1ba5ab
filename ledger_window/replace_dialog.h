// TFrmNahraditD: the replace dialog ("Nahradit text doplňku jiným").
#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace zlatkor {

class ProgramSettings;
class Table;

// "Nahradit" gives every supplement that is exactly the first text the second text, then
// closes; the table ends on its first row.
class TFrmNahraditD : public QDialog {
    Q_OBJECT
public:
    TFrmNahraditD(Table& table, const ProgramSettings* settings, QWidget* parent = nullptr);

    QLineEdit* fromField() const { return m_from; }
    QLineEdit* toField() const { return m_to; }
    QPushButton* replaceButton() const { return m_replace; }

private:
    void replace();

    Table& m_table;
    QLineEdit* m_from = nullptr;
    QLineEdit* m_to = nullptr;
    QPushButton* m_replace = nullptr;
};

} // namespace zlatkor

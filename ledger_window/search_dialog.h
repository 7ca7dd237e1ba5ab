// TFrmHledani: the search dialog of the database window ("Hledání").
#pragma once

#include "ledger_window/module/ledger_search.h"

#include <QDialog>

class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace zlatkor {

class ProgramSettings;
class Table;

// Opened on a table with rows (the opener tells "Příliž málo položek …" otherwise); the
// table goes to its first row. Each "Start" finds the next row; the dialog stays open.
class TFrmHledani : public QDialog {
    Q_OBJECT
public:
    TFrmHledani(Table& table, const ProgramSettings* settings, QWidget* parent = nullptr);

    QLineEdit* textField() const { return m_text; }
    QPushButton* startButton() const { return m_start; }
    QProgressBar* progressBar() const { return m_progress; }
    QRadioButton* option(SearchField field) const { return m_options[int(field)]; }
    SearchField field() const;

    void Start(); // one press of "Start"

private:
    LedgerSearch m_search;
    QRadioButton* m_options[4] = {};
    QLineEdit* m_text = nullptr;
    QProgressBar* m_progress = nullptr;
    QPushButton* m_start = nullptr;
};

} // namespace zlatkor

// TFrmPruvodce: the add-item wizard ("Průvodce přidáním položky") in three pages.
#pragma once

#include "ledger_window/module/wizard_row.h"

#include <QColor>
#include <QDate>
#include <QDialog>
#include <QStringList>

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QStackedWidget;

namespace zlatkor {

class MessageService;
class ProgramSettings;
class TDataModule2;

class TFrmPruvodce : public QDialog {
    Q_OBJECT
public:
    using ColourChooser = std::function<QColor(const QColor& initial, QWidget* parent)>;

    // `quickTexts` fill the text drop-down when page 2 shows; dates typed without a year
    // take `ledgerYear`.
    TFrmPruvodce(TDataModule2& ledger, MessageService& messages, const QStringList& quickTexts,
                 const QDate& today, int ledgerYear, const ProgramSettings* settings,
                 QWidget* parent = nullptr);

    void setColourChooser(ColourChooser chooser) { m_chooseColour = std::move(chooser); }

    int page() const; // 0, 1, 2
    WizardPosition position() const;
    QRadioButton* positionOption(WizardPosition position) const {
        return m_positions[int(position)];
    }
    QLineEdit* dateField() const { return m_date; }
    QComboBox* textField() const { return m_text; }
    QLineEdit* supplementField() const { return m_supplement; }
    QLineEdit* amountField() const { return m_amount; }
    QLabel* sample() const { return m_sample; }
    QLabel* colourNumber() const { return m_colourNumber; }
    QProgressBar* progressBar() const { return m_progress; }
    QPushButton* nextButton() const { return m_next; }
    QPushButton* backButton() const { return m_back; }
    int colour() const { return m_colour; }

    void Dalsi();        // "Další"
    void Predchozi();    // "Předchozí"
    void chooseColour(); // "Nastavit Barvu"

private:
    QWidget* positionPage();
    QWidget* fieldsPage();
    QWidget* colourPage();
    void showPage(int page);
    void setColour(int colour);
    WizardEntry entry() const;

    TDataModule2& m_ledger;
    MessageService& m_messages;
    QStringList m_quickTexts;
    QDate m_today;
    int m_ledgerYear;
    ColourChooser m_chooseColour;
    int m_colour = 0;
    QStackedWidget* m_pages = nullptr;
    QRadioButton* m_positions[3] = {};
    QLineEdit* m_date = nullptr;
    QComboBox* m_text = nullptr;
    QLineEdit* m_supplement = nullptr;
    QLineEdit* m_amount = nullptr;
    QLabel* m_sample = nullptr;
    QLabel* m_colourNumber = nullptr;
    QProgressBar* m_progress = nullptr;
    QPushButton* m_back = nullptr;
    QPushButton* m_next = nullptr;
};

} // namespace zlatkor

// TFrmSkrCst: the hidden amount and hidden note of the current row ("Skrytá částka k položce").
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace zlatkor {

class MessageService;
class ProgramSettings;
class TDataModule2;

// The two result texts follow the hidden-amount field as it is typed. "OK" writes `Cena` with
// the hidden note, or tells what does not read as an amount and stays open; the note edits the
// row's pending edit, so "Storno" leaves it pending as the supplement dialog does.
class TFrmSkrCst : public QDialog {
    Q_OBJECT
public:
    TFrmSkrCst(TDataModule2& ledger, MessageService& messages, const ProgramSettings* settings,
               QWidget* parent = nullptr);

    QLineEdit* amountField() const { return m_amount; }
    QPlainTextEdit* noteField() const { return m_note; }
    QLabel* hiddenResult() const { return m_hiddenResult; }
    QLabel* totalResult() const { return m_totalResult; }

    void accept() override;

private:
    void amountChanged(const QString& text);
    void noteChanged();

    TDataModule2& m_ledger;
    MessageService& m_messages;
    QLineEdit* m_amount = nullptr;
    QPlainTextEdit* m_note = nullptr;
    QLabel* m_hiddenResult = nullptr;
    QLabel* m_totalResult = nullptr;
    bool m_loading = true;
};

} // namespace zlatkor

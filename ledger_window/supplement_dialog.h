// TZmenaMesice: the change of the current row's supplement ("Změna názvu").
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;

namespace zlatkor {

class ProgramSettings;
class TDataModule2;

// The field edits the row's supplement as a pending edit: "OK" writes the row, "Storno"
// leaves what was typed pending (the window's cancel button drops it, the next write or move
// writes it).
class TZmenaMesice : public QDialog {
    Q_OBJECT
public:
    TZmenaMesice(TDataModule2& ledger, const ProgramSettings* settings, QWidget* parent = nullptr);

    QLabel* originalText() const { return m_original; }
    QLineEdit* newText() const { return m_new; }

    void accept() override;

private:
    void typed(const QString& text);

    TDataModule2& m_ledger;
    QLabel* m_original = nullptr;
    QLineEdit* m_new = nullptr;
};

} // namespace zlatkor

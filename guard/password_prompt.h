// TFrmHeslo: the password prompt that guards the start of the program.
#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace zlatkor {

class ProgramSettings;

// One attempt, no message: "OK" accepts the dialog only when the typed text matches `Pas`
// (a record of the older form is rewritten hashed at once); a mismatch, "Storno", Escape and
// the close box all reject it, and the caller ends the program.
class TFrmHeslo : public QDialog {
    Q_OBJECT
public:
    explicit TFrmHeslo(const ProgramSettings& settings, QWidget* parent = nullptr);

    QLineEdit* Heslo() const { return m_heslo; }
    QPushButton* okButton() const { return m_ok; }
    QPushButton* stornoButton() const { return m_storno; }

private:
    void OKClick();

    const ProgramSettings& m_settings;
    QLineEdit* m_heslo = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_storno = nullptr;
};

} // namespace zlatkor

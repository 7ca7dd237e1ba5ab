// TFrmAutDop: the automatic supplement text of the database window's kind (`TextDop`).
#pragma once

#include <QDialog>

#include <functional>

class QLineEdit;
class QPushButton;

namespace zlatkor {

class IniEntry;
class ProgramSettings;

// Shows `TextDop` as read ("ERROR" when absent); "OK" writes the field back; "Nahradit"
// opens the replace dialog through `openReplace`.
class TFrmAutDop : public QDialog {
    Q_OBJECT
public:
    TFrmAutDop(IniEntry& section, const ProgramSettings* settings, QWidget* parent = nullptr);

    void setReplaceOpener(std::function<void(QWidget* parent)> opener) {
        m_openReplace = std::move(opener);
    }
    QLineEdit* textField() const { return m_text; }
    QPushButton* okButton() const { return m_ok; }
    QPushButton* replaceButton() const { return m_replace; }

private:
    void write();

    IniEntry& m_section;
    QLineEdit* m_text = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_replace = nullptr;
    std::function<void(QWidget* parent)> m_openReplace;
};

} // namespace zlatkor

// TForm25: the question whether to switch the computer off now.
#pragma once

#include <QDialog>

class QPushButton;

namespace zlatkor {

class ProgramSettings;

// "&Ano     " accepts, "&Ne   " (also Escape and the close box) rejects.
class TForm25 : public QDialog {
    Q_OBJECT
public:
    explicit TForm25(const ProgramSettings& settings, QWidget* parent = nullptr);

    QPushButton* yesButton() const { return m_yes; }
    QPushButton* noButton() const { return m_no; }

private:
    QPushButton* m_yes = nullptr;
    QPushButton* m_no = nullptr;
};

} // namespace zlatkor

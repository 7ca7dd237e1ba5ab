// TForm1: the converter's window "Převod dat", choosing both installations and converting.
#pragma once

#include <QWidget>
#include <memory>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTimer;

namespace zlatkor {

class FolderChooser;
class MessageService;
class ReplaceQuestion;

class TForm1 : public QWidget {
    Q_OBJECT
public:
    // `question` asks before a file is replaced; `proposedOld` and `proposedNew` are the
    // folders the choice dialogs open at first.
    TForm1(MessageService& messages, FolderChooser& chooser, ReplaceQuestion& question,
           const QString& proposedOld, const QString& proposedNew, QWidget* parent = nullptr);
    ~TForm1() override;

    static QString title();   // "Převod dat Zlatkor 2001 pro náhled ve Zlatkor 2002"
    static QString heading(); // "Převod dat: Zlatkor 2001 --> Zlatkor 2002"
    static QString notChosen(); // "..."

    QPushButton* AOLButton1() const;
    QPushButton* AOLButton2() const;
    QPushButton* AOLButton3() const;
    QPushButton* AOLButton4() const;
    QLabel* Dir2001() const;
    QLabel* Dat1OK() const;
    QLabel* Dir2001Data() const;
    QLabel* Dir2002() const;
    QLabel* Dat2OK() const;
    QLabel* Dir2002Data() const;
    QPlainTextEdit* Prehled() const; // the summary of the last conversion
    bool isBlinking(int installation) const; // 1 for the old, 2 for the new

    void AOLButton1Click();
    void AOLButton2Click();
    void AOLButton3Click();
    void AOLButton4Click();

private:
    struct Row;
    struct Ui;
    void buildUi();
    void chooseFolder(Row& row, const QString& dialogTitle);
    void blink(Row& row);

    MessageService& m_messages;
    FolderChooser& m_chooser;
    ReplaceQuestion& m_question;
    std::unique_ptr<Ui> m_ui;
};

} // namespace zlatkor

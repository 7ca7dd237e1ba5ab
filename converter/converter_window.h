// TForm1: the converter's window "Převod dat", choosing both installations and converting.
#pragma once

#include <QWidget>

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

    static QString title();     // "Převod dat Zlatkor 2001 pro náhled ve Zlatkor 2002"
    static QString heading();   // "Převod dat: Zlatkor 2001 --> Zlatkor 2002"
    static QString notChosen(); // "..."

    QPushButton* AOLButton1() const { return m_ui.old.button; }
    QPushButton* AOLButton2() const { return m_ui.fresh.button; }
    QPushButton* AOLButton3() const { return m_ui.convert; }
    QPushButton* AOLButton4() const { return m_ui.cancel; }
    QLabel* Dir2001() const { return m_ui.old.folder; }
    QLabel* Dat1OK() const { return m_ui.old.dataOk; }
    QLabel* Dir2001Data() const { return m_ui.old.dataFolder; }
    QLabel* Dir2002() const { return m_ui.fresh.folder; }
    QLabel* Dat2OK() const { return m_ui.fresh.dataOk; }
    QLabel* Dir2002Data() const { return m_ui.fresh.dataFolder; }
    QPlainTextEdit* Prehled() const { return m_ui.summary; } // the last conversion's summary
    bool isBlinking(int installation) const;                 // 1 for the old, 2 for the new

    void AOLButton1Click();
    void AOLButton2Click();
    void AOLButton3Click();
    void AOLButton4Click();

private:
    // One installation: its button, folder label, "Složka s daty:" label and data-folder label.
    struct Row {
        QPushButton* button = nullptr;
        QLabel* folder = nullptr;
        QLabel* dataOk = nullptr;
        QLabel* dataFolder = nullptr;
        QTimer* blinker = nullptr;
        QString chosen;   // empty until a folder is chosen
        QString proposed; // where the dialog opens
        bool red = false;
    };
    struct Ui {
        Row old;
        Row fresh;
        QPushButton* convert = nullptr;
        QPushButton* cancel = nullptr;
        QPlainTextEdit* summary = nullptr;
    };
    void buildUi();
    void chooseFolder(Row& row, const QString& dialogTitle);
    void blink(Row& row);

    MessageService& m_messages;
    FolderChooser& m_chooser;
    ReplaceQuestion& m_question;
    Ui m_ui;
};

} // namespace zlatkor

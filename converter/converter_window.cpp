#include "converter/converter_window.h"

#include "converter/folder_chooser.h"
#include "converter/gradient_heading.h"
#include "converter/module/conversion_texts.h"
#include "converter/module/data_conversion.h"
#include "platform/message_service.h"
#include "storage/path_resolver.h"
#include "widgets/busy_cursor.h"

#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

namespace zlatkor {

namespace {

constexpr int BlinkMs = 300;
const QColor BlinkRed(255, 0, 0);
const QColor BlinkMaroon(128, 0, 0);

void colourLabel(QLabel* label, const QColor& colour) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

// The hourglass of a running conversion gives way to the arrow whenever the user is asked
// or told something.
class IdleWhileAsking : public MessageService, public ReplaceQuestion {
public:
    IdleWhileAsking(BusyCursor& busy, MessageService& messages, ReplaceQuestion& question)
        : m_busy(busy), m_messages(messages), m_question(question) {}

    using MessageService::showMessage;
    void showMessage(const QString& text, MessageKind kind) override {
        m_busy.set(false);
        m_messages.showMessage(text, kind);
    }
    bool PolozDotaz(const QString& title, const QString& message, int iconKind) override {
        m_busy.set(false);
        return m_messages.PolozDotaz(title, message, iconKind);
    }
    ReplaceAnswer askReplace(const QString& fileName, const QString& shownFolder) override {
        m_busy.set(false);
        return m_question.askReplace(fileName, shownFolder);
    }

private:
    BusyCursor& m_busy;
    MessageService& m_messages;
    ReplaceQuestion& m_question;
};

} // namespace

TForm1::TForm1(MessageService& messages, FolderChooser& chooser, ReplaceQuestion& question,
               const QString& proposedOld, const QString& proposedNew, QWidget* parent)
    : QWidget(parent), m_messages(messages), m_chooser(chooser), m_question(question) {
    setObjectName(QStringLiteral("TForm1"));
    setWindowTitle(title());
    m_ui.old.proposed = proposedOld;
    m_ui.fresh.proposed = proposedNew;
    buildUi();
}

QString TForm1::title() {
    return QStringLiteral("Převod dat Zlatkor 2001 pro náhled ve Zlatkor 2002");
}

QString TForm1::heading() {
    return QStringLiteral("Převod dat: Zlatkor 2001 --> Zlatkor 2002");
}

QString TForm1::notChosen() {
    return QStringLiteral("...");
}

void TForm1::buildUi() {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 8);
    outer->addWidget(new GradientHeading(heading(), this));

    auto* body = new QVBoxLayout;
    body->setContentsMargins(12, 4, 12, 0);
    outer->addLayout(body);

    const auto makeRow = [this, body](Row& row, const QString& caption, const QString& okName,
                                      const QString& folderName, const QString& dataName) {
        auto* box = new QGroupBox(this);
        auto* grid = new QGridLayout(box);
        row.button = new QPushButton(caption, box);
        row.button->setMinimumWidth(220);
        row.folder = new QLabel(notChosen(), box);
        row.folder->setObjectName(folderName);
        row.dataOk = new QLabel(QStringLiteral("Složka s daty:"), box);
        row.dataOk->setObjectName(okName);
        row.dataFolder = new QLabel(notChosen(), box);
        row.dataFolder->setObjectName(dataName);
        for (QLabel* label : {row.folder, row.dataFolder}) {
            label->setTextInteractionFlags(Qt::TextSelectableByMouse);
            label->setMinimumWidth(300);
        }
        grid->addWidget(row.button, 0, 0, 2, 1, Qt::AlignVCenter);
        grid->addWidget(row.folder, 0, 1, 1, 2);
        grid->addWidget(row.dataOk, 1, 1);
        grid->addWidget(row.dataFolder, 1, 2);
        grid->setColumnStretch(2, 1);
        row.blinker = new QTimer(this);
        row.blinker->setInterval(BlinkMs);
        body->addWidget(box);
    };
    makeRow(m_ui.old, QStringLiteral("&Vybrat složku Zlatkor 2001"), QStringLiteral("Dat1OK"),
            QStringLiteral("Dir2001"), QStringLiteral("Dir2001Data"));
    makeRow(m_ui.fresh, QStringLiteral("V&ybrat složku Zlatkor 2002"), QStringLiteral("Dat2OK"),
            QStringLiteral("Dir2002"), QStringLiteral("Dir2002Data"));
    m_ui.old.button->setObjectName(QStringLiteral("AOLButton1"));
    m_ui.fresh.button->setObjectName(QStringLiteral("AOLButton2"));

    auto* summaryLabel = new QLabel(QStringLiteral("&Průběh převodu:"), this);
    m_ui.summary = new QPlainTextEdit(this);
    m_ui.summary->setObjectName(QStringLiteral("Prehled"));
    m_ui.summary->setReadOnly(true);
    m_ui.summary->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    summaryLabel->setBuddy(m_ui.summary);
    body->addWidget(summaryLabel);
    body->addWidget(m_ui.summary, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    m_ui.convert = new QPushButton(QStringLiteral("P&řevést data"), this);
    m_ui.convert->setObjectName(QStringLiteral("AOLButton3"));
    m_ui.cancel = new QPushButton(QStringLiteral("&Storno"), this);
    m_ui.cancel->setObjectName(QStringLiteral("AOLButton4"));
    for (QPushButton* button : {m_ui.convert, m_ui.cancel}) {
        button->setMinimumWidth(120);
        buttons->addWidget(button);
    }
    body->addLayout(buttons);

    connect(m_ui.old.button, &QPushButton::clicked, this, &TForm1::AOLButton1Click);
    connect(m_ui.fresh.button, &QPushButton::clicked, this, &TForm1::AOLButton2Click);
    connect(m_ui.convert, &QPushButton::clicked, this, &TForm1::AOLButton3Click);
    connect(m_ui.cancel, &QPushButton::clicked, this, &TForm1::AOLButton4Click);
    connect(m_ui.old.blinker, &QTimer::timeout, this, [this] { blink(m_ui.old); });
    connect(m_ui.fresh.blinker, &QTimer::timeout, this, [this] { blink(m_ui.fresh); });
    new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &TForm1::AOLButton4Click);

    setTabOrder(m_ui.old.button, m_ui.fresh.button);
    setTabOrder(m_ui.fresh.button, m_ui.convert);
    setTabOrder(m_ui.convert, m_ui.cancel);
    setTabOrder(m_ui.cancel, m_ui.summary);
    resize(720, 480);
}

bool TForm1::isBlinking(int installation) const {
    return (installation == 1 ? m_ui.old : m_ui.fresh).blinker->isActive();
}

void TForm1::AOLButton1Click() {
    chooseFolder(m_ui.old, QStringLiteral("Vyberte složku kde se nachází Zlatkor 2001"));
}

void TForm1::AOLButton2Click() {
    chooseFolder(m_ui.fresh, QStringLiteral("Vyberte složku kde se nachází Zlatkor 2002"));
}

void TForm1::chooseFolder(Row& row, const QString& dialogTitle) {
    const QString folder = m_chooser.chooseFolder(this, dialogTitle, row.proposed);
    if (folder.isEmpty())
        return;
    row.chosen = QDir::cleanPath(folder);
    row.proposed = row.chosen;
    row.folder->setText(conversion::shownPath(row.chosen));
    const QString dataFolder = resolvePathCaseInsensitive(row.chosen, QStringLiteral("Data"));
    if (!dataFolder.isEmpty() && QFileInfo(dataFolder).isDir())
        row.dataFolder->setText(conversion::shownPath(dataFolder));
    else
        m_messages.showMessage(conversion::noDataFolderMessage(), MessageKind::Error);
    row.blinker->start();
}

void TForm1::blink(Row& row) {
    row.red = !row.red;
    colourLabel(row.dataOk, row.red ? BlinkRed : BlinkMaroon);
}

void TForm1::AOLButton3Click() {
    m_ui.summary->clear();
    BusyCursor busy;
    IdleWhileAsking idle(busy, m_messages, m_question);
    DataConversion conversion(idle, idle);
    conversion.setProgress([this, &busy](const QString& line) {
        busy.set(true);
        m_ui.summary->appendPlainText(line);
        m_ui.summary->repaint();
    });
    conversion.convert(m_ui.old.chosen, m_ui.fresh.chosen);
}

void TForm1::AOLButton4Click() {
    close();
}

} // namespace zlatkor

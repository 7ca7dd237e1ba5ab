#include "platform/linux/question_box.h"

#include "platform/linux/question_pictures.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace zlatkor {

namespace {

constexpr int PictureSize = 32;
constexpr int GrowthIntervalMs = 12;

int widestMessageWidth(const QWidget* dialog) {
    const QScreen* screen = dialog->screen();
    return screen ? screen->availableGeometry().width() * 9 / 10 : 1000;
}

} // namespace

TDotaz::TDotaz(const QString& title, const QString& message, int iconKind, Opening opening,
               QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_iconKind(effectiveIconKind(iconKind)), m_opening(opening), m_body(new QWidget(this)),
      m_growth(new QTimer(this)) {
    setWindowTitle(title);
    setModal(true);

    auto* picture = new QLabel(m_body);
    picture->setObjectName(QStringLiteral("picture"));
    picture->setPixmap(questionPicture(m_iconKind, PictureSize));
    picture->setFixedSize(PictureSize, PictureSize);

    auto* text = new QLabel(message, m_body);
    text->setObjectName(QStringLiteral("message"));
    text->setTextFormat(Qt::PlainText);
    text->setAlignment(Qt::AlignCenter);
    // The box widens to fit the message; only a message wider than the screen wraps.
    if (text->sizeHint().width() > widestMessageWidth(this)) {
        text->setWordWrap(true);
        text->setFixedWidth(widestMessageWidth(this));
    }

    auto* yes = new QPushButton(QStringLiteral("&Ano"), m_body);
    auto* no = new QPushButton(QStringLiteral("&Ne"), m_body);
    yes->setDefault(true);
    connect(yes, &QPushButton::clicked, this, &QDialog::accept);
    connect(no, &QPushButton::clicked, this, &QDialog::reject);

    auto* top = new QHBoxLayout;
    top->addWidget(picture, 0, Qt::AlignTop);
    top->addWidget(text, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(yes);
    buttons->addWidget(no);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(m_body);
    layout->setContentsMargins(10, 8, 10, 8);
    layout->setSpacing(8);
    layout->addLayout(top);
    layout->addLayout(buttons);

    const QSize needed = m_body->sizeHint();
    m_finalHeight = qMax(int(OpenedHeight), needed.height());
    m_body->setGeometry(0, 0, needed.width(), m_finalHeight);
    setFixedSize(needed.width(), m_opening == Opening::Animated ? int(HeightStep) : m_finalHeight);

    m_growth->setInterval(GrowthIntervalMs);
    connect(m_growth, &QTimer::timeout, this, &TDotaz::grow);
    yes->setFocus();
}

void TDotaz::showEvent(QShowEvent* event) {
    if (m_opening == Opening::Animated) {
        setFixedHeight(HeightStep);
        m_growth->start();
    }
    QDialog::showEvent(event);
}

void TDotaz::grow() {
    const int next = qMin(height() + HeightStep, m_finalHeight);
    setFixedHeight(next);
    if (next >= m_finalHeight)
        m_growth->stop();
}

void TDotaz::keyPressEvent(QKeyEvent* event) {
    // As in Windows dialogs, the underlined letter works without Alt too.
    if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::AltModifier) {
        if (event->key() == Qt::Key_A) {
            accept();
            return;
        }
        if (event->key() == Qt::Key_N) {
            reject();
            return;
        }
    }
    QDialog::keyPressEvent(event);
}

} // namespace zlatkor

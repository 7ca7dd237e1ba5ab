#include "shell/caption_buttons.h"

#include "widgets/gradient_caption.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QMainWindow>
#include <QMenuBar>
#include <QToolButton>

namespace zlatkor {

namespace {

constexpr int ButtonSize = 18;

} // namespace

CaptionButtons::CaptionButtons(QMainWindow* window, GradientCaption* caption)
    : QWidget(caption), m_window(window), m_caption(caption) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    m_widget1 = addButton(QStringLiteral("Widget1"), QStringLiteral("Spořič od programu"),
                          QStringLiteral(":/shell/icons/preferences-desktop-screensaver.png"));
    m_widget2 = addButton(QStringLiteral("Widget2"), QStringLiteral("Spořič obrazovky"),
                          QStringLiteral(":/shell/icons/video-display.png"));
    row->addWidget(m_widget1);
    row->addWidget(m_widget2);
    adjustSize();
    connect(m_widget1, &QToolButton::clicked, this, &CaptionButtons::ownScreenSaverClicked);
    connect(m_widget2, &QToolButton::clicked, this, &CaptionButtons::systemScreenSaverClicked);
    m_caption->installEventFilter(this);
    hide();
}

QToolButton* CaptionButtons::addButton(const QString& name, const QString& hint,
                                       const QString& iconPath) {
    auto* button = new QToolButton(this);
    button->setObjectName(name);
    button->setIcon(QIcon(iconPath));
    button->setIconSize(QSize(ButtonSize - 4, ButtonSize - 4));
    button->setAutoRaise(true);
    button->setToolTip(hint);
    button->setStatusTip(hint);
    button->setFixedSize(ButtonSize, ButtonSize);
    return button;
}

void CaptionButtons::setShown(bool shown) {
    m_shown = shown;
    followCaption();
}

void CaptionButtons::followCaption() {
    QMenuBar* bar = m_window->menuBar();
    if (m_caption->isCaptionOn()) {
        if (bar->cornerWidget() == this)
            bar->setCornerWidget(nullptr);
        setParent(m_caption);
        placeInCaption();
    } else if (bar->cornerWidget() != this) {
        bar->setCornerWidget(this);
    }
    setVisible(m_shown);
}

void CaptionButtons::placeInCaption() {
    const QSize s = sizeHint();
    move(m_caption->width() - s.width() - 4, (m_caption->height() - s.height()) / 2);
    resize(s);
}

bool CaptionButtons::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_caption && event->type() == QEvent::Resize && parent() == m_caption)
        placeInCaption();
    return QWidget::eventFilter(watched, event);
}

} // namespace zlatkor

#include "shell/main_surface.h"

#include "shell/button_layout.h"
#include "shell/picture_layer.h"
#include "shell/start_menu.h"
#include "widgets/background_layer.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QStatusBar>

namespace zlatkor {

namespace {

constexpr int Panel0Width = 160;
constexpr int StartMenuWidth = 300;
constexpr int MenuButtonWidth = 70;

QLabel* centredPanel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignCenter);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    return label;
}

} // namespace

MainSurface::MainSurface(QWidget* parent)
    : QWidget(parent), m_pozadi(new PictureLayer(this)), m_fillBckg1(new BackgroundLayer(this)),
      m_activeMenu(new QWidget(this)), m_startBtn(new QPushButton(QStringLiteral("Menu"), this)),
      m_startMenu(new StartMenu(this)) {
    setMouseTracking(true);
    m_pozadi->setObjectName(QStringLiteral("Pozadi"));
    m_fillBckg1->setObjectName(QStringLiteral("FillBckg1"));
    m_fillBckg1->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_activeMenu->setObjectName(QStringLiteral("ActiveMenu"));
    m_activeMenu->installEventFilter(this);
    m_startBtn->setObjectName(QStringLiteral("StartBtn"));
    m_startBtn->hide();
    m_startMenu->hide();
    createStatusBar();
    connect(m_startBtn, &QPushButton::clicked, this, &MainSurface::openStartMenu);
    connect(m_startMenu, &StartMenu::stornoClicked, this, &MainSurface::closeStartMenu);
}

void MainSurface::createStatusBar() {
    m_statusBar = new QStatusBar(this);
    m_statusBar->setObjectName(QStringLiteral("StatusBar1"));
    m_statusBar->setSizeGripEnabled(false);
    m_statusBar->setAutoFillBackground(true); // stays readable over a dark picture
    m_statusBar->setToolTip(QStringLiteral("Zlatkor pro rok 2009."));
    m_statusBar->setStatusTip(QStringLiteral("Zlatkor pro rok 2009."));
    m_panel0 = centredPanel(QStringLiteral("Zlatkor"), m_statusBar);
    m_panel0->setFixedWidth(Panel0Width);
    m_panel1 = centredPanel(QStringLiteral("Otevírá se..."), m_statusBar);
    m_statusBar->addWidget(m_panel0);
    m_statusBar->addWidget(m_panel1, 1);
    m_statusBar->installEventFilter(this);
}

void MainSurface::setStatusBarShown(bool shown) {
    m_statusBar->setVisible(shown);
    anchorToBottom();
}

void MainSurface::openStartMenu() {
    emit startMenuOpened();
    m_startMenu->show();
    m_startMenu->raise();
}

void MainSurface::closeStartMenu() {
    m_startMenu->hide();
    m_startBtn->hide();
}

void MainSurface::resizeEvent(QResizeEvent*) {
    m_pozadi->setGeometry(rect());
    m_fillBckg1->setGeometry(rect());
    anchorToBottom();
}

void MainSurface::anchorToBottom() {
    const int h = height();
    const BottomAnchors at = bottomAnchors(h);
    m_startMenu->setGeometry(2, at.panelTop, StartMenuWidth, at.menuButtonTop - at.panelTop - 2);
    m_startBtn->setGeometry(2, at.menuButtonTop, MenuButtonWidth, MenuButtonHeight);
    const int statusTop = m_statusBar->isHidden() ? h : h - StatusBarHeight;
    m_activeMenu->setGeometry(0, at.stripTop, width(), qMax(2, statusTop - at.stripTop));
    m_statusBar->setGeometry(0, h - StatusBarHeight, width(), StatusBarHeight);
}

void MainSurface::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton)
        emit contextMenuRequested(event->globalPosition().toPoint());
    else if (event->button() == Qt::LeftButton)
        m_startMenu->hide();
    QWidget::mousePressEvent(event);
}

void MainSurface::mouseMoveEvent(QMouseEvent* event) {
    m_startBtn->hide();
    QWidget::mouseMoveEvent(event);
}

bool MainSurface::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == m_statusBar || watched == m_activeMenu) && event->type() == QEvent::Enter) {
        m_startBtn->show();
        m_startBtn->raise();
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace zlatkor

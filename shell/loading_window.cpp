#include "shell/loading_window.h"

#include "widgets/program_icon.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QProgressBar>
#include <QScreen>
#include <QVBoxLayout>

namespace zlatkor {

namespace {

constexpr int PictureWidth = 380;
constexpr int PictureHeight = 150;

QPixmap loadingPicture() {
    QPixmap pixmap(PictureWidth, PictureHeight);
    QPainter p(&pixmap);
    QLinearGradient sky(0, 0, 0, PictureHeight);
    sky.setColorAt(0, QColor(16, 72, 120));
    sky.setColorAt(1, QColor(120, 170, 215));
    p.fillRect(pixmap.rect(), sky);
    p.drawPixmap(24, (PictureHeight - 96) / 2, programIcon().pixmap(96, 96));
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont f = p.font();
    f.setBold(true);
    f.setPixelSize(46);
    p.setFont(f);
    p.setPen(QColor(255, 225, 120));
    p.drawText(QRect(136, 0, PictureWidth - 136, PictureHeight - 30), Qt::AlignVCenter,
               QStringLiteral("Zlatkor"));
    f.setBold(false);
    f.setPixelSize(14);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(138, PictureHeight - 54, PictureWidth - 140, 24), Qt::AlignVCenter,
               QStringLiteral("Domácí účetnictví"));
    return pixmap;
}

QProgressBar* gauge(QWidget* parent) {
    auto* bar = new QProgressBar(parent);
    bar->setTextVisible(false);
    bar->setFixedHeight(14);
    bar->setValue(0);
    return bar;
}

} // namespace

TFormLoad::TFormLoad(const QString& version, QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::SplashScreen),
      m_verzePg(new QLabel(this)), m_gauge2(gauge(this)), m_gauge(gauge(this)) {
    setObjectName(QStringLiteral("FormLoad"));
    setAutoFillBackground(true);
    setPalette(QPalette(QColor(236, 240, 246)));
    auto* picture = new QLabel(this);
    picture->setPixmap(loadingPicture());
    m_verzePg->setObjectName(QStringLiteral("VerzePg"));
    m_verzePg->setText(QStringLiteral("Verze ") + version);
    m_verzePg->setToolTip(QStringLiteral("Verze programu"));
    auto* opening = new QLabel(QStringLiteral("Otevírá se..."), this);
    m_gauge2->setObjectName(QStringLiteral("Gauge2"));
    m_gauge->setObjectName(QStringLiteral("Gauge"));
    m_gauge->setToolTip(QStringLiteral("Stav načítání programu"));
    m_gauge->hide();

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(3, 3, 3, 10);
    column->addWidget(picture);
    auto* text = new QHBoxLayout;
    text->setContentsMargins(8, 0, 8, 0);
    text->addWidget(opening);
    text->addStretch();
    text->addWidget(m_verzePg);
    column->addLayout(text);
    auto* bars = new QVBoxLayout;
    bars->setContentsMargins(8, 0, 8, 0);
    bars->addWidget(m_gauge2);
    bars->addWidget(m_gauge);
    column->addLayout(bars);
    adjustSize();
}

void TFormLoad::setSteps(int count) {
    m_gauge2->setRange(0, count);
    m_gauge->setRange(0, count);
}

void TFormLoad::advance() {
    m_gauge2->setValue(m_gauge2->value() + 1);
    m_gauge->setValue(m_gauge->value() + 1);
    repaint();
}

void TFormLoad::showCentred() {
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame(QPoint(), size());
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    show();
    repaint();
}

} // namespace zlatkor

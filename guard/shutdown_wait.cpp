#include "guard/shutdown_wait.h"

#include <QFrame>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

namespace zlatkor {

TForm26::TForm26(QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("Form26"));
    setWindowTitle(QStringLiteral("Vypínám Počítač"));
    setToolTip(QStringLiteral("Čekejte"));

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* frame = new QFrame(this);
    frame->setFrameShape(QFrame::Panel);
    frame->setFrameShadow(QFrame::Raised);
    frame->setLineWidth(2);
    outer->addWidget(frame);

    auto* column = new QVBoxLayout(frame);
    column->setContentsMargins(36, 22, 36, 22);
    column->setSpacing(10);
    auto* title = new QLabel(QStringLiteral("Vypínám Počítač"), frame);
    QFont big = title->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 1.6);
    title->setFont(big);
    title->setAlignment(Qt::AlignCenter);
    auto* wait = new QLabel(QStringLiteral("Čekejte..."), frame);
    wait->setAlignment(Qt::AlignCenter);
    column->addWidget(title);
    column->addWidget(wait);
    adjustSize();
}

void TForm26::showCentred() {
    adjustSize();
    if (const QScreen* s = screen())
        move(s->geometry().center() - rect().center());
    show();
    raise();
    repaint();
}

} // namespace zlatkor

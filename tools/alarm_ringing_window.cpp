#include "tools/alarm_ringing_window.h"

#include "command/window_context.h"
#include "platform/sound_player.h"
#include "tools/module/alarm_settings.h"
#include "tools/tool_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

namespace zlatkor {

TFrmBudikActive::TFrmBudikActive(const QString& message, const QString& soundFile,
                                 const WindowContext& context, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint), m_soundFile(soundFile),
      m_sound(*context.services.sound), m_timer(new QTimer(this)) {
    setObjectName(QStringLiteral("TFrmBudikActive"));
    setWindowTitle(QStringLiteral("Budík"));
    QWidget* content = setUpToolWindow(*this, *context.settings, context.background);
    m_message = new QLabel(content);
    m_ok = new QPushButton(QStringLiteral("OK"), content);

    auto* picture = new QLabel(content);
    const int size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize);
    picture->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(size));
    picture->setAlignment(Qt::AlignTop);
    m_message->setText(message.isEmpty() ? alarm::DefaultMessage : message);
    m_message->setTextFormat(Qt::PlainText);
    m_message->setWordWrap(true);
    m_message->setMinimumWidth(fontMetrics().horizontalAdvance(QLatin1Char('x')) * 36);
    QFont big = m_message->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 1.3);
    m_message->setFont(big);

    m_ok->setDefault(true);
    m_ok->setMinimumWidth(90);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* row = new QHBoxLayout;
    row->setSpacing(14);
    row->addWidget(picture);
    row->addWidget(m_message, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_ok);
    buttons->addStretch(1);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(18, 16, 18, 14);
    column->setSpacing(14);
    column->addLayout(row);
    column->addLayout(buttons);

    m_timer->setInterval(SoundInterval);
    connect(m_timer, &QTimer::timeout, this, &TFrmBudikActive::ring);
}

bool TFrmBudikActive::isSounding() const {
    return m_timer->isActive();
}

void TFrmBudikActive::ring() {
    m_sound.play(m_soundFile);
}

// The first sound comes with the window, the next every two seconds.
void TFrmBudikActive::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    raise(); // also when the main window waits hidden in the tray
    activateWindow();
    if (!m_timer->isActive()) {
        ring();
        m_timer->start();
    }
}

void TFrmBudikActive::hideEvent(QHideEvent* event) {
    m_timer->stop();
    QDialog::hideEvent(event);
}

} // namespace zlatkor

#include "ledger_window/ledger_status_bar.h"

#include "ledger_window/lock_keys.h"

#include <QLabel>

namespace zlatkor {

namespace {

constexpr int LockPollMs = 500;

} // namespace

LedgerStatusBar::LedgerStatusBar(QWidget* parent) : QStatusBar(parent) {
    setObjectName(QStringLiteral("StatusBar1"));
    setSizeGripEnabled(false);
    const int stretch[PanelCount] = {3, 6, 2, 0, 0, 2};
    for (int i = 0; i < PanelCount; ++i) {
        auto* label = new QLabel(this);
        label->setFrameShape(QFrame::Panel);
        label->setFrameShadow(QFrame::Sunken);
        label->setMargin(1);
        label->setAlignment(i == HintPanel ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
        label->setMinimumWidth(i == NumLockPanel || i == CapsLockPanel
                                   ? label->fontMetrics().horizontalAdvance(QStringLiteral("ABC")) +
                                         14
                                   : 40);
        addPermanentWidget(label, stretch[i]);
        m_panels[size_t(i)] = label;
    }
    // The LEDs can only be polled; without any there is nothing to watch.
    const LockKeyState state = readLockKeys();
    if (state.numLock || state.capsLock) {
        m_lockPoll.setInterval(LockPollMs);
        connect(&m_lockPoll, &QTimer::timeout, this, &LedgerStatusBar::refreshLockKeys);
        m_lockPoll.start();
    }
    refreshLockKeys();
}

void LedgerStatusBar::setPanelText(int panel, const QString& text) {
    m_panels[size_t(panel)]->setText(text);
}

QString LedgerStatusBar::panelText(int panel) const {
    return m_panels[size_t(panel)]->text();
}

void LedgerStatusBar::setHiddenCount(int count) {
    setPanelText(HiddenPanel, QString::number(count) + QStringLiteral(" skrytých"));
}

void LedgerStatusBar::refreshLockKeys() {
    const LockKeyState state = readLockKeys();
    setPanelText(NumLockPanel, state.numLock.value_or(false) ? QStringLiteral("123") : QString());
    setPanelText(CapsLockPanel, state.capsLock.value_or(false) ? QStringLiteral("ABC") : QString());
}

} // namespace zlatkor

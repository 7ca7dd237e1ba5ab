#include "platform/linux/interaction_timing.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDateTime>
#include <QKeyEvent>
#include <QKeySequence>
#include <QTimer>

namespace zlatkor {

namespace {

qint64 now() {
    return QDateTime::currentMSecsSinceEpoch();
}

bool isModifierOnly(int key) {
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt ||
           key == Qt::Key_Meta || key == Qt::Key_AltGr;
}

} // namespace

InteractionTiming::InteractionTiming(int settleMs, QObject* parent)
    : QObject(parent), m_settleMs(settleMs), m_out(stdout) {
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance(thread());
    connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, [this] {
        m_sleepStart = now();
        m_sleeping = true;
    });
    // Not every dispatcher says when it wakes (timers may not): any event delivered counts too.
    connect(dispatcher, &QAbstractEventDispatcher::awake, this, &InteractionTiming::wokeUp);
}

void InteractionTiming::installFromEnvironment() {
    const QByteArray settle = qgetenv("ZLATKOR_MEASURE_KEYS");
    if (settle.isEmpty())
        return;
    const int ms = settle.toInt() > 0 ? settle.toInt() : 1500;
    auto* timing = new InteractionTiming(ms, qApp);
    qApp->installEventFilter(timing);
}

void InteractionTiming::wokeUp() {
    // Only a real sleep counts, not event processing that never slept.
    if (m_sleeping && m_watching) {
        ++m_wakes;
        if (m_idleAt == 0 && now() - m_sleepStart >= QuietMs)
            m_idleAt = m_sleepStart;
    }
    m_sleeping = false;
}

bool InteractionTiming::eventFilter(QObject* watched, QEvent* event) {
    wokeUp();
    // A key reaches several objects on its way, as a shortcut override first (a key that is a
    // shortcut never arrives as a key press); the first sighting counts.
    const bool key = event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress;
    if (!key || m_watching || !watched->isWidgetType())
        return QObject::eventFilter(watched, event);
    const auto* press = static_cast<QKeyEvent*>(event);
    if (isModifierOnly(press->key())) // does nothing yet
        return QObject::eventFilter(watched, event);
    m_key = QKeySequence(press->keyCombination()).toString();
    m_receivedAt = now();
    m_sleeping = false;
    m_idleAt = 0;
    m_wakes = 0;
    m_watching = true;
    QTimer::singleShot(m_settleMs, this, &InteractionTiming::report);
    return QObject::eventFilter(watched, event);
}

void InteractionTiming::report() {
    wokeUp();
    // Never quiet before the report: busy all along.
    const qint64 idle = m_idleAt != 0 ? m_idleAt : now();
    m_watching = false;
    m_out << "key " << m_key << " received-at-epoch-ms " << m_receivedAt << " idle-at-epoch-ms "
          << idle << " busy-ms " << (idle - m_receivedAt) << " wakes " << m_wakes << Qt::endl;
}

} // namespace zlatkor

// InteractionTiming: how long the program stays busy after each key press, as a user feels it.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTextStream>

namespace zlatkor {

// Watches every key press of the application; `settleMs` after the key, it prints one line
//   key <name> received-at-epoch-ms <t> idle-at-epoch-ms <t> busy-ms <n>
// where idle is the first moment after the key that the event loop went to sleep for at least
// QuietMs — the end of the work the key caused, painting and window-manager round trips
// included (those sleeps are shorter). Used by scripts/measure-ledger under Xvfb; off unless
// ZLATKOR_MEASURE_KEYS is set.
class InteractionTiming : public QObject {
    Q_OBJECT
public:
    static constexpr int QuietMs = 100;

    explicit InteractionTiming(int settleMs, QObject* parent = nullptr);
    // Installs one on the application when ZLATKOR_MEASURE_KEYS is set.
    static void installFromEnvironment();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void wokeUp();
    void report();

    int m_settleMs;
    bool m_watching = false;
    QString m_key;
    qint64 m_receivedAt = 0;
    qint64 m_sleepStart = 0;
    bool m_sleeping = false;
    int m_wakes = 0;     // sleeps ended while watching
    qint64 m_idleAt = 0; // 0 while not found
    QTextStream m_out;
};

} // namespace zlatkor

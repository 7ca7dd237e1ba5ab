// The two small animations of the about box: the program's name with a passing gleam, and a
// turning coin.
#pragma once

#include <QTimer>
#include <QWidget>

namespace zlatkor {

// Base of both: a phase that runs from 0 to 1 and over again while the widget shows.
class PhaseAnimation : public QWidget {
    Q_OBJECT
public:
    PhaseAnimation(int periodMs, QWidget* parent);

    double phase() const { return m_phase; }
    const QTimer& timer() const { return m_timer; }
    void step(); // one frame on

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QTimer m_timer;
    double m_phase = 0;
    double m_perFrame;
};

// "Zlatkor" in gold letters with a gleam sweeping across them.
class NameAnimation : public PhaseAnimation {
    Q_OBJECT
public:
    explicit NameAnimation(QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A golden coin turning about its upright axis.
class CoinAnimation : public PhaseAnimation {
    Q_OBJECT
public:
    explicit CoinAnimation(QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace zlatkor

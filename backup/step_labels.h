// The step labels of the backup and restore windows: waiting, under way, finished; and the
// clickable picture and text that explain them.
#pragma once

#include <QLabel>

namespace zlatkor {

enum class StepState { Waiting, Running, Done };

// Waiting: plain black; running: red, bold when `boldWhileRunning`; done: black, struck through.
void showStepState(QLabel& label, StepState state, bool boldWhileRunning);

// The end text of a run: black and bold.
void showFinalText(QLabel& label);

// A status label with its hint, in the window's step column.
QLabel* newStepLabel(const QString& text, const QString& hint, QWidget* parent);

// A label that reports a click (the warning picture, the advice text).
class ClickableLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// The warning picture with the hint "KLIKNĚTE".
ClickableLabel* newWarningPicture(QWidget* parent);

} // namespace zlatkor

// The step labels of the backup and restore windows: waiting, under way, finished; the
// clickable picture and text that explain them; the shape both windows share.
#pragma once

#include <QLabel>
#include <QList>
#include <QStringList>

class QDialog;
class QPushButton;
class QVBoxLayout;

namespace zlatkor {

enum class StepState { Waiting, Running, Done };

// Waiting: plain black; running: red, bold when `boldWhileRunning`; done: black, struck through.
void showStepState(QLabel& label, StepState state, bool boldWhileRunning);

// Room a folder's path gets in a label; longer ones lose their middle.
inline constexpr int PathWidth = 330;
QString shortPath(const QLabel& label, const QString& path);

// Grows the window so that texts shown at the end of a run are not cut.
void growToFit(QWidget& window);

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

// What tells one window's shape apart from the other's.
struct StepWindowTexts {
    QString heading;
    QString headingHint;
    QStringList steps;
    QString stepHint;
    int firstCopyStep; // the copy steps sit indented
    int lastCopyStep;
    QString action;
    QString actionHint;
    QString closeHint;
};

struct StepWindowParts {
    QVBoxLayout* column = nullptr;
    QList<QLabel*> steps;
    ClickableLabel* picture = nullptr;
    QLabel* note = nullptr; // a wrapped line under the steps
    QPushButton* action = nullptr;
    QPushButton* close = nullptr;
};

// A heading, the status labels beside the warning picture, the note, and the action and
// "Zavřít" buttons at the bottom right (the action the default); the caption from the settings
// is the caller's.
StepWindowParts buildStepWindow(QDialog& window, const StepWindowTexts& texts);

} // namespace zlatkor

// ActivationGate: says when the database window's activation sequence is due.
#pragma once

#include <QObject>

class QWidget;
class QWindow;

namespace zlatkor {

// Due on the first activation and on coming back from another window of the program (a
// dialog, a tool window, a message box); not on coming back from another application, which
// leaves the program without a focused window in between.
class ActivationGate : public QObject {
    Q_OBJECT
public:
    explicit ActivationGate(QWidget* window);

    // Asked as the window becomes active: whether to run the activation now.
    bool takeDue();

private:
    void focusWindowChanged(QWindow* now);

    QWidget* m_window;
    bool m_due = true;
};

} // namespace zlatkor

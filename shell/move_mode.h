// MoveMode: the mode in which the user drags the large buttons, and the gradient layer it governs.
#pragma once

#include <QObject>

class QWidget;

namespace zlatkor {

class BackgroundLayer;
class MoveHandle;

// The gradient layer shows while `GradientBckg1` is on, and always (as the silver cross
// pattern) while the mode is on.
class MoveMode : public QObject {
    Q_OBJECT
public:
    MoveMode(BackgroundLayer* layer, QObject* parent = nullptr);

    bool isOn() const { return m_on; }
    void setOn(bool on);

    void setGradientBackgroundShown(bool shown);
    bool isGradientBackgroundShown() const { return m_gradientShown; }

    // A click on a large button: in the mode the handle takes the button, and true is
    // returned so the button's command does not run.
    bool takeClick(QWidget* button);

    MoveHandle* handle() const { return m_handle; }

private:
    void refreshLayer();

    BackgroundLayer* m_layer;
    MoveHandle* m_handle;
    bool m_on = false;
    bool m_gradientShown = false;
};

} // namespace zlatkor

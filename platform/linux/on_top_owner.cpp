#include "platform/linux/on_top_owner.h"

#include <QApplication>
#include <QWidget>

namespace zlatkor {

namespace {

QWidget* shownOnTopWindow() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
            return window;
    return nullptr;
}

} // namespace

QWidget* messageOwner() {
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    if (QWidget* active = QApplication::activeWindow())
        return active;
    return shownOnTopWindow();
}

void keepInSight(QWidget* box) {
    if (shownOnTopWindow())
        box->setWindowFlag(Qt::WindowStaysOnTopHint);
}

} // namespace zlatkor

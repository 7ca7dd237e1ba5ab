// Scene registry: the named screenshot scenes, each a function that builds the widget to grab.
#pragma once

#include <QString>

#include <functional>
#include <vector>

class QWidget;

namespace zlatkor::screenshots {

// Builds the widget to grab; the caller shows it if it is not shown yet, grabs it and
// deletes it. A scene that needs focus or hover shows itself first (see showActive).
using SceneFactory = std::function<QWidget*()>;

struct Scene {
    QString name; // also the PNG file name
    SceneFactory make;
};

// Returns true so that a scene can register itself while static data is initialised.
bool registerScene(const QString& name, SceneFactory make);
// All scenes, ordered by name.
std::vector<Scene> scenes();

// Shows a top-level widget, makes it the active window and lets pending events run.
void showActive(QWidget* window);

} // namespace zlatkor::screenshots

// One line per scene in any scenes_*.cpp: ZLATKOR_SCENE(my_window, [] { return new ...; });
#define ZLATKOR_SCENE(name, factory)                                                               \
    static const bool zlatkorScene_##name =                                                        \
        zlatkor::screenshots::registerScene(QStringLiteral(#name), factory)

#include "tests/screenshots/scene_registry.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <algorithm>

namespace zlatkor::screenshots {

namespace {

std::vector<Scene>& registry() {
    static std::vector<Scene> all;
    return all;
}

} // namespace

bool registerScene(const QString& name, SceneFactory make) {
    registry().push_back({name, std::move(make)});
    return true;
}

std::vector<Scene> scenes() {
    std::vector<Scene> sorted = registry();
    std::sort(sorted.begin(), sorted.end(),
              [](const Scene& a, const Scene& b) { return a.name < b.name; });
    return sorted;
}

void showActive(QWidget* window) {
    window->show();
    window->activateWindow();
    QApplication::processEvents();
    [[maybe_unused]] const bool active = QTest::qWaitForWindowActive(window, 1000);
}

} // namespace zlatkor::screenshots

// zlatkor_screenshots [folder] [scene...] | --list: renders scenes offscreen into folder/scene.png.
#include "tests/screenshots/scene_registry.h"

#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QPixmap>
#include <QTextStream>
#include <QWidget>

#include <memory>

using zlatkor::screenshots::Scene;

namespace {

bool render(const Scene& scene, const QDir& folder, QTextStream& out) {
    std::unique_ptr<QWidget> widget(scene.make());
    if (!widget->isVisible())
        widget->show();
    QApplication::processEvents();
    const QString file = folder.filePath(scene.name + QStringLiteral(".png"));
    const bool saved = widget->grab().save(file, "PNG");
    out << (saved ? "wrote " : "FAILED ") << file << Qt::endl;
    return saved;
}

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    QTextStream out(stdout);

    QStringList args = app.arguments().mid(1);
    if (args.value(0) == QLatin1String("--list")) {
        for (const Scene& scene : zlatkor::screenshots::scenes())
            out << scene.name << Qt::endl;
        return 0;
    }
    const QString folder = args.isEmpty() ? QStringLiteral("build/screenshots") : args.takeFirst();
    if (!QDir().mkpath(folder)) {
        out << "cannot create " << folder << Qt::endl;
        return 1;
    }
    int failures = 0;
    int rendered = 0;
    for (const Scene& scene : zlatkor::screenshots::scenes()) {
        if (!args.isEmpty() && !args.contains(scene.name))
            continue;
        ++rendered;
        failures += render(scene, QDir(folder), out) ? 0 : 1;
    }
    if (rendered == 0)
        out << "no scene matched" << Qt::endl;
    return failures == 0 && rendered > 0 ? 0 : 1;
}

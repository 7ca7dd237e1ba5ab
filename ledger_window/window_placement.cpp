#include "ledger_window/window_placement.h"

#include "shell/registry.h"

#include <QSettings>
#include <QWidget>

namespace zlatkor {

namespace {

const QString Key = QStringLiteral("TForm3/Geometry");

QSettings store() {
    return QSettings(Registry::Organization, Registry::Application);
}

} // namespace

void restorePlacement(QWidget* window) {
    const QByteArray geometry = store().value(Key).toByteArray();
    if (!geometry.isEmpty())
        window->restoreGeometry(geometry);
}

void savePlacement(const QWidget* window) {
    store().setValue(Key, window->saveGeometry());
}

bool hasStoredPlacement() {
    return store().contains(Key);
}

} // namespace zlatkor

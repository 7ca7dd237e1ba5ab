#include "ledger_window/window_placement.h"

#include "settings/program_settings.h"

#include <QWidget>

namespace zlatkor {

namespace {

const QString WindowName = QStringLiteral("TForm3");

} // namespace

void restorePlacement(const ProgramSettings& settings, QWidget* window) {
    const QByteArray geometry = settings.windowPlacement(WindowName);
    if (!geometry.isEmpty())
        window->restoreGeometry(geometry);
}

void savePlacement(const ProgramSettings& settings, const QWidget* window) {
    settings.setWindowPlacement(WindowName, window->saveGeometry());
}

} // namespace zlatkor

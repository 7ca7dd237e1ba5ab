#include "contacts/window_look.h"

#include "settings/program_settings.h"
#include "widgets/gradient_caption.h"
#include "widgets/setting_color.h"

#include <QWidget>

namespace zlatkor {

void applyCaptionSettings(QWidget* window, const ProgramSettings& program) {
    const IniEntry settings = program.section();
    GradientCaption* caption = GradientCaption::attachTo(window);
    caption->setCaptionOn(settings.readBool(QStringLiteral("GradientCaption1")));
    caption->setStartColor(colorFromSetting(settings.readInteger(QStringLiteral("GradientColor")),
                                            caption->startColor()));
}

void restorePlacement(QWidget* window, const ProgramSettings& settings, const QString& name) {
    const QByteArray stored = settings.windowPlacement(name);
    if (!stored.isEmpty())
        window->restoreGeometry(stored);
}

void savePlacement(const QWidget* window, const ProgramSettings& settings, const QString& name) {
    settings.setWindowPlacement(name, window->saveGeometry());
}

} // namespace zlatkor

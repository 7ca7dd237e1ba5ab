#include "widgets/caption_settings.h"

#include "settings/program_settings.h"
#include "widgets/gradient_caption.h"
#include "widgets/setting_color.h"

namespace zlatkor {

void applyCaptionSettings(QWidget* window, const ProgramSettings& settings) {
    const IniEntry section = settings.section();
    GradientCaption* caption = GradientCaption::attachTo(window);
    caption->setCaptionOn(section.readBool(QStringLiteral("GradientCaption1")));
    caption->setStartColor(colorFromSetting(section.readInteger(QStringLiteral("GradientColor")),
                                            caption->startColor()));
}

} // namespace zlatkor

#include "contacts/window_look.h"

#include "command/window_context.h"
#include "platform/error_report.h"
#include "settings/program_settings.h"
#include "widgets/background_widget.h"
#include "widgets/caption_settings.h"
#include "widgets/window_background.h"

#include <QVBoxLayout>
#include <QWidget>

namespace zlatkor {

QWidget* contentArea(QWidget* window, const WindowContext& context) {
    auto* outer = new QVBoxLayout(window);
    outer->setContentsMargins(0, 0, 0, 0);
    QWidget* content = context.background
                           ? static_cast<QWidget*>(new BackgroundWidget(context.background, window))
                           : new QWidget(window);
    outer->addWidget(content);
    return content;
}

void applyWindowLook(QWidget* window, const WindowContext& context, const QString& name) {
    if (!context.settings)
        return;
    applyCaptionSettings(window, *context.settings);
    const QByteArray stored = context.settings->windowPlacement(name);
    if (!stored.isEmpty())
        window->restoreGeometry(stored);
}

void savePlacement(const QWidget* window, const WindowContext& context, const QString& name) {
    if (context.settings)
        reported([&] { context.settings->setWindowPlacement(name, window->saveGeometry()); });
}

} // namespace zlatkor

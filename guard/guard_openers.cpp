#include "guard/guard_openers.h"

#include "command/dispatcher.h"
#include "command/window_context.h"
#include "guard/about_box.h"
#include "guard/module/tips.h"
#include "guard/password_prompt.h"
#include "guard/screen_saver_window.h"
#include "guard/shutdown_question.h"
#include "guard/shutdown_wait.h"
#include "guard/tips_dialog.h"
#include "platform/error_report.h"
#include "platform/screen_saver_service.h"
#include "platform/shutdown_service.h"

#include <QCoreApplication>
#include <QDesktopServices>

namespace zlatkor::guard {

void registerOpeners(Dispatcher& dispatcher, const WindowContext& context) {
    dispatcher.registerOpener(CommandKind::Tips, [&dispatcher, context](const Command&) {
        openModal<TFrmTipy>(dispatcher, *context.settings, tipTexts(), randomTipChooser(),
                            context.owner);
    });
    dispatcher.registerTool(ToolWindowKind::About, [&dispatcher, context](const Command&) {
        openModal<TInfoBox>(
            dispatcher, *context.state, *context.settings,
            [](const QUrl& link) { QDesktopServices::openUrl(link); }, context.owner);
    });
}

void switchOnSystemScreenSaver(ScreenSaverService* saver) {
    if (saver)
        reported([saver] { saver->setSettings({true, SystemScreenSaverSeconds}); });
}

void startSystemScreenSaver(const Services& services) {
    if (services.screenSaver && services.screenSaver->settings().enabled)
        services.screenSaver->start();
}

void openOwnScreenSaver(Dispatcher& dispatcher, const WindowContext& context) {
    openModal<TSporic>(dispatcher, context.owner);
}

void shutDown(Dispatcher& dispatcher, const WindowContext& context, TForm26& wait) {
    if (openModal<TForm25>(dispatcher, *context.settings, context.owner) != QDialog::Accepted)
        return;
    wait.showCentred();
    // The request may take a moment; the window shows before it is made.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    ShutdownService* shutdown = context.services.shutdown;
    if (shutdown && shutdown->shutDown() && context.owner)
        context.owner->close();
}

bool passwordAccepted(const ProgramSettings& settings, QWidget* owner) {
    TFrmHeslo prompt(settings, owner);
    return prompt.exec() == QDialog::Accepted;
}

} // namespace zlatkor::guard

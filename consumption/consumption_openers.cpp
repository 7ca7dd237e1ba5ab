#include "consumption/consumption_openers.h"

#include "command/dispatcher.h"
#include "command/window_context.h"
#include "consumption/consumption_windows.h"
#include "consumption/module/outside_programs.h"
#include "platform/error_report.h"
#include "platform/program_starter.h"
#include "settings/program_settings.h"

namespace zlatkor::consumption {

namespace {

bool nightRate(const WindowContext& context) {
    return context.settings->section().readBool(QStringLiteral("SNoc"));
}

void openWindow(Dispatcher& dispatcher, const WindowContext& context, ToolWindowKind tool,
                Year year) {
    switch (tool) {
    case ToolWindowKind::Water:
        openModal<TSpotrebaVody>(dispatcher, context, year, context.owner);
        break;
    case ToolWindowKind::Electricity:
        if (nightRate(context))
            openModal<TSpotrebaElNoc>(dispatcher, context, year, context.owner);
        else
            openModal<TSpotrebaElektriny>(dispatcher, context, year, context.owner);
        break;
    case ToolWindowKind::Gas:
        openModal<TSpotrebaPlynu>(dispatcher, context, year, context.owner);
        break;
    default:
        break;
    }
}

ToolWindowKind toolOfSrcData(const QString& srcData) {
    if (srcData == QLatin1String("Voda"))
        return ToolWindowKind::Water;
    if (srcData == QLatin1String("Elekt"))
        return ToolWindowKind::Electricity;
    if (srcData == QLatin1String("Plyn"))
        return ToolWindowKind::Gas;
    return ToolWindowKind::None;
}

// Last year's records go to the outside viewer when the program folder has one; without it,
// the window itself shows last year's tables read-only.
void openPreviousYear(Dispatcher& dispatcher, const WindowContext& context,
                      const Command& command) {
    dispatcher.showTransitionPicture(command.picture);
    reported([&] {
        context.settings->registry(registrySection()).writeString(srcDataKey(), command.srcData);
    });
    const QString viewer =
        findOutsideProgram(context.settings->programFolder(), QStringLiteral("OldData"));
    if (viewer.isEmpty()) {
        openWindow(dispatcher, context, toolOfSrcData(command.srcData), Year::Previous);
        return;
    }
    if (context.services.programs)
        context.services.programs->start(viewer, {}); // its failure is not told
}

} // namespace

void registerOpeners(Dispatcher& dispatcher, const WindowContext& context) {
    for (const ToolWindowKind tool :
         {ToolWindowKind::Water, ToolWindowKind::Electricity, ToolWindowKind::Gas})
        dispatcher.registerTool(tool, [&dispatcher, context, tool](const Command&) {
            openWindow(dispatcher, context, tool, Year::Current);
        });
    dispatcher.registerOpener(CommandKind::PreviousYearConsumption,
                              [&dispatcher, context](const Command& command) {
                                  openPreviousYear(dispatcher, context, command);
                              });
}

} // namespace zlatkor::consumption

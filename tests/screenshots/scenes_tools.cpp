// Screenshot scenes of the organiser tools: the calculator with a result and with a fault,
// the alarm settings, the ringing alarm and the calendar on the current month.
#include "tests/screenshots/scene_registry.h"

#include "command/app_state.h"
#include "command/window_context.h"
#include "settings/program_settings.h"
#include "tests/support/fake_services.h"
#include "tests/support/temp_program_folder.h"
#include "tests/support/user_home.h"
#include "tools/alarm_ringing_window.h"
#include "tools/alarm_window.h"
#include "tools/calculator_window.h"
#include "tools/calendar_window.h"
#include "tools/module/alarm_clock.h"
#include "widgets/setting_color.h"
#include "widgets/window_background.h"

#include <QLineEdit>
#include <QTemporaryDir>

namespace {

using namespace zlatkor;

// The windows remember their positions per user: never in the real home.
const bool homeRedirected = [] {
    static QTemporaryDir home;
    test::redirectUserHome(home);
    return true;
}();

// What a tool window works on, kept until the window is deleted.
struct ToolSetup : QObject {
    ToolSetup() : settings(folder.path()) {
        fakes.clock.setNow(QDateTime(QDate::currentDate(), QTime(10, 14, 50)));
        background.setGradient(
            {GradientStyle::Vertical, colorFromSetting(14481663), colorFromSetting(11788021), 64});
        context.services = fakes.services();
        context.settings = &settings;
        context.state = &state;
        context.background = &background;
    }
    template <typename Window> Window* own(Window* window) {
        setParent(window);
        return window;
    }

    test::TempProgramFolder folder;
    ProgramSettings settings;
    test::FakeServices fakes;
    AppState state;
    WindowBackground background;
    WindowContext context;
};

QWidget* calculator(const QString& expression) {
    auto* setup = new ToolSetup;
    auto* window = setup->own(new TdlgCalculator(setup->context));
    window->expressionEdit()->setText(expression);
    window->EvaluateExp();
    screenshots::showActive(window);
    return window;
}

QWidget* alarmSettings() {
    auto* setup = new ToolSetup;
    auto* alarm = new AlarmClock(setup->fakes.clock, setup);
    alarm->setAlarmTime(10, 30);
    auto* window = setup->own(new TFrmBudik(*alarm, setup->context, true));
    screenshots::showActive(window);
    return window;
}

QWidget* ringing() {
    auto* setup = new ToolSetup;
    auto* window = setup->own(new TFrmBudikActive(
        QStringLiteral("Zavolat do banky kvůli splátce hypotéky"), QString(), setup->context));
    screenshots::showActive(window);
    return window;
}

QWidget* calendar() {
    auto* setup = new ToolSetup;
    auto* window = setup->own(new TForm5(setup->context));
    screenshots::showActive(window);
    return window;
}

} // namespace

ZLATKOR_SCENE(tools_calculator_result,
              [] { return calculator(QStringLiteral("(1250+3*480,5)/12")); });
ZLATKOR_SCENE(tools_calculator_error, [] { return calculator(QStringLiteral("sqrt(2)*(3+")); });
ZLATKOR_SCENE(tools_alarm_settings, alarmSettings);
ZLATKOR_SCENE(tools_alarm_ringing, ringing);
ZLATKOR_SCENE(tools_calendar, calendar);

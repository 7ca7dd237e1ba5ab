// ToolFixture: a temporary program folder and home, fake services and the window context
// that the organiser tools' windows are given.
#pragma once

#include "command/app_state.h"
#include "command/window_context.h"
#include "settings/program_settings.h"
#include "tests/support/fake_services.h"
#include "tests/support/temp_program_folder.h"

namespace zlatkor::test {

struct ToolFixture {
    ToolFixture() : settings(folder.path()) {
        context.services = fakes.services();
        context.settings = &settings;
        context.state = &state;
    }

    TempProgramFolder folder;
    ProgramSettings settings;
    FakeServices fakes;
    AppState state;
    WindowContext context;
};

} // namespace zlatkor::test

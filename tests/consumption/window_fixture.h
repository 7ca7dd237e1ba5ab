// Window fixture: a program folder, fake services and the context a consumption window is handed.
#pragma once

#include "command/app_state.h"
#include "command/window_context.h"
#include "settings/program_settings.h"
#include "tests/support/fake_services.h"
#include "tests/support/temp_program_folder.h"

#include <QDir>

namespace zlatkor::test {

struct WindowFixture {
    WindowFixture() {
        context.services = fakes.services();
        context.settings = &settings;
        context.state = &state;
    }

    TempProgramFolder folder;
    FakeServices fakes;
    ProgramSettings settings{QDir::currentPath()};
    AppState state;
    WindowContext context;
};

} // namespace zlatkor::test

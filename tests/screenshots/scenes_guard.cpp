// Screenshot scenes of the guard: the password prompt, the shut-down windows, the transition
// pictures, the about box, the tips and one frame of the star field.
#include "command/app_state.h"
#include "guard/about_box.h"
#include "guard/module/tips.h"
#include "guard/password_prompt.h"
#include "guard/screen_saver_window.h"
#include "guard/shutdown_question.h"
#include "guard/shutdown_wait.h"
#include "guard/tips_dialog.h"
#include "settings/program_settings.h"
#include "tests/screenshots/scene_registry.h"
#include "tests/support/temp_program_folder.h"
#include "widgets/transition_picture.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>

namespace {

using namespace zlatkor;

// The delivered program folder the window reads, kept until the window is deleted.
struct GuardSetup : QObject {
    test::TempProgramFolder folder;
    ProgramSettings settings{folder.path()};
    AppState state;
};

template <typename Window, typename Make> QWidget* withSetup(Make make) {
    auto* setup = new GuardSetup;
    setup->state.VerzeProgramu = AppState::Version;
    setup->state.VerzeWindows = AppState::WindowsVersion;
    Window* window = make(*setup);
    setup->setParent(window);
    screenshots::showActive(window);
    return window;
}

QWidget* passwordPrompt() {
    return withSetup<TFrmHeslo>([](GuardSetup& s) {
        auto* prompt = new TFrmHeslo(s.settings);
        prompt->Heslo()->setText(QStringLiteral("tajné"));
        return prompt;
    });
}

QWidget* shutDownQuestion() {
    return withSetup<TForm25>([](GuardSetup& s) { return new TForm25(s.settings); });
}

QWidget* shutDownWait() {
    auto* wait = new TForm26;
    wait->showCentred();
    return wait;
}

QWidget* transitionPicture(const QString& name) {
    return withSetup<TForm45>([name](GuardSetup& s) {
        return new TForm45(QImage(s.settings.filePath(TForm45::pictureFile(name))));
    });
}

QWidget* aboutBox() {
    return withSetup<TInfoBox>([](GuardSetup& s) { return new TInfoBox(s.state, s.settings, {}); });
}

QWidget* tips() {
    return withSetup<TFrmTipy>([](GuardSetup& s) {
        return new TFrmTipy(s.settings, guard::tipTexts(), [](int) { return 14; });
    });
}

QWidget* starField() {
    auto* saver = new TSporic;
    saver->setWindowState(Qt::WindowNoState);
    saver->resize(1024, 640);
    screenshots::showActive(saver);
    // Past the starting warp, so the frame shows the cruising field with short streaks.
    QElapsedTimer since;
    since.start();
    while (since.elapsed() < 1300)
        QTest::qWait(20);
    return saver;
}

} // namespace

ZLATKOR_SCENE(guard_password_prompt, passwordPrompt);
ZLATKOR_SCENE(guard_shutdown_question, shutDownQuestion);
ZLATKOR_SCENE(guard_shutdown_wait, shutDownWait);
ZLATKOR_SCENE(guard_transition_Cal, [] { return transitionPicture(QStringLiteral("Cal")); });
ZLATKOR_SCENE(guard_transition_Adr, [] { return transitionPicture(QStringLiteral("Adr")); });
ZLATKOR_SCENE(guard_transition_Nast, [] { return transitionPicture(QStringLiteral("Nast")); });
ZLATKOR_SCENE(guard_transition_Tel, [] { return transitionPicture(QStringLiteral("Tel")); });
ZLATKOR_SCENE(guard_transition_Kalk, [] { return transitionPicture(QStringLiteral("Kalk")); });
ZLATKOR_SCENE(guard_transition_Spt, [] { return transitionPicture(QStringLiteral("Spt")); });
ZLATKOR_SCENE(guard_transition_Info, [] { return transitionPicture(QStringLiteral("Info")); });
ZLATKOR_SCENE(guard_about_box, aboutBox);
ZLATKOR_SCENE(guard_tips, tips);
ZLATKOR_SCENE(guard_star_field, starField);

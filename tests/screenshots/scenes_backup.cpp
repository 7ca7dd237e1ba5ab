// Screenshot scenes of the backup: the backup window mid-way and at the end, the non-empty
// folder question, the restore window after one location.
#include "backup/backup_window.h"
#include "backup/module/backup_parts.h"
#include "backup/not_empty_dialog.h"
#include "backup/restore_window.h"
#include "settings/program_settings.h"
#include "tests/screenshots/scene_registry.h"
#include "tests/support/fake_services.h"
#include "tests/support/temp_program_folder.h"

#include <QDir>
#include <QTemporaryDir>

namespace {

using namespace zlatkor;

// The delivered program folder and a backup folder, kept until the window is deleted.
struct BackupSetup : QObject {
    test::TempProgramFolder folder;
    ProgramSettings settings{folder.path()};
    test::FakeServices fakes;
    QTemporaryDir usb;
    QString location() const { return usb.filePath(QStringLiteral("KINGSTON/Zaloha Zlatkor")); }
};

template <typename Window, typename Make> QWidget* withSetup(Make make) {
    auto* setup = new BackupSetup;
    QDir().mkpath(setup->location());
    Window* window = make(*setup);
    setup->setParent(window);
    screenshots::showActive(window);
    return window;
}

TFrmZaloha* backupWindow(BackupSetup& s) {
    return new TFrmZaloha(s.settings, s.fakes.messages, {});
}

} // namespace

ZLATKOR_SCENE(backup_window_midway, [] {
    return withSetup<TFrmZaloha>([](BackupSetup& s) {
        TFrmZaloha* window = backupWindow(s);
        window->stepLabel(TFrmZaloha::DiskCheck)
            ->setText(QStringLiteral("Kontrola složky ") + s.location());
        window->showStep(TFrmZaloha::DiskCheck, StepState::Done);
        window->showStep(TFrmZaloha::CopyPhase, StepState::Running);
        window->showStep(TFrmZaloha::DataStep, StepState::Done);
        window->showStep(TFrmZaloha::ContactsStep, StepState::Running);
        return window;
    });
});

ZLATKOR_SCENE(backup_window_end, [] {
    return withSetup<TFrmZaloha>([](BackupSetup& s) {
        TFrmZaloha* window = backupWindow(s);
        window->backUpTo(s.location());
        return window;
    });
});

ZLATKOR_SCENE(backup_not_empty, [] {
    return withSetup<TFrmNeniVolno>([](BackupSetup& s) {
        auto* owner = backupWindow(s);
        auto* dialog = new TFrmNeniVolno(*owner, s.settings, s.location());
        owner->setParent(dialog, Qt::Window);
        return dialog;
    });
});

ZLATKOR_SCENE(restore_window_after_one_location, [] {
    return withSetup<TFrmOpenZaloha>([](BackupSetup& s) {
        CopyReport report;
        for (BackupPart part : {BackupPart::Data, BackupPart::Contacts, BackupPart::Settings})
            backUpPart(s.folder.path(), s.location(), part, report);
        auto* window = new TFrmOpenZaloha(s.settings, s.fakes.messages, s.fakes.clock, {}, {});
        window->restoreFrom(s.location());
        return window;
    });
});

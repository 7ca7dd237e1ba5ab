// Screenshot scenes of the settings dialog: each of its six pages, the texture preview, and the
// main window and a database window under each delivered theme.
#include "tests/screenshots/scene_registry.h"

#include "ledger_window/database_window.h"
#include "ledger_window/ledger_grid.h"
#include "settings_dialog/settings_dialog.h"
#include "shell/main_window.h"
#include "shell/settings_link.h"
#include "shell/window_openers.h"
#include "tests/ledger_window/ledger_fixture.h"
#include "tests/settings_dialog/dialog_fixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

namespace {

using namespace zlatkor;

// Returns a label with its own copy of the pixels. The callers take their picture from local
// objects that are gone after the return, so they cannot hand out the widget itself.
QWidget* picture(const QPixmap& shot) {
    auto* label = new QLabel;
    label->setPixmap(shot);
    label->resize(shot.size());
    return label;
}

// Pages count from 0. The dialog belongs to the local fixture and ends with it, so the result is a
// picture.
QWidget* dialogPage(int page, const QString& keys = QString()) {
    test::DialogFixture f;
    // Extra keys have to be in the settings file before start(), and start() has to run before
    // dialog() is used.
    if (!keys.isEmpty())
        test::writeKeys(f.settings.settingsFile(), keys);
    f.start();
    TForm11& dialog = f.dialog();
    dialog.pages()->setCurrentIndex(page);
    // Index 5 is the sixth page. Both password fields get the same text, so the entry and its
    // repetition agree.
    if (page == 5) {
        dialog.passwordEdit()->setText(QStringLiteral("tajné"));
        dialog.checkEdit()->setText(QStringLiteral("tajné"));
    }
    screenshots::showActive(&dialog);
    return picture(dialog.grab());
}

// The program's folder with a month of rows, the main window on it and the theme applied
// through the dialog's "Otevřít".
struct ThemeSetup : QObject {
    // The order matters: rows and main window first, then the link that refers to the window, then
    // the dialog that refers to the link. Opening the theme comes last, so when the constructor
    // returns the main window is ready to be pictured.
    explicit ThemeSetup(const QString& theme) {
        QList<test::Row> rows = {
            {"Výplata", QDate(2009, 1, 2), 28450, "převodem na účet", 1, 0, 0x008000},
            {"Nájem včetně záloh na služby", QDate(2009, 1, 3), -9800, "trvalý příkaz", 2, 0,
             0x0000FF},
            {"Elektřina - záloha", QDate(2009, 1, 3), -1350, "ČEZ", 3, 0, 0},
            {"Nákup potravin", QDate(2009, 1, 4), -1236, "týdenní nákup", 4, 0, 0},
            {"Mobilní telefon", QDate(2009, 1, 6), -489, "", 5, 0, 0xC00000},
            {"Lékárna", QDate(2009, 1, 7), -312, "vitamíny", 6, 0, 0},
        };
        f.addRows(rows);
        MainWindowContext context;
        context.services = f.fakes.services();
        context.settings = &f.host.settings;
        context.state = &f.host.state;
        main = std::make_unique<THlavni_Formular>(context);
        main->resize(1024, 700);
        screenshots::showActive(main.get());
        link = std::make_unique<SettingsLink>(*main);
        SettingsDialogChoosers choosers;
        const QString file = f.folder.filePath(theme);
        // Takes the place of the file dialog and answers at once with the theme's path, so nothing
        // waits for a user. The path is captured by value because the chooser is called later,
        // from otevritTema().
        choosers.openFile = [file](QWidget*, const FileRequest&) { return file; };
        // Kept as a member because themedDatabase() builds its own window from the same context.
        windowContext = windowContextOf(*main, f.fakes.services(), f.host.settings, f.host.state);
        dialog = std::make_unique<TForm11>(windowContext, *link, choosers);
        dialog->otevritTema();
    }
    ~ThemeSetup() override {
        // The dialog goes first because it refers to the link and the context. The main window
        // follows while the link still exists; by member order alone the link would be destroyed
        // before it.
        dialog.reset();
        main.reset();
    }

    // Declared first and so destroyed last: the windows work on its ledger, settings and state.
    test::LedgerFixture f;
    std::unique_ptr<THlavni_Formular> main;
    std::unique_ptr<SettingsLink> link;
    WindowContext windowContext;
    std::unique_ptr<TForm11> dialog;
};

QWidget* themedMain(const QString& theme) {
    ThemeSetup setup(theme);
    return picture(setup.main->grab());
}

QWidget* themedDatabase(const QString& theme) {
    ThemeSetup setup(theme);
    // Declared after the setup, so it is destroyed first, while the ledger it works on is still
    // there.
    TForm3 window(0, setup.f.ledger, &setup.f.quickTexts, setup.windowContext);
    window.resize(860, 560);
    screenshots::showActive(&window);
    window.grid()->setFocus();
    return picture(window.grab());
}

} // namespace

// Scene names number the pages from 1, the argument from 0.
ZLATKOR_SCENE(settings_dialog_1_menu, [] { return dialogPage(0); });
ZLATKOR_SCENE(settings_dialog_2_display, [] { return dialogPage(1); });
ZLATKOR_SCENE(settings_dialog_3_window, [] { return dialogPage(2); });
ZLATKOR_SCENE(settings_dialog_4_buttons, [] { return dialogPage(3); });
ZLATKOR_SCENE(settings_dialog_5_windows, [] { return dialogPage(4); });
ZLATKOR_SCENE(settings_dialog_5_windows_texture,
              [] { return dialogPage(4, QStringLiteral("FrmZobr=1;BtnColor1=12632256")); });
ZLATKOR_SCENE(settings_dialog_6_more, [] { return dialogPage(5, QStringLiteral("HAct=1")); });
ZLATKOR_SCENE(theme_standard_main, [] { return themedMain(QStringLiteral("TemaDef.vdd")); });
// Every theme has two scenes, one of the main window and one of a database window, each with a
// fresh setup so that no theme carries over into the next.
ZLATKOR_SCENE(theme_standard_database,
              [] { return themedDatabase(QStringLiteral("TemaDef.vdd")); });
ZLATKOR_SCENE(theme_noc_main, [] { return themedMain(QStringLiteral("Noc.vzd")); });
ZLATKOR_SCENE(theme_noc_database, [] { return themedDatabase(QStringLiteral("Noc.vzd")); });
ZLATKOR_SCENE(theme_obloha_main, [] { return themedMain(QStringLiteral("Obloha.vzd")); });
ZLATKOR_SCENE(theme_obloha_database, [] { return themedDatabase(QStringLiteral("Obloha.vzd")); });

// Screenshot scenes of the main window: the delivered look, move mode, start menu, drop-down menus.
#include "settings/program_settings.h"
#include "tests/screenshots/scene_registry.h"

#include "command/app_state.h"
#include "platform/linux/application.h"
#include "record_databases/module/item_names_module.h"
#include "settings/ini_entry.h"
#include "shell/loading_window.h"
#include "shell/main_menus.h"
#include "shell/main_surface.h"
#include "shell/main_window.h"
#include "shell/start_menu.h"
#include "tests/record_databases/item_name_rows.h"
#include "tests/support/fake_services.h"
#include "tests/support/temp_program_folder.h"
#include "widgets/button_look.h"
#include "widgets/gradient_button.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

using namespace zlatkor;

// The per-user flags the window writes go to a temporary folder, never the real home.
QTemporaryDir* registryHome() {
    // A local static is created on the first call, so the initializer below can use it without
    // depending on the order in which globals are set up. The folder remains until the program
    // ends.
    static QTemporaryDir dir;
    return &dir;
}
// The constant exists for its initializer, which runs before main(). The variable is thus set
// before Qt looks up the configuration folder, and it holds for the whole process, not just for
// the scenes of this file.
const bool registryIsolated = [] {
    qputenv("XDG_CONFIG_HOME", registryHome()->filePath("config").toLocal8Bit());
    return true;
}();

// What the window works on, kept until the window is deleted.
struct MainWindowSetup : QObject {
    // Must stay declared before settings, which is initialised from this folder's path.
    test::TempProgramFolder folder;
    test::FakeServices fakes;
    ProgramSettings settings{folder.path()};
    AppState state;
};

// Takes extra settings as "name=value" pairs separated by semicolons. They are written to the ini
// file before the window is constructed. The returned window owns its setup, so the caller has
// just the window to delete.
THlavni_Formular* mainWindow(const QString& keys = QString()) {
    auto* setup = new MainWindowSetup;
    IniEntry ini(setup->folder.filePath(QStringLiteral("Zlatkor.ini")),
                 QStringLiteral("Nastaveni"));
    // An empty string yields no pairs and leaves the file as it was.
    // "PozadiBckg1=1;GradientBckg1=0" gives two writes. The value is everything after the first
    // equals sign, so it may contain further ones.
    for (const QString& pair : keys.split(u';', Qt::SkipEmptyParts))
        ini.writeString(pair.section(u'=', 0, 0), pair.section(u'=', 1));
    test::writeItemNames(1, {{"St 0", "Domácnost"},
                             {"String 80", "Domácnost"},
                             {"String 1", "Nákupy potravin"},
                             {"String 2", "Auto"},
                             {"String 3", "Energie a voda"}});
    TDataModule12 names;
    MainWindowContext context;
    context.services = setup->fakes.services();
    context.settings = &setup->settings;
    context.state = &setup->state;
    context.nastavitPolozky = [&names](ItemNameTargets& t) { names.NastavitPolozky(t); };
    auto* window = new THlavni_Formular(context);
    // The context points into the setup, which therefore has to live as long as the window.
    setup->setParent(window);
    window->resize(1024, 700);
    screenshots::showActive(window);
    return window;
}

// The window with an open pop-up drawn where it opened.
QWidget* withPopup(THlavni_Formular* window, QMenu* menu) {
    // Lets a menu that was just opened appear, so that the visibility test below sees its final
    // state. This function takes over the window and deletes it; the caller must not use the
    // window or its menus afterwards.
    QApplication::processEvents();
    QPixmap base = window->grab();
    // With a null or closed menu the result is the plain window.
    if (menu && menu->isVisible()) {
        const QPoint at = window->mapFromGlobal(menu->pos());
        const QPixmap popup = menu->grab();
        // The canvas grows to the right and downwards when the menu reaches past the window. A
        // menu 200 wide at x = 900 over a window 1024 wide gives a canvas of 1100.
        QPixmap canvas(qMax(base.width(), at.x() + popup.width()),
                       qMax(base.height(), at.y() + popup.height()));
        canvas.fill(Qt::darkGray);
        QPainter p(&canvas);
        p.drawPixmap(0, 0, base);
        p.drawPixmap(at, popup);
        // The painter has to finish before the canvas is assigned to base, as a pixmap should not
        // be copied while it is being painted on.
        p.end();
        base = canvas;
        menu->close();
    }
    auto* shot = new QLabel;
    shot->setPixmap(base);
    shot->resize(base.size());
    delete window;
    return shot;
}

QWidget* dropDown(int button) {
    THlavni_Formular* window = mainWindow();
    window->largeButton(button)->click();
    QMenu* open = nullptr;
    // Looks first among the window's own descendants. A menu without the window as an ancestor is
    // found by the second search, over all top-level widgets. If several are visible, the last one
    // found is used; if none is, withPopup() gets null.
    for (QMenu* m : window->findChildren<QMenu*>())
        if (m->isVisible())
            open = m;
    if (!open)
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* m = qobject_cast<QMenu*>(w); m && m->isVisible())
                open = m;
    return withPopup(window, open);
}

QWidget* moveMode() {
    THlavni_Formular* window = mainWindow();
    // Triggered before the click, because without it a click on the same button belongs to the
    // drop-down scene.
    window->menus()->action(QStringLiteral("Manipulace1"))->trigger();
    window->largeButton(5)->click();
    // The position is relative to the button's parent, not to the screen.
    window->largeButton(5)->move(560, 330);
    return window;
}

QWidget* startMenu() {
    THlavni_Formular* window = mainWindow();
    MainSurface* surface = window->surface();
    // The button is made visible before the start menu opens, so that both are part of the
    // picture.
    surface->startButton()->show();
    surface->openStartMenu();
    surface->startMenu()->databaseButton(StartMenu::Group1)->click();
    // The click above is expected to open this menu; if it is not visible, withPopup() returns the
    // window alone.
    return withPopup(window, window->menus()->groupDropDown(1));
}

QWidget* contextMenu() {
    THlavni_Formular* window = mainWindow();
    window->menus()->contextMenu()->popup(window->surface()->mapToGlobal(QPoint(600, 420)));
    return withPopup(window, window->menus()->contextMenu());
}

QWidget* loadingWindow() {
    auto* load = new TFormLoad(AppState::Version);
    // Five of the 14 steps are advanced, so the progress stands a little over a third of the way.
    load->setSteps(14);
    for (int i = 0; i < 5; ++i)
        load->advance();
    return load;
}

} // namespace

ZLATKOR_SCENE(main_window, [] { return mainWindow(); });
ZLATKOR_SCENE(main_window_picture,
              [] { return mainWindow(QStringLiteral("PozadiBckg1=1;GradientBckg1=0")); });
ZLATKOR_SCENE(main_window_plain, [] {
    return mainWindow(QStringLiteral("GradientBckg1=0;GradientCaption1=0;StatusBar1=0"));
});
ZLATKOR_SCENE(main_window_move_mode, moveMode);
ZLATKOR_SCENE(main_window_start_menu, startMenu);
ZLATKOR_SCENE(main_window_context_menu, contextMenu);
// The number is the one largeButton() takes; buttons 3 to 6, 9 and 10 have a scene.
ZLATKOR_SCENE(main_window_dropdown_3, [] { return dropDown(3); });
ZLATKOR_SCENE(main_window_dropdown_4, [] { return dropDown(4); });
ZLATKOR_SCENE(main_window_dropdown_5, [] { return dropDown(5); });
ZLATKOR_SCENE(main_window_dropdown_6, [] { return dropDown(6); });
ZLATKOR_SCENE(main_window_dropdown_9, [] { return dropDown(9); });
ZLATKOR_SCENE(main_window_dropdown_10, [] { return dropDown(10); });
ZLATKOR_SCENE(loading_window, loadingWindow);

// Screenshot scenes of the main window's menus: the menu bar with a menu open, a drop-down menu.
#include "settings/program_settings.h"
#include "tests/screenshots/scene_registry.h"

#include "shell/main_menus.h"
#include "shell/previous_year_names.h"
#include "storage/layouts.h"
#include "storage/table.h"
#include "tests/support/raw_table_file.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QTemporaryDir>

#include <memory>

namespace {

using namespace zlatkor;

// Names a household might give its record databases.
void nameDatabases(MainMenus& menus) {
    // The literals are read back with fromUtf8(), so this source file has to stay UTF-8 for the
    // accented names to come out right.
    const char* const names[12] = {"Auto",  "Byt",     "Chata",     "Dovolená",
                                   "Děti",  "Zahrada", "Pojištění", "Půjčky",
                                   "Dárky", "Zdraví",  "Koníčky",   "Ostatní"};
    menus.setGroupTitle(1, QStringLiteral("Domácnost"));
    // Databases count from 1 and the array from 0: n = 4 takes names[3], "Dovolená". The same name
    // goes to the database entry and to the chart and print entries, which keeps the menus in
    // agreement.
    for (int n = 1; n <= 12; ++n) {
        menus.setDatabaseEntry(1, n, QString::fromUtf8(names[n - 1]));
        menus.setChartAndPrintEntries(1, n, QString::fromUtf8(names[n - 1]));
    }
}

// Pop-up menus are windows of their own: paint each open one onto the window's picture.
QPixmap composite(QMainWindow& window, const QList<QMenu*>& open) {
    // grab() renders the window with its child widgets but not other top-level windows, so the
    // picture starts without the menus.
    QPixmap picture = window.grab();
    QPainter p(&picture);
    // Menus are painted in list order, so a submenu must come after its parent to lie on top of
    // it. A menu's pos() is in screen coordinates and is mapped into the window first; whatever
    // reaches past the window's edge is cut off.
    for (QMenu* menu : open)
        p.drawPixmap(window.mapFromGlobal(menu->pos()), menu->grab());
    return picture;
}

// The menu must be an entry of this bar and the window must already be shown, because the place
// comes from the laid-out item: the bottom left corner of its rectangle, turned into screen
// coordinates.
QMenu* openBelow(QMenuBar* bar, QMenu* menu) {
    const QRect item = bar->actionGeometry(menu->menuAction());
    menu->popup(bar->mapToGlobal(item.bottomLeft()));
    // popup() returns at once, unlike exec(). Handling the pending events here lets the menu
    // appear before the caller measures it or opens a submenu from it.
    QApplication::processEvents();
    return menu;
}

// Opens the submenu at the top right corner of its item. The parent has to be open already, since
// its position on the screen enters into the result; callers therefore chain these calls from the
// outermost menu inwards.
QMenu* openBeside(QMenu* parent, QMenu* sub) {
    const QRect item = parent->actionGeometry(sub->menuAction());
    // Highlights the parent's item, as it would look with the pointer on it; popup() on the
    // submenu does not do that by itself.
    parent->setActiveAction(sub->menuAction());
    sub->popup(parent->mapToGlobal(item.topRight()));
    QApplication::processEvents();
    return sub;
}

// Builds a window with named menus, lets the callback open some of them and returns a label with
// the finished picture. The window lives only until the return, so the callback must not keep
// references to it. The list it returns has to name the menus from the outermost to the innermost,
// the order in which composite() paints them.
QWidget* menuScene(const std::function<QList<QMenu*>(QMainWindow&, MainMenus&)>& open) {
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Zlatkor 5.6"));
    window.resize(980, 640);
    auto* menus =
        new MainMenus(&window, ProgramSettings(QStringLiteral(ZLATKOR_TEMPLATE_DIR))); // only read
    nameDatabases(*menus);
    auto* background = new QWidget;
    // A plain child widget does not fill itself with its palette's colour unless this is set;
    // without it the pale blue would not show.
    background->setAutoFillBackground(true);
    background->setPalette(QColor(0xdc, 0xe6, 0xf5));
    window.setCentralWidget(background);
    // Shown before the callback runs, because the menus are placed by screen coordinates of a
    // laid-out window.
    screenshots::showActive(&window);
    const QList<QMenu*> menusOpen = open(window, *menus);
    auto* label = new QLabel;
    // Taken while the menus are still open, since composite() reads their positions.
    const QPixmap picture = composite(window, menusOpen);
    label->setPixmap(picture);
    label->setFixedSize(picture.size()); // a new top level would otherwise be capped to the screen
    // The pop-ups are closed before the window goes out of scope, so none stays on the screen for
    // the next scene.
    for (QMenu* m : menusOpen)
        m->hide();
    return label;
}

} // namespace

ZLATKOR_SCENE(main_menus_database, [] {
    return menuScene([](QMainWindow& window, MainMenus& menus) {
        // Three levels deep: each call needs the menu opened by the one before it.
        QMenu* months = openBelow(window.menuBar(), menus.menu(QStringLiteral("MenuDatabaze")));
        QMenu* charts = openBeside(months, menus.menu(QStringLiteral("MenuGrafy")));
        QMenu* pie = openBeside(charts, menus.menu(QStringLiteral("MenuGrafyKolac")));
        return QList<QMenu*>{months, charts, pie};
    });
});

ZLATKOR_SCENE(main_menus_group, [] {
    return menuScene([](QMainWindow& window, MainMenus& menus) {
        // Group 1 is the group that nameDatabases() has named, so its titles and entries show the
        // household names.
        QMenu* group = openBelow(window.menuBar(), menus.menu(QStringLiteral("MenuSkupina1")));
        QMenu* charts = openBeside(group, menus.menu(QStringLiteral("MenuGrafySkupina1")));
        QMenu* line = openBeside(charts, menus.menu(QStringLiteral("MenuGrafySkupina1Krivka")));
        return QList<QMenu*>{group, charts, line};
    });
});

ZLATKOR_SCENE(main_menus_settings, [] {
    return menuScene([](QMainWindow& window, MainMenus& menus) {
        QMenu* settings = openBelow(window.menuBar(), menus.menu(QStringLiteral("MenuNastaveni")));
        QMenu* backup = openBeside(settings, menus.menu(QStringLiteral("MenuZalohovani")));
        return QList<QMenu*>{settings, backup};
    });
});

ZLATKOR_SCENE(main_menus_popups, [] {
    return menuScene([](QMainWindow& window, MainMenus& menus) {
        QMenu* context = menus.contextMenu();
        context->popup(window.mapToGlobal(QPoint(40, 60)));
        QMenu* charts = menus.monthChartDropDown();
        charts->popup(window.mapToGlobal(QPoint(360, 60)));
        // Both pop-ups must be on the screen before openBeside() asks the chart menu for its
        // position.
        QApplication::processEvents();
        QMenu* line = openBeside(charts, menus.menu(QStringLiteral("MesicGrafNabKolac")));
        QMenu* tray = menus.trayMenu();
        tray->popup(window.mapToGlobal(QPoint(40, 260)));
        QApplication::processEvents();
        // composite() draws every menu in this list without asking whether it is still visible, so
        // all four appear in the picture even if opening one has closed another.
        return QList<QMenu*>{context, charts, line, tray};
    });
});

// Last year's item-name tables as the converter brings them: group 1 named, one name missing.
ZLATKOR_SCENE(main_menus_previous_year, [] {
    return menuScene([](QMainWindow& window, MainMenus& menus) {
        // Static, so the folder outlasts this call and is removed at program end. A second run
        // therefore finds the files of the first, which is why creation is conditional and the old
        // rows are deleted.
        static QTemporaryDir lastYear;
        const char* const names[12] = {"Auto 2025", "Byt",     "",          "Dovolená u moře",
                                       "Děti",      "Zahrada", "Pojištění", "Půjčky",
                                       "Dárky",     "Zdraví",  "Koníčky",   "Ostatní"};
        for (int group = 1; group <= 2; ++group) {
            const QString path = lastYear.filePath(QStringLiteral("Položky%1.db").arg(group));
            if (!QFile::exists(path))
                createTableFile(path, itemNameLayout());
            test::RawTableFile file(path);
            file.exec(QStringLiteral("DELETE FROM data"));
            // Column names and values grow as two parallel strings and must stay in step. Group 2
            // ends up as INSERT INTO data ("St 0", _order) VALUES (NULL, 1), a row without a title
            // or names.
            QString sql = QStringLiteral("INSERT INTO data (\"St 0\", _order");
            QString values = group == 1 ? QStringLiteral("'Domácnost loni', 1") : "NULL, 1";
            // The test for group 1 sits in the loop condition, so group 2 skips the loop. For
            // group 1 the first pass adds the column "String 1" and the literal for "Auto 2025".
            for (int n = 1; group == 1 && n <= 12; ++n) {
                sql += QStringLiteral(", \"String %1\"").arg(n);
                values += QStringLiteral(", ") + test::sqlLiteral(QString::fromUtf8(names[n - 1]));
            }
            file.exec(sql + QStringLiteral(") VALUES (") + values + QStringLiteral(")"));
        }
        // Gets just the folder, so both tables must be complete under their "Položky" names before
        // this call.
        NastavJmenaStareDatabaze(menus, lastYear.path());
        // Must come before openBelow(): a hidden entry has no rectangle in the menu bar, and the
        // menu would open in the wrong place.
        menus.setPreviousYearMenuVisible(true);
        QMenu* old = openBelow(window.menuBar(), menus.previousYearMenu());
        QMenu* group = openBeside(old, menus.menu(QStringLiteral("MenuStaraSkupina1")));
        return QList<QMenu*>{old, group};
    });
});

// Screenshot scenes of the record databases: the item-names window with names of group 1.
#include "settings/program_settings.h"
#include "tests/screenshots/scene_registry.h"

#include "record_databases/item_names_window.h"
#include "record_databases/module/item_names_module.h"
#include "tests/record_databases/fake_item_name_targets.h"
#include "tests/record_databases/item_name_rows.h"
#include "tests/support/temp_program_folder.h"
#include "widgets/setting_color.h"
#include "widgets/window_background.h"

#include <QLineEdit>

namespace {

using namespace zlatkor;

// What the window works on, kept until the window is deleted.
struct ItemNamesSetup : QObject {
    test::TempProgramFolder folder;
    // The window is given this module, the targets and the background from here, so they must
    // outlast it.
    TDataModule12 module;
    test::FakeItemNameTargets targets;
    WindowBackground background;
};

QWidget* itemNamesWindow() {
    auto* setup = new ItemNamesSetup;
    // Databases 5 and 6 and those from 9 on get no name, so the picture has filled and empty
    // fields side by side.
    test::writeItemNames(1, {{"St 0", "Domácnost"},
                             {"String 80", "Domov"},
                             {"String 1", "Nákupy potravin"},
                             {"String 2", "Auto"},
                             {"String 3", "Energie a voda"},
                             {"String 4", "Dovolená 2009"},
                             {"String 7", "Opravy na chalupě"},
                             {"String 8", "Kapesné dětí"}});
    // Opens the file of group 1, whose rows must already have been written by the call above.
    setup->module.Soubor(QStringLiteral("Položky1.db"));
    // The delivered window gradient.
    setup->background.setGradient(
        {GradientStyle::Vertical, colorFromSetting(14481663), colorFromSetting(11788021), 64});
    auto* window = new TForm13(setup->module, setup->targets, ProgramSettings(setup->folder.path()),
                               &setup->background);
    // From here the window owns the setup and frees it in its base destructor.
    setup->setParent(window);
    // Requested before the window is shown: Qt remembers the field and gives it the focus once the
    // window becomes active.
    window->databaseNameEdit(9)->setFocus();
    screenshots::showActive(window);
    return window;
}

} // namespace

ZLATKOR_SCENE(record_databases_item_names, itemNamesWindow);

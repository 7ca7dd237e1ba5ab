// Screenshot scenes of the ledger grid: a month of 30 varied rows with colours, marks and long
// texts.
#include "tests/screenshots/scene_registry.h"

#include "ledger_window/ledger_grid.h"
#include "storage/ledger_module.h"
#include "tests/ledger_window/ledger_grid_fixture.h"
#include "tests/support/fake_message_service.h"
#include "tests/support/temp_program_folder.h"

namespace {

using namespace zlatkor;

// What the grid works on, kept until the grid is deleted.
struct LedgerGridSetup : QObject {
    test::TempProgramFolder folder;
    test::FakeMessageService messages;
    TDataModule2 module;
};

struct SceneRow {
    int day;
    const char* text;
    qint64 haleru; // hundredths of a koruna
    int colour;    // 0x00BBGGRR
};

const SceneRow Rows[] = {
    {1, "Výplata za prosinec", 3285000, 0x008000},
    {1, "Nájem a služby spojené s užíváním bytu (voda, teplo, výtah, úklid společných prostor)",
     -1245000, 0},
    {2, "Nákup potravin", -84750, 0},
    {2, "Elektřina - záloha", -150000, 0x0000FF},
    {3, "Plyn - záloha", -95000, 0x0000FF},
    {4, "Kapesné dětem", -100000, 0},
    {5, "Pojištění domácnosti", -42000, 0x800000},
    {5, "Nákup potravin", -62340, 0},
    {6, "Vrácený přeplatek za vodu", 124050, 0x008000},
    {7, "Benzín", -120000, 0},
    {8, "Telefon", -59900, 0},
    {9, "Internet", -45000, 0},
    {10, "Lékárna", -23480, 0},
    {11, "Dárek k narozeninám pro babičku", -150000, 0x800080},
    {12, "Nákup potravin", -91520, 0},
    {13, "Oprava pračky", -275000, 0x0000FF},
    {14, "Prodej kola přes inzerát", 350000, 0x008000},
    {15, "Obědy v práci", -64000, 0},
    {16, "Kino", -24000, 0},
    {17, "Spoření - stavební spoření", -50000, 0x808000},
    {18, "Nákup potravin", -73260, 0},
    {19, "Školní pomůcky", -18990, 0},
    {20, "Úroky z účtu", 1234, 0},
    {21, "Kadeřnictví", -35000, 0},
    {22, "Léky", -12900, 0},
    {24, "Nákup potravin", -88120, 0},
    {26, "Příspěvek od rodičů", 500000, 0x008000},
    {28, "Splátka půjčky na auto", -620000, 0x0000FF},
    {29, "Drobné výdaje", -9950, 0},
    {31, "Poplatek za vedení účtu", -9900, 0},
};

QWidget* monthGrid() {
    auto* setup = new LedgerGridSetup;
    setup->module.Soubor(QStringLiteral("Leden.db"));
    Table& table = setup->module.table();
    {
        BulkWalk walk(table);
        int number = 0;
        for (const SceneRow& row : Rows)
            test::writeRow(table, {QDate(2009, 1, row.day), QString::fromUtf8(row.text),
                                   row.haleru * 100, row.colour, ++number});
        walk.commit();
    }
    table.first();
    auto* grid = new LedgerGrid(setup->module, setup->messages, QDate(2009, 1, 31),
                                {QStringLiteral("Nákup potravin")});
    setup->setParent(grid);
    grid->setMarks({3, 8, 15, 19});
    grid->resize(1000, 720);
    screenshots::showActive(grid);
    grid->setCurrentIndex(grid->model()->index(9, LedgerGrid::TextColumn));
    return grid;
}

} // namespace

ZLATKOR_SCENE(ledger_grid_month, monthGrid);

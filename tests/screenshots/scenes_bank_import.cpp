// Screenshot scenes of the bank statement import: a GPC statement previewed with new, duplicate
// and bad rows, the CSV mapping dialog, and the month's database window after the import.
#include "tests/screenshots/scene_registry.h"

#include "bank_import/csv_mapping_dialog.h"
#include "bank_import/import_dialog.h"
#include "bank_import/module/gpc_reader.h"
#include "ledger_window/database_window.h"
#include "ledger_window/ledger_grid.h"
#include "storage/cp1250.h"
#include "storage/data_folders.h"
#include "tests/bank_import/statement_fixtures.h"
#include "tests/ledger_window/ledger_fixture.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

using namespace zlatkor;
using test::GpcItem;

constexpr int Year = 2026;

GpcItem item(const char* booked, qint64 halere, char code, const char* id, const QString& name) {
    GpcItem i;
    i.booked = i.valueDate = booked;
    i.halere = halere;
    i.code = code;
    i.id = QByteArray(id).rightJustified(13, '0');
    i.name = name;
    return i;
}

// January of a household: salary, rent, energy, shopping; one line the bank wrote wrong.
QByteArray januaryStatement() {
    GpcItem wrongDate = item("320126", 45000, '1', "9", QStringLiteral("Lékárna"));
    GpcItem euro = item("200126", 1999, '1', "10", QStringLiteral("Booking.com"));
    euro.currency = "0978";
    return test::gpcFile(
        {test::gpcHeader(),
         test::gpcLine(item("020126", 4285000, '2', "1", QStringLiteral("Výplata"))),
         test::gpcLine(item("030126", 980000, '1', "2", QStringLiteral("Nájem"))),
         test::gpcLine(item("050126", 135000, '1', "3", QStringLiteral("ČEZ Prodej"))),
         test::gpcLine(item("080126", 123650, '1', "4", QStringLiteral("Albert Česká"))),
         test::gpcLine(item("121225", 48900, '1', "5", QStringLiteral("T-Mobile"))),
         test::gpcLine(euro), test::gpcLine(wrongDate),
         test::gpcLine(item("150126", 31200, '4', "6", QStringLiteral("Storno poplatku")))});
}

// The statement's first two rows already imported, so they show as duplicates.
struct ImportSetup : QObject {
    test::LedgerFixture f;
    QTemporaryDir files;
    QString statement() {
        const QString path = files.filePath(QStringLiteral("vypis_leden.gpc"));
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(januaryStatement());
        return path;
    }
    void importFirstTwo() {
        ImportPlan plan = planImport(readGpc(januaryStatement()), dataFolder(), Year);
        for (int r = 2; r < plan.rows.size(); ++r)
            plan.rows[r].ticked = false;
        writeImport(plan, dataFolder());
    }
};

QWidget* importDialog() {
    auto* setup = new ImportSetup;
    setup->importFirstTwo();
    auto* dialog = new TFrmImportVypisu({dataFolder(), Year, 0, nullptr}, setup->f.fakes.messages);
    setup->setParent(dialog);
    dialog->load(setup->statement());
    screenshots::showActive(dialog);
    return dialog;
}

QWidget* mappingDialog() {
    const QByteArray csv = toCp1250(
        QStringLiteral("Datum zaúčtování;Číslo protiúčtu;Název protiúčtu;Částka;Měna;Zpráva\r\n"
                       "02.01.2026;123456789/0800;Zaměstnavatel s.r.o.;42 850,00;CZK;mzda\r\n"
                       "03.01.2026;2000145399/0800;Bytové družstvo;-9 800,00;CZK;nájem\r\n"
                       "08.01.2026;;Albert Česká republika;-1 236,50;CZK;\r\n"
                       "12.01.2026;19-123/0100;Lékárna U Anděla;-312,00;CZK;vitamíny\r\n"));
    CsvMapping start = guessCsvMapping(csv);
    start.noteColumn = 5;
    auto* dialog = new TFrmMapovaniCsv(csv, start);
    screenshots::showActive(dialog);
    return dialog;
}

QWidget* monthAfterImport() {
    auto* setup = new ImportSetup;
    test::LedgerFixture& f = setup->f;
    f.ini(QStringLiteral("Nastaveni")).writeBool(QStringLiteral("StatusBar1"), true);
    f.addRows({{"Hotovost z bankomatu", QDate(Year, 1, 2), -2000, "", 1, 0, 0}});
    auto* window = new TForm3(0, f.ledger, &f.quickTexts, f.host.context());
    setup->setParent(window);
    window->setPlacementRemembered(true);
    window->resize(860, 480);
    const ImportPlan plan = planImport(readGpc(januaryStatement()), dataFolder(), Year);
    writeImport(plan, dataFolder(), &f.ledger.table());
    screenshots::showActive(window);
    window->grid()->setFocus();
    return window;
}

} // namespace

ZLATKOR_SCENE(bank_import_gpc_preview, importDialog);
ZLATKOR_SCENE(bank_import_csv_mapping, mappingDialog);
ZLATKOR_SCENE(bank_import_month_after, monthAfterImport);

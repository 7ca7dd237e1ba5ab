// Screenshot scenes of the database window: a month of 30 rows with each text-bar setting, the
// delete question, the question box.
#include "tests/screenshots/scene_registry.h"

#include "ledger_window/database_window.h"
#include "ledger_window/delete_dialog.h"
#include "ledger_window/ledger_grid.h"
#include "platform/linux/question_box.h"
#include "tests/ledger_window/ledger_fixture.h"

namespace {

using namespace zlatkor;
using test::Row;

// Lives as long as the window; the window closes the ledger first.
struct LedgerSetup : QObject {
    // The window works on this fixture's ledger, quick texts and host context. As a child of the
    // window it is destroyed in the QObject base destructor, after TForm3's own destructor has
    // run.
    test::LedgerFixture f;
};

// Rows are in date order with negative amounts for spending. Their number stays 0 here because
// monthWindow() assigns it. The set mixes long and short names, empty notes and coloured rows so
// that column widths and text colours show up in the picture.
QList<Row> monthRows() {
    // Colour values hold red in the lowest byte and blue in the highest of the three: 0x0000FF is
    // pure red and 0xC00000 a dark blue. Writing them in the usual RGB order would swap red and
    // blue.
    const int red = 0x0000FF, green = 0x008000, blue = 0xC00000, purple = 0x800080;
    return {
        {"Výplata - hlavní zaměstnání", QDate(2009, 1, 2), 28450, "převodem na účet", 0, 0, green},
        {"Nájem včetně záloh na služby", QDate(2009, 1, 3), -9800, "trvalý příkaz", 0, 0, red},
        {"Elektřina - měsíční záloha", QDate(2009, 1, 3), -1350, "ČEZ", 0, 0, 0},
        {"Plyn", QDate(2009, 1, 3), -980, "", 0, 0, 0},
        {"Nákup potravin Albert", QDate(2009, 1, 4), -1236, "týdenní nákup", 0, 0, 0},
        {"Pekárna", QDate(2009, 1, 5), -58, "", 0, 0, 0},
        {"Mobilní telefon - vyúčtování za prosinec", QDate(2009, 1, 6), -489, "", 0, 0, blue},
        {"Internet", QDate(2009, 1, 6), -450, "", 0, 0, blue},
        {"Lékárna", QDate(2009, 1, 7), -312, "vitamíny", 0, 0, 0},
        {"Benzín Shell", QDate(2009, 1, 8), -1120, "", 0, 0, 0},
        {"Kapesné dětí", QDate(2009, 1, 9), -600, "", 0, 0, purple},
        {"Vrácení přeplatku za vodu", QDate(2009, 1, 9), 1240, "", 0, 0, green},
        {"Nákup potravin Lidl", QDate(2009, 1, 11), -987, "", 0, 0, 0},
        {"Kino", QDate(2009, 1, 11), -260, "", 0, 0, 0},
        {"Pojištění domácnosti (roční pojistné rozpočítané do měsíců)", QDate(2009, 1, 12), -215,
         "", 0, 0, red},
        {"Spoření dětem", QDate(2009, 1, 12), -1000, "stavební spoření", 0, 50, 0},
        {"Oprava pračky", QDate(2009, 1, 13), -2150, "servis", 0, 0, 0},
        {"Prodej kola na bazaru", QDate(2009, 1, 14), 3500, "", 0, 0, green},
        {"Drogerie", QDate(2009, 1, 15), -412, "", 0, 0, 0},
        {"Školní obědy", QDate(2009, 1, 15), -540, "", 0, 0, purple},
        {"Knihy a časopisy", QDate(2009, 1, 16), -329, "", 0, 0, 0},
        {"Dárek k narozeninám", QDate(2009, 1, 17), -800, "babička", 0, 0, 0},
        {"Nákup potravin Tesco", QDate(2009, 1, 18), -1522, "", 0, 0, 0},
        {"Příspěvek na bydlení", QDate(2009, 1, 19), 1800, "", 0, 0, green},
        {"Kadeřník", QDate(2009, 1, 20), -350, "", 0, 0, 0},
        {"Jízdenky MHD", QDate(2009, 1, 21), -550, "", 0, 0, blue},
        {"Sportovní kroužek", QDate(2009, 1, 22), -1200, "pololetí", 0, 0, purple},
        {"Úroky ze spořicího účtu", QDate(2009, 1, 25), 125, "", 0, 0, green},
        {"Večeře v restauraci", QDate(2009, 1, 27), -1480, "", 0, 0, 0},
        {"Nákup potravin trh", QDate(2009, 1, 30), -266, "", 0, 0, 0},
    };
}

// Fills the ledger and its settings first, then builds the window on them. The two flags go into
// the section SetMesice and are the sole difference between the four month scenes.
QWidget* monthWindow(bool supplement, bool total) {
    auto* setup = new LedgerSetup;
    test::LedgerFixture& f = setup->f;
    IniEntry section = f.ini(QStringLiteral("SetMesice"));
    section.writeBool(QStringLiteral("Doplnek"), supplement);
    section.writeBool(QStringLiteral("Celkem"), total);
    // Written as true for all the month scenes, so it is also on when both text-bar flags are off.
    f.ini(QStringLiteral("Nastaveni")).writeBool(QStringLiteral("StatusBar1"), true);
    QList<Row> rows = monthRows();
    // Numbers the rows from 1 in list order, so the 30 rows get 1 to 30.
    for (int i = 0; i < rows.size(); ++i)
        rows[i].number = i + 1;
    f.addRows(rows);
    // The table is positioned before the window is built on it, so the window starts with this
    // record as the current one.
    f.ledger.table().setRecNo(5);
    auto* window = new TForm3(0, f.ledger, &f.quickTexts, f.host.context());
    // Hands the setup to the window: deleting the window now frees the fixture too, and nobody
    // else may delete it.
    setup->setParent(window);
    window->setPlacementRemembered(true);
    window->resize(860, 640);
    window->grid()->setMarks({3, 8, 17});
    screenshots::showActive(window);
    // Focus is requested after the window is active, so the grid holds it in the picture instead
    // of whichever widget received it on activation.
    window->grid()->setFocus();
    return window;
}

QWidget* deleteQuestion() {
    // The date goes in as ready text, so the picture does not change with the current day.
    auto* dialog = new TDeleteDialog(QStringLiteral("12.1.2009"));
    screenshots::showActive(dialog);
    return dialog;
}

// iconKind picks the icon and also indexes both arrays, so it must lie between 0 and 3; there is
// no range check. For example, 2 gives the title "Chybí datum" with the message about the missing
// date of "Plyn".
QWidget* question(int iconKind) {
    // Titles and messages belong together by position. A new kind needs an entry in both arrays at
    // the same index.
    const QString titles[] = {QStringLiteral("Hotovo"), QStringLiteral("Smazat ?"),
                              QStringLiteral("Chybí datum"), QStringLiteral("Informace")};
    const QString messages[] = {
        QStringLiteral("Vložit pravidelnou platbu \"Nájem\" do tohoto měsíce ?"),
        QStringLiteral("Chcete smazat tuto položku ?"),
        QStringLiteral("V položce \"Plyn\" chybí datum ! Vložit dnešní datum ?"),
        QStringLiteral("Vložit výsledek měsíce Leden ?")};
    auto* box =
        new TDotaz(titles[iconKind], messages[iconKind], iconKind, TDotaz::Opening::Immediate);
    screenshots::showActive(box);
    return box;
}

} // namespace

// These four scenes cover each combination of the two flags. The lambdas supply the arguments,
// since a scene's function is called without any; deleteQuestion below takes none and is passed
// directly.
ZLATKOR_SCENE(ledger_window_month, [] { return monthWindow(true, true); });
ZLATKOR_SCENE(ledger_window_supplement_only, [] { return monthWindow(true, false); });
ZLATKOR_SCENE(ledger_window_total_only, [] { return monthWindow(false, true); });
ZLATKOR_SCENE(ledger_window_no_text_bar, [] { return monthWindow(false, false); });
ZLATKOR_SCENE(ledger_window_delete_question, deleteQuestion);
// The four scenes 0 to 3 use up the title and message arrays of question().
ZLATKOR_SCENE(ledger_window_question_0, [] { return question(0); });
ZLATKOR_SCENE(ledger_window_question_1, [] { return question(1); });
ZLATKOR_SCENE(ledger_window_question_2, [] { return question(2); });
ZLATKOR_SCENE(ledger_window_question_3, [] { return question(3); });

// Screenshot scenes of the regular payments: the payments window with all three lists filled
// and expired payments listed (on the month list, and on group 1 with a row's flags), a due
// payment asked about over a month, a month after a month result went in.
#include "tests/screenshots/scene_registry.h"

#include "ledger_window/database_window.h"
#include "ledger_window/ledger_grid.h"
#include "payments/payment_grid.h"
#include "payments/payments_window.h"
#include "platform/linux/question_box.h"
#include "storage/month_result.h"
#include "storage/second_ledger_module.h"
#include "tests/ledger_window/ledger_fixture.h"
#include "tests/support/payment_rows.h"
#include "widgets/setting_color.h"
#include "widgets/window_background.h"

#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QTableWidget>

namespace {

using namespace zlatkor;
using test::PaymentRow;
using test::Row;

// A fixed day keeps the pictures the same whenever they are taken. It also decides which of the
// payments below have expired.
const QDate Today(2026, 5, 20);

struct PaymentsSetup : QObject {
    // Must stay declared before settings, which is initialised from its path.
    test::TempProgramFolder folder;
    test::FakeServices fakes;
    ProgramSettings settings{folder.path()};
    WindowBackground background;
};

// Each payment has a name, its end date, its start date and an amount in hundredths: the rent of
// -980000 is the -9800 of the month scenes. Measured against Today, one payment in each list has
// ended: "Internet a televize" on 31 March, "Leasing auta" on 28 February and "Pojištění chaty" on
// 30 April 2026. "Stavební spoření" has a null end date.
void fillPaymentLists(const test::TempProgramFolder& folder) {
    test::addPayments(
        folder.filePath("Data/PravPl1.db"),
        {{"Nájem včetně záloh na služby",
          QDate(2026, 12, 31),
          QDate(2026, 1, 1),
          -980000,
          {1, 2, 3, 4}},
         {"Splátka hypotéky", QDate(2035, 6, 30), QDate(2015, 7, 1), -1245000, {1, 2, 3, 4, 5}},
         {"Elektřina - záloha", QDate(2026, 12, 31), QDate(2026, 1, 1), -135000, {1, 2, 3}},
         {"Internet a televize", QDate(2026, 3, 31), QDate(2024, 4, 1), -59900, {1, 2, 3}},
         {"Přídavky na děti", QDate(2026, 8, 31), QDate(2025, 9, 1), 170000, {1, 2, 3, 4}},
         {"Stavební spoření", QDate(), QDate(2020, 1, 1), -100000, {}}});
    // The payments of this and the next list fit the group names "Auto" and "Chata" that
    // paymentsWindow() passes to the window.
    test::addPayments(folder.filePath("Data/PravPl2.db"),
                      {{"Povinné ručení", QDate(2026, 10, 15), QDate(2025, 10, 16), -42000, {1}},
                       {"Leasing auta", QDate(2026, 2, 28), QDate(2023, 3, 1), -650000, {1, 2}}});
    test::addPayments(folder.filePath("Data/PravPl3.db"),
                      {{"Pronájem chaty", QDate(2026, 9, 30), QDate(2026, 4, 1), 800000, {4}},
                       {"Pojištění chaty", QDate(2026, 4, 30), QDate(2025, 5, 1), -31000, {}}});
}

// Returns the window filled but not yet shown, so each scene can choose what to do before and
// after showing it. The setup becomes the window's child and is freed with it.
TForm17* paymentsWindow(PaymentsSetup* setup) {
    // Clock and lists are set before the window is constructed, so it cannot meet the real date or
    // empty lists.
    setup->fakes.clock.setToday(Today);
    fillPaymentLists(setup->folder);
    setup->background.setGradient(
        {GradientStyle::Vertical, colorFromSetting(14481663), colorFromSetting(11788021), 64});
    WindowContext context;
    context.services = setup->fakes.services();
    context.settings = &setup->settings;
    context.background = &setup->background;
    auto* window = new TForm17(context, QStringLiteral("Auto"), QStringLiteral("Chata"));
    setup->setParent(window);
    window->resize(820, 620);
    return window;
}

QWidget* monthList() {
    auto* setup = new PaymentsSetup;
    TForm17* window = paymentsWindow(setup);
    // Positioned before the window is shown, so the picture has this record current from the
    // start.
    window->module().table().setRecNo(2);
    screenshots::showActive(window);
    window->grid()->setFocus();
    return window;
}

QWidget* groupList() {
    auto* setup = new PaymentsSetup;
    TForm17* window = paymentsWindow(setup);
    screenshots::showActive(window);
    window->groupChoice()->setCurrentIndex(1);
    // Setting the combo box from code emits no activated() signal. The direct call switches the
    // list however the box is connected.
    window->chooseGroup(1);
    // Follows the change of group, so that the record is looked up in the list of group 1 and not
    // in the month list.
    window->module().table().setRecNo(2);
    window->flagRow()->setFocus();
    // Row and column count from 0, so this is the third cell of the first row.
    window->flagRow()->setCurrentCell(0, 2);
    return window;
}

struct MonthSetup : QObject {
    // Opens on February, the month that both scenes show.
    test::LedgerFixture f{QStringLiteral("Unor.db")};
    TDataModule23 source;
};

// Adds the February rows to whichever file the ledger has open, so Unor.db must be the open one
// when this is called. The window is returned unshown and owns the setup.
TForm3* monthWindow(MonthSetup* setup, const QString& caption) {
    test::LedgerFixture& f = setup->f;
    f.host.state.JmenoDatabaze = caption;
    f.ini(QStringLiteral("SetMesice")).writeBool(QStringLiteral("Doplnek"), true);
    f.ini(QStringLiteral("SetMesice")).writeBool(QStringLiteral("Celkem"), true);
    f.ini(QStringLiteral("Nastaveni")).writeBool(QStringLiteral("StatusBar1"), true);
    f.addRows({{"Výplata - hlavní zaměstnání", QDate(2009, 2, 2), 28450, "převodem na účet", 1},
               {"Elektřina - měsíční záloha", QDate(2009, 2, 3), -1350, "ČEZ", 2},
               {"Nákup potravin Albert", QDate(2009, 2, 4), -1236, "týdenní nákup", 3},
               {"Lékárna", QDate(2009, 2, 7), -312, "vitamíny", 4},
               {"Benzín Shell", QDate(2009, 2, 8), -1120, "", 5}});
    auto* window = new TForm3(0, f.ledger, &f.quickTexts, f.host.context());
    setup->setParent(window);
    window->setPlacementRemembered(true);
    window->resize(860, 460);
    return window;
}

// The question as it shows over the month: both grabbed into one picture.
QWidget* dueQuestion() {
    auto* setup = new MonthSetup;
    TForm3* window = monthWindow(setup, QStringLiteral("Měsíc únor"));
    screenshots::showActive(window);
    // The month is pictured before the question box exists; the box is painted in afterwards.
    QPixmap picture = window->grab();
    TDotaz box(QStringLiteral("Pravidelné platby"),
               QStringLiteral("Vložit pravidelnou platbu s názvem \"Nájem včetně záloh na "
                              "služby\""),
               1, TDotaz::Opening::Immediate);
    screenshots::showActive(&box);
    const QPixmap question = box.grab();
    {
        // The inner block ends the painter before the picture is handed to the label.
        QPainter painter(&picture);
        // Centres the question: over a month 860 wide, a box 400 wide starts at x = 230.
        painter.drawPixmap((picture.width() - question.width()) / 2,
                           (picture.height() - question.height()) / 2, question);
        painter.setPen(Qt::darkGray);
        // drawRect() with a thin pen covers one pixel more than the given size. Taking 1 off width
        // and height keeps the frame on the outermost pixels of the question.
        painter.drawRect(QRect((picture.width() - question.width()) / 2,
                               (picture.height() - question.height()) / 2, question.width() - 1,
                               question.height() - 1));
    }
    box.close();
    // Frees the setup too. The label needs neither, as the picture holds its own pixels.
    delete window;
    auto* shown = new QLabel;
    shown->setPixmap(picture);
    shown->resize(picture.size());
    return shown;
}

QWidget* afterMonthResult() {
    auto* setup = new MonthSetup;
    test::LedgerFixture& f = setup->f;
    // Switches the ledger to January so that the rows below land there. They add up to 28450 -
    // 9800 - 6235 = 12415.
    f.ledger.Soubor(QStringLiteral("Leden.db"));
    f.addRows({{"Výplata", QDate(2009, 1, 2), 28450},
               {"Nájem", QDate(2009, 1, 3), -9800},
               {"Nákupy", QDate(2009, 1, 20), -6235}});
    // Back to February before monthWindow() adds its rows; otherwise they would be mixed into
    // January.
    f.ledger.Soubor(QStringLiteral("Unor.db"));
    TForm3* window = monthWindow(setup, QStringLiteral("Měsíc únor"));
    // Runs after the window exists but before it is shown, on the same ledger the window works on,
    // so the picture has the inserted result in it.
    VlozitMesic(setup->f.ledger, setup->source, QStringLiteral("Leden"),
                QStringLiteral("Leden.db"));
    screenshots::showActive(window);
    window->grid()->setFocus();
    return window;
}

} // namespace

ZLATKOR_SCENE(payments_window, monthList);
ZLATKOR_SCENE(payments_window_group_flags, groupList);
ZLATKOR_SCENE(payments_due_question, dueQuestion);
ZLATKOR_SCENE(payments_month_result, afterMonthResult);

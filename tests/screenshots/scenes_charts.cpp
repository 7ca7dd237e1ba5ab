// Screenshot scenes of the charts: each of the eight kinds on a month of 30 varied rows and on a
// year of varied month totals, monochrome, zoomed, full screen, the special functions, and the
// chart of a record database opened from its database window.
#include "tests/screenshots/scene_registry.h"

#include "charts/chart_view.h"
#include "charts/special_functions_window.h"
#include "tests/charts/chart_window_fixture.h"
#include "tests/support/user_home.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QTemporaryDir>

namespace {

using namespace zlatkor;
using test::LedgerRow;

QList<LedgerRow> monthRows() {
    const auto d = [](int day) { return QDate(2009, 3, day); };
    return {{31200, "Výplata", d(1)},
            {-10500, "Nájem a služby", d(2)},
            {-1450, "Elektřina - záloha", d(2)},
            {-890, "Plyn - záloha", d(2)},
            {-1870, "Nákup potravin", d(3)},
            {-95, "Pekárna", d(4)},
            {-520, "Telefon", d(5)},
            {-450, "Internet", d(5)},
            {-1200, "Benzín", d(6)},
            {-380, "Lékárna", d(7)},
            {2500, "Prodej starého kola", d(8)},
            {-1640, "Nákup potravin", d(9)},
            {-300, "Kino", d(10)},
            {-2400, "Oprava auta - výměna brzdových destiček a kotoučů na přední nápravě", d(11)},
            {-700, "Kapesné", d(12)},
            {-1000, "Spoření dětem", d(12)},
            {-560, "Školní obědy", d(13)},
            {1200, "Příspěvek na bydlení", d(15)},
            {-1320, "Nákup potravin", d(16)},
            {-260, "Drogerie", d(17)},
            {-850, "Dárek", d(18)},
            {-1500, "Sportovní kroužek", d(19)},
            {-420, "Kadeřník", d(20)},
            {-1710, "Nákup potravin", d(23)},
            {-640, "Jízdenky", d(24)},
            {150, "Úroky", d(25)},
            {-1250, "Restaurace", d(26)},
            {-330, "Knihy", d(27)},
            {-1100, "Nákup potravin", d(30)},
            {-210, "Trh", d(31)}};
}

// The program folder, the ledgers and the window; lives as long as the window.
struct ChartSetup : QObject {
    ChartSetup() {
        static QTemporaryDir home;
        test::redirectUserHome(home);
        test::writeLedgerRows("Brezen.db", monthRows());
        const qint64 months[12][3] = {
            {22000, -18000, -1500}, {21000, -19500, 0}, {31200, -28430, 0}, {21000, -23800, 0},
            {21000, -16200, 0},     {26500, -19900, 0}, {21000, -31800, 0}, {21000, -24100, 0},
            {21000, -17600, 0},     {23500, -20200, 0}, {21000, -18900, 0}, {34000, -29700, -2000}};
        for (int m = 1; m <= 12; ++m) {
            if (m == 3)
                continue;
            QList<LedgerRow> rows;
            for (qint64 amount : months[m - 1])
                if (amount != 0)
                    rows << LedgerRow{amount, "Položka", QDate(2009, m, 1)};
            test::writeLedgerRows(monthFileName(m), rows);
        }
        test::writeLedgerRows("Zaznam3.db", {{-18500, "Pračka", QDate(2009, 2, 10)},
                                             {-7900, "Lednice", QDate(2009, 5, 3)},
                                             {-2990, "Mikrovlnná trouba", QDate(2009, 6, 21)},
                                             {-4300, "Vysavač", QDate(2009, 9, 8)},
                                             {-1200, "Rychlovarná konvice", QDate(2009, 11, 1)}});
    }
    test::ChartFixture f;
};

TForm4* chartWindow(const QString& code, const QString& name = QStringLiteral("Březen"),
                    const QString& file = QStringLiteral("Brezen.db")) {
    auto* setup = new ChartSetup;
    const bool year = code.startsWith(QLatin1Char('R'));
    setup->f.select(code, year ? QStringLiteral("Roční") : name, year ? QString() : file);
    setup->f.window =
        std::make_unique<TForm4>(setup->f.ledger, setup->f.second, setup->f.kind, setup->f.context);
    TForm4* window = setup->f.window.release();
    setup->setParent(window);
    window->setWindowState(Qt::WindowNoState);
    window->resize(1100, 680);
    screenshots::showActive(window);
    window->FormActivate();
    return window;
}

} // namespace

ZLATKOR_SCENE(charts_month_line, [] { return chartWindow(chartKind::Line); });
ZLATKOR_SCENE(charts_month_column, [] { return chartWindow(chartKind::Column); });
ZLATKOR_SCENE(charts_month_column3d, [] { return chartWindow(chartKind::Column3D); });
ZLATKOR_SCENE(charts_month_pie, [] { return chartWindow(chartKind::Pie); });
ZLATKOR_SCENE(charts_year_line, [] { return chartWindow(chartKind::YearLine); });
ZLATKOR_SCENE(charts_year_column, [] { return chartWindow(chartKind::YearColumn); });
ZLATKOR_SCENE(charts_year_column3d, [] { return chartWindow(chartKind::YearColumn3D); });
ZLATKOR_SCENE(charts_year_pie, [] { return chartWindow(chartKind::YearPie); });
ZLATKOR_SCENE(charts_monochrome, [] {
    TForm4* window = chartWindow(chartKind::YearColumn3D);
    window->toggleMonochrome();
    return window;
});
ZLATKOR_SCENE(charts_zoomed, [] {
    TForm4* window = chartWindow(chartKind::Column3D);
    window->zoomIn();
    window->zoomIn();
    return window;
});
ZLATKOR_SCENE(charts_full_screen, [] {
    TForm4* window = chartWindow(chartKind::Line);
    window->toggleFullScreen();
    window->toggleButtonBar();
    return window;
});
ZLATKOR_SCENE(charts_pie_balance, [] {
    TForm4* window = chartWindow(chartKind::Pie);
    window->showBalance();
    return window;
});
ZLATKOR_SCENE(charts_record_database, [] {
    return chartWindow(chartKind::Column3D, QStringLiteral("Domácí spotřebiče"),
                       QStringLiteral("Zaznam3.db"));
});
ZLATKOR_SCENE(charts_special_functions, [] {
    TForm4* window = chartWindow(chartKind::Line);
    auto* special = qobject_cast<TFrmSpec*>(window->SpecFunClick());
    special->Vydaje()->setChecked(true);
    special->VP()->setChecked(true);
    special->PO()->setText(QStringLiteral("-5 000,00 Kč"));
    special->Date()->setDate(QDate(2009, 3, 20));
    special->Pouzit();
    screenshots::showActive(special);
    return special;
});

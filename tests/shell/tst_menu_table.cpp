// Command values and menu texts: months, record databases, tools, picture strips.
#include "command/command.h"
#include "shell/menu_table.h"

#include <QTest>

using namespace zlatkor;

// Checks the functions that turn a month, a record number or a tool kind into a Command and into
// the Czech texts, shortcuts and print codes that go with it. The tests with many cases are data
// driven: a _data slot fills the rows, and the slot of the same name fetches one row and compares
// the results with it. Expected month texts are written out by hand in arrays counted from 0,
// while the functions under test count from 1. The enums are registered as meta types because
// QTest columns carry their values in a QVariant.
Q_DECLARE_METATYPE(zlatkor::ToolWindowKind)
Q_DECLARE_METATYPE(zlatkor::PictureStrip)
Q_DECLARE_METATYPE(zlatkor::MenuPicture)

namespace {

// File names carry no diacritics, unlike the captions below. Month m sits at index m - 1, so
// Cerven.db (June) is at 5 and Cervenec.db (July) at 6; swapping these two is easy to miss.
const char* const monthFiles[12] = {"Leden.db",  "Unor.db",   "Brezen.db",   "Duben.db",
                                    "Kveten.db", "Cerven.db", "Cervenec.db", "Srpen.db",
                                    "Zari.db",   "Rijen.db",  "Listopad.db", "Prosinec.db"};
// January alone has a capital after "Měsíc". The comparison is exact and oldCaptions spells it in
// lower case, so neither array can be derived from the other by adding or cutting the year.
const char* const monthCaptions[12] = {"Měsíc Leden",    "Měsíc únor",     "Měsíc březen",
                                       "Měsíc duben",    "Měsíc květen",   "Měsíc červen",
                                       "Měsíc červenec", "Měsíc srpen",    "Měsíc září",
                                       "Měsíc říjen",    "Měsíc listopad", "Měsíc prosinec"};
// The bare names serve several checks: the chart caption, the menu entry, the drop-down entry
// after its number and the end of last year's hint.
const char* const chartNames[12] = {"Leden",    "Únor",  "Březen", "Duben", "Květen",   "Červen",
                                    "Červenec", "Srpen", "Září",   "Říjen", "Listopad", "Prosinec"};
const char* const oldCaptions[12] = {
    "Měsíc leden - 2001",  "Měsíc únor - 2001",   "Měsíc březen - 2001",   "Měsíc duben - 2001",
    "Měsíc květen - 2001", "Měsíc červen - 2001", "Měsíc červenec - 2001", "Měsíc srpen - 2001",
    "Měsíc září - 2001",   "Měsíc říjen - 2001",  "Měsíc listopad - 2001", "Měsíc prosinec - 2001"};
// The month stands in the genitive here (Leden becomes Ledna), so these texts cannot be built from
// chartNames and need an array of their own.
const char* const hints[12] = {
    "Obsahuje záznamy měsíce Ledna",     "Obsahuje záznamy měsíce Února",
    "Obsahuje záznamy měsíce Března",    "Obsahuje záznamy měsíce Dubna",
    "Obsahuje záznamy měsíce Května",    "Obsahuje záznamy měsíce Června",
    "Obsahuje záznamy měsíce Července",  "Obsahuje záznamy měsíce Srpna",
    "Obsahuje záznamy měsíce Září",      "Obsahuje záznamy měsíce Října",
    "Obsahuje záznamy měsíce Listopadu", "Obsahuje záznamy měsíce Prosince"};

// The literals hold Czech letters, so they are decoded explicitly as UTF-8; this also gives
// QCOMPARE a QString on both sides.
QString u(const char* text) {
    return QString::fromUtf8(text);
}

} // namespace

// QTest runs the private slots in the order of their declaration and takes a slot ending in _data
// as the row source of its namesake, not as a test.
class TestMenuTable : public QObject {
    Q_OBJECT

private slots:
    void months_data();
    void months();
    void monthsOutOfRange();
    void records_data();
    void records();
    void yearCharts_data();
    void yearCharts();
    void tools_data();
    void tools();
    void previousYearConsumption();
    void strips_data();
    void strips();
    void placeholders();
    void fixedEntriesHaveUniqueNames();
};

void TestMenuTable::months_data() {
    QTest::addColumn<int>("month");
    for (int m = 1; m <= 12; ++m)
        QTest::addRow("%d", m) << m;
}

void TestMenuTable::months() {
    QFETCH(int, month);
    // Month 3 reads index 2: Brezen.db, "Měsíc březen", "Březen".
    const int i = month - 1;

    const Command open = monthCommand(month);
    QCOMPARE(open.kind, CommandKind::OpenTable);
    // Month tables have database kind 0, record tables use their group (1 or 2), and last year's
    // tables of both sorts use 4.
    QCOMPARE(open.databaseKind, 0);
    QCOMPARE(open.table, u(monthFiles[i]));
    QCOMPARE(open.caption, u(monthCaptions[i]));
    QCOMPARE(open.month, month);

    const Command old = previousYearMonthCommand(month);
    QCOMPARE(old.databaseKind, 4);
    // The file name is the same as this year's, with a relative folder and a backslash before it:
    // month 2 gives Data01\Unor.db.
    QCOMPARE(old.table, QStringLiteral("Data01\\") + u(monthFiles[i]));
    QCOMPARE(old.caption, u(oldCaptions[i]));

    const Command line = monthChartCommand(month, QStringLiteral("Krivkovy"));
    QCOMPARE(line.kind, CommandKind::TableChart);
    QCOMPARE(line.table, u(monthFiles[i]));
    // A chart is captioned with the bare month name, without the "Měsíc" that the table caption
    // has.
    QCOMPARE(line.caption, u(chartNames[i]));
    QCOMPARE(line.chartKind, QStringLiteral("Krivkovy"));

    const Command print = monthPrintCommand(month);
    QCOMPARE(print.kind, CommandKind::PrintTable);
    // Printing is selected by a code, which for a month is its plain number: month 3 gives "3".
    // The record codes contain an S, so the two sets cannot collide.
    QCOMPARE(print.printCode, QString::number(month));
    QVERIFY(print.caption.isEmpty());

    QCOMPARE(monthShortcut(month), QStringLiteral("F%1").arg(month));
    QCOMPARE(monthEntryCaption(month), u(chartNames[i]));
    // The number is not padded: month 3 gives "3. Březen" and month 12 gives "12. Prosinec".
    QCOMPARE(monthDropDownCaption(month), QStringLiteral("%1. ").arg(month) + u(chartNames[i]));
    QCOMPARE(monthHint(month), u(hints[i]));
    QCOMPARE(previousYearMonthHint(month), QStringLiteral("Loňská databáze ") + u(chartNames[i]));
}

void TestMenuTable::monthsOutOfRange() {
    // 0 and 13 lie just outside either end, and -1 covers negative input. The answer must be an
    // empty text; an unchecked 13 would read index 12, one past twelve entries.
    for (int m : {0, 13, -1}) {
        QVERIFY(monthDatabaseCaption(m).isEmpty());
        QVERIFY(previousYearMonthCaption(m).isEmpty());
        QVERIFY(monthPrintCode(m).isEmpty());
        QVERIFY(monthShortcut(m).isEmpty());
        QVERIFY(monthHint(m).isEmpty());
    }
    // Each of these calls breaks one bound and keeps the other argument valid: group above 2,
    // number above 12, group below 1.
    QVERIFY(recordPrintCode(3, 1).isEmpty());
    QVERIFY(recordPrintCode(1, 13).isEmpty());
    QVERIFY(recordShortcut(0, 1).isEmpty());
}

void TestMenuTable::records_data() {
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("shortcut");
    QTest::addColumn<QString>("printCode");
    for (int n = 1; n <= 12; ++n) {
        // Group 1 puts the number straight after the name: n = 10 gives Zaznam10.db, Ctrl+F10 and
        // S10.
        QTest::addRow("1-%d", n) << 1 << n << QStringLiteral("Zaznam%1.db").arg(n)
                                 << QStringLiteral("Ctrl+F%1").arg(n)
                                 << QStringLiteral("S%1").arg(n);
        // The 0 in group 2 is a fixed part of the name, not padding: n = 1 gives Zaznam01.db and n
        // = 10 gives Zaznam010.db. Changing it to two-digit padding would make entries 10 to 12
        // open the files of group 1.
        QTest::addRow("2-%d", n) << 2 << n << QStringLiteral("Zaznam0%1.db").arg(n)
                                 << QStringLiteral("Shift+F%1").arg(n)
                                 << QStringLiteral("2S%1").arg(n);
    }
}

void TestMenuTable::records() {
    QFETCH(int, group);
    QFETCH(int, n);
    QFETCH(QString, table);
    QFETCH(QString, shortcut);
    QFETCH(QString, printCode);
    const QString name = QStringLiteral("Auto");

    const Command open = recordCommand(group, n, name);
    QCOMPARE(open.kind, CommandKind::OpenTable);
    // For this year's records the database kind is the group number itself.
    QCOMPARE(open.databaseKind, group);
    QCOMPARE(open.table, table);
    QCOMPARE(open.caption, name);
    QCOMPARE(open.group, group);
    QCOMPARE(open.number, n);

    const Command old = previousYearRecordCommand(group, n, name);
    // Kind 4 is the same for both groups, but the table name still tells them apart:
    // Data01\Zaznam1.db against Data01\Zaznam01.db.
    QCOMPARE(old.databaseKind, 4);
    QCOMPARE(old.table, QStringLiteral("Data01\\") + table);
    QCOMPARE(old.caption, QStringLiteral("Auto - 2001"));

    const Command pie = recordChartCommand(group, n, QStringLiteral("KOLAC"), name);
    QCOMPARE(pie.kind, CommandKind::TableChart);
    QCOMPARE(pie.table, table);
    QCOMPARE(pie.caption, name);
    QCOMPARE(pie.chartKind, QStringLiteral("KOLAC"));

    const Command print = recordPrintCommand(group, n, name);
    QCOMPARE(print.printCode, printCode);
    // A record print carries the name as its caption, whereas a month print leaves the caption
    // empty.
    QCOMPARE(print.caption, name);

    QCOMPARE(recordShortcut(group, n), shortcut);
    // Record 3 gives VlDt3 in group 1 and VlD3 in group 2. The previous-year menu's action names
    // use the same forms after "Stary", so a change here has to be matched there.
    QCOMPARE(recordStem(group, n),
             (group == 1 ? QStringLiteral("VlDt") : QStringLiteral("VlD")) + QString::number(n));
}

void TestMenuTable::yearCharts_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("submenu");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("yearKind");
    QTest::newRow("line") << 0 << u("Křivkové grafy") << "Krivkovy"
                          << "RKrivkovy";
    QTest::newRow("column") << 1 << u("Sloupcové grafy") << ""
                            << "RSloupcovy";
    // The year kind is not always "R" plus the kind: here Sl3D goes with RSloupcovy3D. That is why
    // both are stored and compared separately.
    QTest::newRow("3D column") << 2 << u("Sloupcové 3D grafy") << "Sl3D"
                               << "RSloupcovy3D";
    QTest::newRow("pie") << 3 << u("Koláčové grafy") << "KOLAC"
                         << "RKOLAC";
}

void TestMenuTable::yearCharts() {
    QFETCH(int, index);
    QFETCH(QString, submenu);
    QFETCH(QString, kind);
    QFETCH(QString, yearKind);
    // The size is checked before indexing. A failed QCOMPARE leaves the test, so a shorter list is
    // reported here and not read past its end.
    QCOMPARE(int(chartKinds().size()), 4);
    // The rows address the list by position, so reordering chartKinds() fails this test even when
    // its contents stay the same.
    const ChartKind& chart = chartKinds()[index];
    QCOMPARE(chart.submenu, submenu);
    QCOMPARE(chart.kind, kind);
    QCOMPARE(chart.yearKind, yearKind);

    const Command year = yearChartCommand(chart.yearKind);
    QCOMPARE(year.kind, CommandKind::YearChart);
    QCOMPARE(year.caption, u("Roční"));
    QCOMPARE(year.chartKind, yearKind);
    QVERIFY(year.table.isEmpty()); // the year chart selects no file
}

void TestMenuTable::tools_data() {
    QTest::addColumn<ToolWindowKind>("tool");
    QTest::addColumn<QString>("picture");
    QTest::newRow("calculator") << ToolWindowKind::Calculator << "Kalk";
    QTest::newRow("calendar") << ToolWindowKind::Calendar << "Cal";
    QTest::newRow("addresses") << ToolWindowKind::Addresses << "Adr";
    QTest::newRow("phone list") << ToolWindowKind::PhoneList << "Tel";
    // Pictures may be shared: the phone list and the area codes both use Tel, and the three
    // consumption windows use Spt.
    QTest::newRow("area codes") << ToolWindowKind::AreaCodes << "Tel";
    QTest::newRow("water") << ToolWindowKind::Water << "Spt";
    QTest::newRow("electricity") << ToolWindowKind::Electricity << "Spt";
    QTest::newRow("gas") << ToolWindowKind::Gas << "Spt";
    QTest::newRow("settings") << ToolWindowKind::Settings << "Nast";
    QTest::newRow("about") << ToolWindowKind::About << "Info";
    QTest::newRow("item names 1") << ToolWindowKind::ItemNames1 << "";
    QTest::newRow("item names 2") << ToolWindowKind::ItemNames2 << "";
    QTest::newRow("info text") << ToolWindowKind::InfoText << "";
    QTest::newRow("payments") << ToolWindowKind::RegularPayments << "";
    QTest::newRow("backup") << ToolWindowKind::Backup << "";
    QTest::newRow("restore") << ToolWindowKind::Restore << "";
}

void TestMenuTable::tools() {
    QFETCH(ToolWindowKind, tool);
    QFETCH(QString, picture);
    const Command c = toolCommand(tool);
    QCOMPARE(c.kind, CommandKind::ToolWindow);
    // The kind is the same for each tool window, so this field is what tells the receiver which
    // window is meant.
    QCOMPARE(c.tool, tool);
    QCOMPARE(c.picture, picture);
}

void TestMenuTable::previousYearConsumption() {
    const Command c = previousYearConsumptionCommand(QStringLiteral("Elekt"));
    QCOMPARE(c.kind, CommandKind::PreviousYearConsumption);
    // The source name must come through unchanged; the picture is the one the water, electricity
    // and gas windows use.
    QCOMPARE(c.srcData, QStringLiteral("Elekt"));
    QCOMPARE(c.picture, QStringLiteral("Spt"));
}

void TestMenuTable::strips_data() {
    QTest::addColumn<PictureStrip>("strip");
    QTest::addColumn<int>("tag");
    QTest::addColumn<MenuPicture>("picture");
    // Tags count from 1 and 0 means no picture, so tag t stands for the picture at t - 1 in its
    // strip.
    QTest::newRow("tag 0 shows none") << PictureStrip::Ico << 0 << MenuPicture::None;
    QTest::newRow("Ico 1 = picture 0") << PictureStrip::Ico << 1 << MenuPicture::Month;
    QTest::newRow("Ico 5") << PictureStrip::Ico << 5 << MenuPicture::Exit;
    // Ico ends at tag 5, which the row above accepts, so 6 is the first tag beyond it and must
    // give None, not a picture of another strip.
    QTest::newRow("past the strip") << PictureStrip::Ico << 6 << MenuPicture::None;
    QTest::newRow("past 16") << PictureStrip::GlGraf << 17 << MenuPicture::None;
    // Without a lower bound check, -1 would lead to index -2.
    QTest::newRow("negative") << PictureStrip::Pic << -1 << MenuPicture::None;
    QTest::newRow("pic 1") << PictureStrip::Pic << 1 << MenuPicture::Calculator;
    QTest::newRow("pic 4") << PictureStrip::Pic << 4 << MenuPicture::CentreButtons;
    QTest::newRow("GlGraf 1") << PictureStrip::GlGraf << 1 << MenuPicture::LineChart;
    QTest::newRow("GlGraf 4") << PictureStrip::GlGraf << 4 << MenuPicture::PieChart;
    QTest::newRow("GlGraf 5") << PictureStrip::GlGraf << 5 << MenuPicture::YearChart;
}

void TestMenuTable::strips() {
    QFETCH(PictureStrip, strip);
    QFETCH(int, tag);
    QFETCH(MenuPicture, picture);
    QCOMPARE(stripPicture(strip, tag), picture);
}

void TestMenuTable::placeholders() {
    // The text is compared exactly, dashes included, and the number is not padded.
    QCOMPARE(designRecordCaption(1), QStringLiteral("1. -------------------"));
    QCOMPARE(designRecordCaption(12), QStringLiteral("12. -------------------"));
    // The menu, the button and the tray each word the group title differently, so the three
    // functions cannot share one text.
    QCOMPARE(groupTitle(2), u("Skupina databáze 2"));
    QCOMPARE(groupButtonCaption(1), QStringLiteral("Skupina dat. 1"));
    QCOMPARE(trayGroupTitle(2), u("Uživatelská dat. 2"));
}

void TestMenuTable::fixedEntriesHaveUniqueNames() {
    QSet<QString> names;
    // The braces hold addresses, so the lists are walked without being copied. This compiles only
    // while the functions listed return references to one and the same type.
    for (const auto* list :
         {&exitMenuEntries(), &consumptionEntries(), &phoneMenuEntries(), &addressMenuEntries(),
          &calendarMenuEntries(), &settingsEntriesBefore(), &backgroundEntries(), &backupEntries(),
          &infoMenuEntries(), &contextMenuEntries(), &previousYearConsumptionEntries()})
        for (const MenuEntry& e : *list) {
            // Entries without a name are exempt, since several of them would otherwise count as
            // duplicates of each other.
            if (e.name.isEmpty())
                continue;
            // One set spans the lists, so a name used in two different menus fails too, and the
            // message shows it. The check has to precede the insert, or each name would find
            // itself.
            QVERIFY2(!names.contains(e.name), qPrintable(e.name));
            names.insert(e.name);
        }
}

QTEST_GUILESS_MAIN(TestMenuTable)
#include "tst_menu_table.moc"

/*
 * Checks how a MeterTable keeps its twelve monthly rows computed. Tests fill rows directly through
 * the Table, which computes nothing, and then act through the MeterTable, whose moves first
 * compute and post the row being left. A refused row throws an Error and holds the cursor, and
 * yearTotal applies the same computation to the whole year. Record numbers count from 1, while
 * moveTo, cell, writeRow and valueAt take rows from 0. The fixture's rows already have a price, so
 * a test that needs an empty one clears it.
 */
#include "consumption/module/meter_table.h"
#include "platform/error.h"
#include "storage/data_folders.h"
#include "storage/formatting.h"
#include "tests/consumption/meter_fixture.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTest>

using namespace zlatkor;
using namespace zlatkor::consumption;
using namespace zlatkor::test;

namespace {

const QLocale Czech(QLocale::Czech, QLocale::CzechRepublic);

} // namespace

class TestMeterTable : public QObject {
    Q_OBJECT
private slots:
    // Test mode moves the standard paths to separate test locations. Like the locale, it has to be
    // set before the first table is opened.
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        QLocale::setDefault(Czech);
    }

    void leavingARowComputesIt_data();
    void leavingARowComputesIt();
    void everyMoveComputesTheRowLeft_data();
    void everyMoveComputesTheRowLeft();
    void emptyPriceKeepsTheCursor_data();
    void emptyPriceKeepsTheCursor();
    void initialReadingComesFromThePreviousRow_data();
    void initialReadingComesFromThePreviousRow();
    void yearTotalSumsTheComputedCosts();
    void yearTotalStopsAtARowWithoutPrice();
    void yearTotalWritesInOneTransaction();
    void nightRateCountsWholeReadings_data();
    void nightRateCountsWholeReadings();
    void nightRateRefusesFractions_data();
    void nightRateRefusesFractions();
    void unifyingRatesCopiesJanuary();
    void closingSavesAsTypedWithoutComputing();
    void readOnlyComputesAndWritesNothing();
};

// The row left gets zeros for empty readings, the consumption and the cost, replacing what was
// typed into the derived columns.
void TestMeterTable::leavingARowComputesIt_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QVariant>("initial");
    QTest::addColumn<QVariant>("final");
    QTest::addColumn<QVariant>("price");
    QTest::addColumn<double>("consumption");
    QTest::addColumn<QVariant>("cost");
    // Both water kinds must give the same results: 112.5 - 100 = 12.5, and 12.5 × 25.56 (the price
    // rounded to two decimals) = 319.50.
    for (const char* kind : {"hot", "cold"}) {
        QTest::addRow("%s 100 to 112.5 at 25.557", kind)
            << kind << QVariant(100.0) << QVariant(112.5) << koruny(25.557) << 12.5
            << koruny(319.5);
        QTest::addRow("%s final below initial", kind)
            << kind << QVariant(100.0) << QVariant(90.0) << koruny(20) << 0.0 << koruny(0);
        QTest::addRow("%s both empty", kind)
            << kind << QVariant() << QVariant() << koruny(20) << 0.0 << koruny(0);
    }
    // The stored consumption stays at 234.56, while the cost uses it rounded to one decimal: 234.6
    // × 4.50 = 1055.70.
    QTest::newRow("electricity 1000 to 1234.56 at 4.50")
        << "electricity" << QVariant(1000.0) << QVariant(1234.56) << koruny(4.5) << 234.56
        << koruny(1055.7);
    QTest::newRow("electricity final below initial")
        << "electricity" << QVariant(500.0) << QVariant(499.9) << koruny(4.5) << 0.0 << koruny(0);
    QTest::newRow("gas 100 cubic metres at 1.20")
        << "gas" << QVariant(0.0) << QVariant(100.0) << koruny(1.2) << 100.0 << koruny(1260);
    // 12.345 × 10.5 × 1.20 = 155.547, stored with all three decimals although the column shows
    // two.
    QTest::newRow("gas 500 to 512.345 at 1.20") << "gas" << QVariant(500.0) << QVariant(512.345)
                                                << koruny(1.2) << 12.345 << koruny(155.547);
    QTest::newRow("gas both empty")
        << "gas" << QVariant() << QVariant() << koruny(1.2) << 0.0 << koruny(0);
}

void TestMeterTable::leavingARowComputesIt() {
    QFETCH(QString, kind);
    QFETCH(QVariant, initial);
    QFETCH(QVariant, final);
    QFETCH(QVariant, price);
    QFETCH(double, consumption);
    QFETCH(QVariant, cost);
    MeterFixture f(kind);
    // The price field differs by kind. The bytes are kept in a named variable because constData
    // points into them until writeRow has finished.
    const QByteArray priceField = f.meter->spec().cost->priceField.toUtf8();
    writeRow(f.table(), 0,
             {{"Pocatek", initial},
              {"Konec", final},
              {priceField.constData(), price},
              {"Spotreba", 999.0},
              {"Castka", koruny(999)}});

    f.meter->next();

    QCOMPARE(f.table().recNo(), 2);
    QCOMPARE(cell(f.table(), 0, "Pocatek").toDouble(), initial.toDouble());
    QCOMPARE(cell(f.table(), 0, "Konec").toDouble(), final.toDouble());
    // The comparisons above would also pass for a null, which converts to 0, so these two checks
    // prove that a real zero was written.
    QVERIFY(!cell(f.table(), 0, "Pocatek").isNull());
    QVERIFY(!cell(f.table(), 0, "Konec").isNull());
    QCOMPARE(cell(f.table(), 0, "Spotreba").toDouble(), consumption);
    QCOMPARE(cell(f.table(), 0, "Castka"), cost);
}

void TestMeterTable::everyMoveComputesTheRowLeft_data() {
    QTest::addColumn<QString>("move");
    QTest::addColumn<int>("to");
    QTest::newRow("next") << "next" << 6;
    QTest::newRow("prior") << "prior" << 4;
    QTest::newRow("first") << "first" << 1;
    QTest::newRow("jump") << "moveTo" << 10;
}

void TestMeterTable::everyMoveComputesTheRowLeft() {
    QFETCH(QString, move);
    QFETCH(int, to);
    MeterFixture f(QStringLiteral("hot"));
    // Starting in the middle leaves room for every move, and no move ends on the row it started
    // from.
    f.table().setRecNo(5);
    writeRow(f.table(), 4, {{"Pocatek", 10.0}, {"Konec", 14.0}, {"Kc/m3", koruny(2.5)}});

    if (move == QLatin1String("next"))
        f.meter->next();
    else if (move == QLatin1String("prior"))
        f.meter->prior();
    else if (move == QLatin1String("first"))
        f.meter->first();
    else
        f.meter->moveTo(to - 1);

    // Whichever way the cursor goes, the row it left has 14 - 10 = 4 and 4 × 2.50 = 10, computed
    // once the move is done.
    QCOMPARE(f.table().recNo(), to);
    QCOMPARE(cell(f.table(), 4, "Spotreba").toDouble(), 4.0);
    QCOMPARE(cell(f.table(), 4, "Castka"), koruny(10));
}

void TestMeterTable::emptyPriceKeepsTheCursor_data() {
    QTest::addColumn<QString>("kind");
    for (const char* kind : {"hot", "cold", "electricity", "gas"})
        QTest::newRow(kind) << kind;
}

// The consumption is saved, the cost keeps its old value and the cursor stays on the row.
void TestMeterTable::emptyPriceKeepsTheCursor() {
    QFETCH(QString, kind);
    MeterFixture f(kind);
    const QByteArray priceField = f.meter->spec().cost->priceField.toUtf8();
    f.table().setRecNo(3);
    // The initial reading is left out on purpose: it must become 0, which makes the consumption 15
    // even though the cost can't be computed.
    writeRow(f.table(), 2,
             {{"Konec", 15.0}, {priceField.constData(), QVariant()}, {"Castka", koruny(7)}});

    try {
        // The error has to come out of the move itself, before the cursor changes, so that the
        // user stays on the row that needs a price.
        f.meter->moveTo(7);
        QFAIL("leaving a row without a price succeeded");
    } catch (const Error& error) {
        // The message names the month of the row, and the third row is March.
        QCOMPARE(error.message(), invalidPriceMessage(QStringLiteral("Březen")));
    }
    QCOMPARE(f.table().recNo(), 3);
    QCOMPARE(cell(f.table(), 2, "Pocatek").toDouble(), 0.0);
    QCOMPARE(cell(f.table(), 2, "Spotreba").toDouble(), 15.0);
    QCOMPARE(cell(f.table(), 2, "Castka"), koruny(7));
    // No edit may stay open after the error: the zero and the consumption are already posted.
    QCOMPARE(f.table().state(), Table::State::Browse);
}

// The final reading of the row before goes into the initial reading of the current row. January
// has no row before it, so from there January's own final reading goes into February.
void TestMeterTable::initialReadingComesFromThePreviousRow_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("meter");
    QTest::addColumn<int>("fromRow"); // 1-based
    QTest::addColumn<int>("sourceRow");
    QTest::addColumn<int>("targetRow");
    QTest::addColumn<QVariant>("finalReading");
    QTest::newRow("hot water in May") << "hot" << 0 << 5 << 4 << 5 << QVariant(250.5);
    QTest::newRow("cold water in December") << "cold" << 0 << 12 << 11 << 12 << QVariant(80.0);
    QTest::newRow("January fills February") << "electricity" << 0 << 1 << 1 << 2 << QVariant(120.0);
    QTest::newRow("empty final reading copies as empty") << "gas" << 0 << 4 << 3 << 4 << QVariant();
    QTest::newRow("night meter 1") << "night" << 0 << 3 << 2 << 3 << QVariant(4000.0);
    QTest::newRow("night meter 2 in January") << "night" << 1 << 1 << 1 << 2 << QVariant(7000.0);
}

void TestMeterTable::initialReadingComesFromThePreviousRow() {
    QFETCH(QString, kind);
    QFETCH(int, meter);
    QFETCH(int, fromRow);
    QFETCH(int, sourceRow);
    QFETCH(int, targetRow);
    QFETCH(QVariant, finalReading);
    MeterFixture f(kind);
    const MeterSpec spec = f.meter->spec().meters.at(meter);
    // Picks the other meter of a pair: 0 gives 1 and 1 gives 0. With a single meter it is the same
    // one, which the comparisons of initialField below filter out.
    const MeterSpec other = f.meter->spec().meters.at(f.meter->spec().meters.size() - 1 - meter);
    Table& table = f.table();
    // Moves with setRecNo on the table and not through the meter, so that filling the rows does
    // not compute them.
    const auto writeField = [&table](int row, const QString& field, const QVariant& value) {
        table.setRecNo(row + 1);
        table.edit();
        table.setValue(field, value);
        table.post();
    };
    writeField(sourceRow - 1, spec.finalField, finalReading);
    writeField(targetRow - 1, spec.initialField, 1.0);
    writeField(targetRow - 1, spec.finalField, 3.0);
    // A marker that shows whether the target row was computed. Starting on the target, leaving it
    // for the source row gives 3 - 1 = 2. Starting in January, February is not left and keeps 33.
    writeField(targetRow - 1, spec.consumptionField, 33.0);
    if (other.initialField != spec.initialField)
        writeField(targetRow - 1, other.initialField, 2.0);
    table.setRecNo(fromRow);

    f.meter->insertInitialReading(meter);

    // The cursor ends on the row that was filled, which in January is not the row it started on.
    QCOMPARE(table.recNo(), targetRow);
    QCOMPARE(table.valueAt(targetRow - 1, spec.initialField).isNull(), finalReading.isNull());
    QCOMPARE(table.valueAt(targetRow - 1, spec.initialField).toDouble(), finalReading.toDouble());
    // Computed as the cursor left it with its old initial reading, not again with the new one.
    QCOMPARE(table.valueAt(targetRow - 1, spec.consumptionField).toDouble(),
             fromRow == targetRow ? 2.0 : 33.0);
    // Filling one night meter must not touch the initial reading of the other.
    if (other.initialField != spec.initialField)
        QCOMPARE(table.valueAt(targetRow - 1, other.initialField).toDouble(), 2.0);
}

// 1234.5 and 0.25, everything else nothing: 1234.75. A row whose cost was left stale counts
// with its computed cost; the cursor goes back to its row.
void TestMeterTable::yearTotalSumsTheComputedCosts() {
    MeterFixture f(QStringLiteral("hot"));
    writeRow(f.table(), 0, {{"Pocatek", 0.0}, {"Konec", 1234.5}, {"Kc/m3", koruny(1)}});
    // The 50 is a stale cost: 3.25 - 3 = 0.25 at a price of 1 has to replace it before the sum is
    // taken.
    writeRow(f.table(), 6,
             {{"Pocatek", 3.0}, {"Konec", 3.25}, {"Kc/m3", koruny(1)}, {"Castka", koruny(50)}});
    f.table().setRecNo(9);

    const MoneySum total = f.meter->yearTotal();

    QCOMPARE(formatTotal(total), QString("1") + QChar(0xa0) + QString("234,75 Kč"));
    QCOMPARE(f.table().recNo(), 9);
    QCOMPARE(cell(f.table(), 6, "Castka"), koruny(0.25));
    // Rows without readings are computed as well, so their consumption becomes zero and is no
    // longer empty.
    for (int row = 0; row < 12; ++row)
        QVERIFY2(!cell(f.table(), row, "Spotreba").isNull(), qPrintable(QString::number(row)));
}

void TestMeterTable::yearTotalStopsAtARowWithoutPrice() {
    MeterFixture f(QStringLiteral("electricity"));
    writeRow(f.table(), 5, {{"Kc/KWh", QVariant()}});
    f.table().setRecNo(2);

    QVERIFY_THROWS_EXCEPTION(Error, f.meter->yearTotal());

    // After an error the cursor is not put back to row 2 but stays on the row without a price,
    // where the user can fill it in. Costs written before the stop are kept.
    QCOMPARE(f.table().recNo(), 6);
    QVERIFY(!cell(f.table(), 4, "Castka").isNull());  // computed before the stop
    QVERIFY(cell(f.table(), 8, "Spotreba").isNull()); // not reached
}

void TestMeterTable::yearTotalWritesInOneTransaction() {
    MeterFixture f(QStringLiteral("gas"));
    for (int row = 0; row < 12; ++row)
        writeRow(f.table(), row, {{"Pocatek", 10.0 * row}, {"Konec", 10.0 * row + 5}});
    QList<bool> postsInBulk;
    // Connected after the rows are filled, so the posts of the setup are not counted.
    connect(&f.table(), &Table::afterPost, this, [&] { postsInBulk << f.table().inBulk(); });

    f.meter->yearTotal();

    // One post per row: a row is computed and saved once, and going back to the starting row adds
    // no further post.
    QCOMPARE(postsInBulk.size(), 12);
    QVERIFY(!postsInBulk.contains(false));
    // Bulk mode must be over when yearTotal returns, or later posts would still belong to it.
    QVERIFY(!f.table().inBulk());
}

void TestMeterTable::nightRateCountsWholeReadings_data() {
    QTest::addColumn<QVariant>("initial");
    QTest::addColumn<QVariant>("final");
    QTest::addColumn<double>("consumption");
    QTest::newRow("100 to 250") << QVariant(100.0) << QVariant(250.0) << 150.0;
    QTest::newRow("100 to 90") << QVariant(100.0) << QVariant(90.0) << 0.0;
    QTest::newRow("both empty") << QVariant() << QVariant() << 0.0;
}

void TestMeterTable::nightRateCountsWholeReadings() {
    QFETCH(QVariant, initial);
    QFETCH(QVariant, final);
    QFETCH(double, consumption);
    MeterFixture f(QStringLiteral("night"));
    // Only meter 2 gets readings. Meter 1 must still receive its zeros, and Prikon, which the
    // computation does not own, must keep its value.
    writeRow(f.table(), 0,
             {{"Pocatek02", initial}, {"Konec02", final}, {"Spotreba02", 5.0}, {"Prikon", 2.2}});

    f.meter->next();

    QCOMPARE(cell(f.table(), 0, "Spotreba02").toDouble(), consumption);
    QCOMPARE(cell(f.table(), 0, "Spotreba01").toDouble(), 0.0);
    QCOMPARE(cell(f.table(), 0, "Pocatek01").toDouble(), 0.0);
    QCOMPARE(cell(f.table(), 0, "Prikon").toDouble(), 2.2);
}

void TestMeterTable::nightRateRefusesFractions_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<double>("reading");
    QTest::newRow("fraction on meter 1") << "Konec01" << 100.5;
    QTest::newRow("fraction on meter 2") << "Pocatek02" << 0.25;
    // 3e9 has no fraction but lies above 2147483647, so it is refused with the same message.
    QTest::newRow("past 32 bits") << "Konec01" << 3e9;
}

void TestMeterTable::nightRateRefusesFractions() {
    QFETCH(QString, field);
    QFETCH(double, reading);
    MeterFixture f(QStringLiteral("night"));
    // The old consumptions 7 and 8 serve as markers: a changed value would show that a refused row
    // was computed anyway.
    writeRow(f.table(), 0, {{"Spotreba01", 7.0}, {"Spotreba02", 8.0}});
    f.table().edit();
    f.table().setValue(field, reading);
    f.table().post();

    try {
        f.meter->moveTo(3);
        QFAIL("a reading that is no whole number was accepted");
    } catch (const Error& error) {
        // The message quotes the refused reading itself, so the same check covers both meters.
        QCOMPARE(error.message(), invalidWholeNumberMessage(reading));
    }
    QCOMPARE(f.table().recNo(), 1);
    // The refused reading stays in the row as typed, so it can be corrected and is not lost.
    QCOMPARE(cell(f.table(), 0, qPrintable(field)).toDouble(), reading);
    // Meter 1 comes first and may already be computed when meter 2 is refused, so its old value is
    // required only if meter 1 itself fails. Meter 2 keeps its 8 in both cases.
    if (field.endsWith(QLatin1String("01")))
        QCOMPARE(cell(f.table(), 0, "Spotreba01").toDouble(), 7.0);
    QCOMPARE(cell(f.table(), 0, "Spotreba02").toDouble(), 8.0);
}

void TestMeterTable::unifyingRatesCopiesJanuary() {
    MeterFixture f(QStringLiteral("night"));
    writeRow(f.table(), 0, {{"SazbaDen", koruny(4.2)}, {"SazbaNoc", koruny(1.9)}});
    // Different, empty and later rates must all give way to January's. The copy does not just fill
    // gaps.
    writeRow(f.table(), 4, {{"SazbaDen", koruny(5)}, {"SazbaNoc", QVariant()}});
    writeRow(f.table(), 11, {{"SazbaNoc", koruny(9)}});

    f.meter->unifyRates();

    for (int row = 0; row < 12; ++row) {
        QCOMPARE(cell(f.table(), row, "SazbaDen"), koruny(4.2));
        QCOMPARE(cell(f.table(), row, "SazbaNoc"), koruny(1.9));
        QCOMPARE(cell(f.table(), row, "Spotreba01").toDouble(), 0.0); // each row computed
    }
}

void TestMeterTable::closingSavesAsTypedWithoutComputing() {
    MeterFixture f(QStringLiteral("hot"));
    f.table().setRecNo(4);
    // The edit is left open without a post, as when the window is closed in the middle of typing.
    f.table().edit();
    f.table().setValue(QStringLiteral("Konec"), 88.0);

    f.meter->saveOnClose();
    // The meter is destroyed before the file is opened again, so the second table shows what was
    // really saved.
    f.meter.reset();

    Table reopened;
    reopened.open(dataFolder(), hotWaterTable().fileName);
    QCOMPARE(reopened.valueAt(3, QStringLiteral("Konec")).toDouble(), 88.0);
    // Closing saves the reading but does not count as leaving the row, so the consumption stays
    // empty.
    QVERIFY(reopened.valueAt(3, QStringLiteral("Spotreba")).isNull());
}

void TestMeterTable::readOnlyComputesAndWritesNothing() {
    // Has to exist before the folder functions are used and stay alive to the end of the test,
    // because the files are created inside it.
    TempProgramFolder folder;
    QVERIFY(QDir().mkpath(previousYearFolder()));
    const QString file = hotWaterTable().fileName;
    QVERIFY(
        QFile::copy(QDir(dataFolder()).filePath(file), QDir(previousYearFolder()).filePath(file)));
    MeterTable meter(hotWaterTable());
    // Set before open, so that no part of opening or moving works on a writable meter.
    meter.setReadOnly(true);
    meter.open(previousYearTableName(file));
    // The flag limits the MeterTable and not the Table below it, so the rows can still be prepared
    // directly. The empty price would stop a writable meter on leaving this row.
    writeRow(meter.table(), 0,
             {{"Pocatek", 1.0}, {"Konec", 3.0}, {"Kc/m3", QVariant()}, {"Castka", koruny(40)}});
    writeRow(meter.table(), 1, {{"Castka", koruny(2)}});

    meter.moveTo(5);
    meter.insertInitialReading(0);
    meter.unifyRates();

    // The stored costs are added as they are: 40 + 2 = 42. Computing first would have failed on
    // the empty price or replaced the 40.
    QCOMPARE(meter.yearTotal(), MoneySum(Money::fromKoruny(42)));
    QVERIFY(cell(meter.table(), 0, "Spotreba").isNull());
    QVERIFY(cell(meter.table(), 5, "Pocatek").isNull());
    // Neither filling the reading, unifying the rates nor summing moved the cursor from where
    // moveTo(5) put it.
    QCOMPARE(meter.table().recNo(), 6);
}

// No widgets are involved, so a core application is enough to run the tests.
QTEST_GUILESS_MAIN(TestMeterTable)
#include "tst_meter_table.moc"

/*
 * Checks the number rules of the meter tables without opening a table: the difference of two
 * readings, the cost from rounded consumption and price, the parsing of typed readings, the whole
 * number range and the text shown in a column. Qt Test runs a slot once for each row that its
 * _data partner adds, and QFETCH reads that row by column name. Money is passed as whole
 * ten-thousandths of a koruna, so 25.557 is 255570. The Czech default locale, set before the first
 * slot, holds for the whole run.
 */
#include "consumption/module/meter_cells.h"
#include "consumption/module/meter_numbers.h"
#include "consumption/module/meter_spec.h"
#include "platform/error.h"
#include "tests/consumption/meter_fixture.h"

#include <QTest>

using namespace zlatkor;
using namespace zlatkor::consumption;

namespace {

const QLocale Czech(QLocale::Czech, QLocale::CzechRepublic);

// A field that no column has gives a default ColumnSpec instead of an error.
ColumnSpec columnOf(const MeterTableSpec& spec, const QString& field) {
    for (const ColumnSpec& c : spec.columns)
        if (c.field == field)
            return c;
    return {};
}

} // namespace

class TestMeterNumbers : public QObject {
    Q_OBJECT
private slots:
    // The expected texts use the decimal comma and Czech grouping, so the default locale must be
    // in place before the first slot runs.
    void initTestCase() { QLocale::setDefault(Czech); }

    void consumptionIsExactToTheReadings_data();
    void consumptionIsExactToTheReadings();
    void costRoundsConsumptionAndPriceFirst_data();
    void costRoundsConsumptionAndPriceFirst();
    void hugeValuesAreRefused();
    void readingsAsTyped_data();
    void readingsAsTyped();
    void wholeReadings_data();
    void wholeReadings();
    void columnsShowTheirForms_data();
    void columnsShowTheirForms();
};

void TestMeterNumbers::consumptionIsExactToTheReadings_data() {
    QTest::addColumn<double>("initial");
    QTest::addColumn<double>("final");
    QTest::addColumn<double>("expected");
    QTest::newRow("half a cubic metre") << 100.0 << 112.5 << 12.5;
    QTest::newRow("binary noise dropped") << 1000.0 << 1234.56 << 234.56;
    QTest::newRow("three decimals") << 500.0 << 512.345 << 12.345;
    // The difference keeps its fourth decimal here. Rounding to the decimals of the kind happens
    // later, in costOf.
    QTest::newRow("half a thousandth") << 100.0 << 100.0005 << 0.0005;
    // A final reading below the initial one gives zero, not -10, so consumption and cost do not
    // turn negative.
    QTest::newRow("final below initial") << 100.0 << 90.0 << 0.0;
    QTest::newRow("equal") << 42.0 << 42.0 << 0.0;
    QTest::newRow("both zero") << 0.0 << 0.0 << 0.0;
}

void TestMeterNumbers::consumptionIsExactToTheReadings() {
    QFETCH(double, initial);
    QFETCH(double, final);
    QFETCH(double, expected);
    // QCOMPARE allows doubles a small relative difference, but with zero expected only an exact
    // zero passes.
    QCOMPARE(consumptionOf(initial, final), expected);
}

void TestMeterNumbers::costRoundsConsumptionAndPriceFirst_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<double>("consumption");
    QTest::addColumn<qint64>("priceUnits");
    QTest::addColumn<qint64>("costUnits");
    // Water: 3 decimals × price to 2.
    QTest::newRow("water 12.5 at 25.557") << "hot" << 12.5 << qint64(255570) << qint64(3195000);
    // 0.0005 is rounded to 0.001 before it is multiplied: 0.001 × 1.00 = 0.001 Kč, which is 10
    // units. Without that step the cost would be 5 units.
    QTest::newRow("water rounds consumption up") << "hot" << 0.0005 << qint64(10000) << qint64(10);
    QTest::newRow("water rounds price half up") << "hot" << 1.0 << qint64(12350) << qint64(12400);
    // Electricity: 1 decimal × 2.
    QTest::newRow("electricity 234.56 at 4.50")
        << "electricity" << 234.56 << qint64(45000) << qint64(10557000);
    // 0.04 becomes 0.0 at one decimal, so the price no longer matters.
    QTest::newRow("electricity 0.04 is nothing")
        << "electricity" << 0.04 << qint64(45000) << qint64(0);
    // Gas: 3 decimals × 10.5 × price to 2.
    QTest::newRow("gas 100 at 1.20") << "gas" << 100.0 << qint64(12000) << qint64(12600000);
    // 12.345 × 10.5 × 1.20 = 155.547 Kč. The cost itself keeps four decimals and is not cut to
    // two.
    QTest::newRow("gas 12.345 at 1.20") << "gas" << 12.345 << qint64(12000) << qint64(1555470);
    QTest::newRow("gas fifth decimal rounds")
        << "gas" << 0.001 << qint64(100) << qint64(1); // 0.000105 Kč
    QTest::newRow("negative price") << "hot" << 2.0 << qint64(-15000) << qint64(-30000);
}

void TestMeterNumbers::costRoundsConsumptionAndPriceFirst() {
    QFETCH(QString, kind);
    QFETCH(double, consumption);
    QFETCH(qint64, priceUnits);
    QFETCH(qint64, costUnits);
    const MeterTableSpec spec = test::meterSpec(kind);
    // The cost part of the spec is dereferenced unchecked, so a kind listed in the data must have
    // one.
    QCOMPARE(costOf(consumption, Money::fromUnits(priceUnits), *spec.cost).units(), costUnits);
}

void TestMeterNumbers::hugeValuesAreRefused() {
    // At three decimals 1e17 becomes 1e20, beyond the 9.2e18 that a signed 64-bit integer holds.
    QVERIFY_THROWS_EXCEPTION(Error, decimalUnits(1e17, 3));
    // Here the consumption alone would fit, as 9e17 thousandths. The product with the factor and
    // the price does not, so the multiplication needs its own check.
    QVERIFY_THROWS_EXCEPTION(Error, costOf(9e14, Money::fromKoruny(900000000), *gasTable().cost));
}

void TestMeterNumbers::readingsAsTyped_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("decimal comma") << "112,5" << true << QVariant(112.5);
    QTest::newRow("decimal point") << "112.5" << true << QVariant(112.5);
    QTest::newRow("blanks between digits") << " 1 234,5 " << true << QVariant(1234.5);
    // The no-break space is also what groups thousands in the currency form, so it is dropped like
    // a plain blank.
    QTest::newRow("no-break space") << QString::fromUtf8("1\u00a0234") << true << QVariant(1234.0);
    QTest::newRow("negative") << "-5" << true << QVariant(-5.0);
    // Blank text is valid and gives a null value, which stays distinct from a typed zero.
    QTest::newRow("empty is no reading") << "  " << true << QVariant();
    QTest::newRow("letters") << "12a" << false << QVariant();
    QTest::newRow("words") << "sto" << false << QVariant();
    // Comma and point both count as the decimal separator, so the point is not taken as a
    // thousands mark.
    QTest::newRow("two separators") << "1.234,5" << false << QVariant();
    QTest::newRow("sign alone") << "-" << false << QVariant();
}

void TestMeterNumbers::readingsAsTyped() {
    QFETCH(QString, typed);
    QFETCH(bool, valid);
    QFETCH(QVariant, value);
    const ParseResult<QVariant> parsed = parseCell(FieldType::Number, typed);
    QCOMPARE(parsed.isValid(), valid);
    // A refused text has no value to read, so this branch ends after checking that the message
    // quotes the text without its outer blanks.
    if (!valid) {
        QVERIFY(parsed.error().contains(QStringLiteral("není platné číslo")));
        QVERIFY(parsed.error().contains(typed.trimmed()));
        return;
    }
    QCOMPARE(parsed.value().isNull(), value.isNull());
    if (!value.isNull())
        QCOMPARE(parsed.value().toDouble(), value.toDouble());
}

void TestMeterNumbers::wholeReadings_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("whole");
    QTest::newRow("whole") << 250.0 << true;
    QTest::newRow("fraction") << 100.5 << false;
    // The range is that of a signed 32-bit integer, and its upper end still belongs to it.
    QTest::newRow("largest") << 2147483647.0 << true;
    QTest::newRow("past the range") << 2147483648.0 << false;
    QTest::newRow("below the range") << -2147483649.0 << false;
}

void TestMeterNumbers::wholeReadings() {
    QFETCH(double, value);
    QFETCH(bool, whole);
    QCOMPARE(wholeReading(value).has_value(), whole);
}

void TestMeterNumbers::columnsShowTheirForms_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("shown");
    const auto units = [](qint64 u) { return QVariant::fromValue(u); };
    const QString nbsp = QString(QChar(0xa0));
    // The general form has no unit, no thousands grouping and no padding zeros.
    QTest::newRow("reading in general form") << "hot"
                                             << "Konec" << QVariant(1112.5) << "1112,5";
    QTest::newRow("water consumption") << "hot"
                                       << "Spotreba" << QVariant(12.5) << "12,500 m3";
    QTest::newRow("hot water price") << "hot"
                                     << "Kc/m3" << units(255570) << "25,56 Kč/m3";
    // This form puts a plain space before the unit and does not group thousands. The currency form
    // of cold water uses no-break spaces in both places.
    QTest::newRow("hot water cost") << "hot"
                                    << "Castka" << units(12345000) << "1234,50 Kč";
    QTest::newRow("cold water price in currency form")
        << "cold"
        << "Kc/m3" << units(255570) << "25,56" + nbsp + "Kč";
    QTest::newRow("cold water cost in currency form")
        << "cold"
        << "Castka" << units(12345000) << "1" + nbsp + "234,50" + nbsp + "Kč";
    QTest::newRow("electricity consumption") << "electricity"
                                             << "Spotreba" << QVariant(234.56) << "234,6 KWh";
    QTest::newRow("electricity price") << "electricity"
                                       << "Kc/KWh" << units(45000) << "4,50 Kč/kWh";
    // The field name says m3 but the price is per kWh, which fits costOf multiplying the cubic
    // metres of gas by 10.5 first.
    QTest::newRow("gas price per kWh") << "gas"
                                       << "Kc/m3" << units(12000) << "1,20 Kč/kWh";
    QTest::newRow("gas cost") << "gas"
                              << "Castka" << units(1555470) << "155,55 Kč";
    QTest::newRow("night consumption") << "night"
                                       << "Spotreba01" << QVariant(150.0) << "150 KWh";
    QTest::newRow("night rate") << "night"
                                << "SazbaNoc" << units(12000) << "1,20" + nbsp + "Kč";
    QTest::newRow("empty shows nothing") << "hot"
                                         << "Castka" << QVariant() << "";
}

void TestMeterNumbers::columnsShowTheirForms() {
    QFETCH(QString, kind);
    QFETCH(QString, field);
    QFETCH(QVariant, stored);
    QFETCH(QString, shown);
    const MeterTableSpec spec = test::meterSpec(kind);
    // The column gives the display form and the layout gives the stored type, so the field has to
    // exist in both.
    const FieldDef& def = spec.layout->fields.at(spec.layout->indexOf(field));
    QCOMPARE(displayText(columnOf(spec, field), def.type, stored), shown);
}

// Runs without a GUI application. The moc include after it is needed because the Q_OBJECT class is
// defined in this source file.
QTEST_GUILESS_MAIN(TestMeterNumbers)
#include "tst_meter_numbers.moc"

// Money: exact rounding and conversion from doubles.
#include "platform/error.h"
#include "storage/money.h"
#include "storage/money_sum.h"

#include <QtTest>

using namespace zlatkor;

class TestMoney : public QObject {
    Q_OBJECT
private slots:
    void rounded_data();
    void rounded();
    void fromDouble_data();
    void fromDouble();
    void sums_data();
    void sums();
    void oneAmountNeverWraps_data();
    void oneAmountNeverWraps();
};

void TestMoney::rounded_data() {
    QTest::addColumn<qint64>("units");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<qint64>("expected");
    QTest::newRow("half away from zero") << qint64(26750) << 2 << qint64(26800);
    QTest::newRow("negative half away from zero") << qint64(-26750) << 2 << qint64(-26800);
    QTest::newRow("below half") << qint64(26749) << 2 << qint64(26700);
    QTest::newRow("whole koruny") << qint64(-15000) << 0 << qint64(-20000);
    QTest::newRow("four decimals unchanged") << qint64(-1) << 4 << qint64(-1);
    QTest::newRow("negative decimals mean whole") << qint64(14999) << -1 << qint64(10000);
}

void TestMoney::rounded() {
    QFETCH(qint64, units);
    QFETCH(int, decimals);
    QFETCH(qint64, expected);
    QCOMPARE(Money::fromUnits(units).rounded(decimals).units(), expected);
}

void TestMoney::fromDouble_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<qint64>("units");
    QTest::newRow("decimal fraction") << 0.1 << qint64(1000);
    QTest::newRow("negative") << -1234.5678 << qint64(-12345678);
    QTest::newRow("nearest ten-thousandth") << 2.67499999 << qint64(26750);
}

void TestMoney::fromDouble() {
    QFETCH(double, value);
    QFETCH(qint64, units);
    QCOMPARE(Money::fromDouble(value).units(), units);
}

void TestMoney::sums_data() {
    QTest::addColumn<QList<qint64>>("amounts");
    QTest::addColumn<int>("sign");
    QTest::addColumn<bool>("fitsOneAmount");
    QTest::addColumn<qint64>("asOneAmount");
    constexpr qint64 max = std::numeric_limits<qint64>::max();
    constexpr qint64 min = std::numeric_limits<qint64>::min();
    QTest::newRow("past the top") << QList<qint64>{max, 1} << 1 << false << qint64(0);
    QTest::newRow("past the bottom") << QList<qint64>{min, -1} << -1 << false << qint64(0);
    QTest::newRow("out and back in range")
        << QList<qint64>{max, max, min, min, 3} << 1 << true << qint64(1);
    QTest::newRow("zero") << QList<qint64>{} << 0 << true << qint64(0);
}

void TestMoney::sums() {
    QFETCH(QList<qint64>, amounts);
    QFETCH(int, sign);
    QFETCH(bool, fitsOneAmount);
    QFETCH(qint64, asOneAmount);
    MoneySum sum;
    for (qint64 amount : amounts)
        sum += Money::fromUnits(amount);
    QCOMPARE(sum.sign(), sign);
    QCOMPARE(sum.toMoney().has_value(), fitsOneAmount);
    if (fitsOneAmount)
        QCOMPARE(sum.toMoney()->units(), asOneAmount);
}

void TestMoney::oneAmountNeverWraps_data() {
    QTest::addColumn<qint64>("left");
    QTest::addColumn<qint64>("right");
    QTest::addColumn<char>("operation");
    constexpr qint64 max = std::numeric_limits<qint64>::max();
    constexpr qint64 min = std::numeric_limits<qint64>::min();
    QTest::newRow("sum past the top") << max << qint64(1) << '+';
    QTest::newRow("difference past the bottom") << min << qint64(1) << '-';
    QTest::newRow("negated bottom") << min << qint64(0) << 'n';
}

void TestMoney::oneAmountNeverWraps() {
    QFETCH(qint64, left);
    QFETCH(qint64, right);
    QFETCH(char, operation);
    const Money a = Money::fromUnits(left);
    const Money b = Money::fromUnits(right);
    Money result;
    if (operation == '+')
        QVERIFY_THROWS_EXCEPTION(Error, result = a + b);
    else if (operation == '-')
        QVERIFY_THROWS_EXCEPTION(Error, result = a - b);
    else
        QVERIFY_THROWS_EXCEPTION(Error, result = -a);
    QVERIFY(result.isZero());
}

QTEST_GUILESS_MAIN(TestMoney)
#include "tst_money.moc"

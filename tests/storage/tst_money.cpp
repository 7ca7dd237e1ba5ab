// Money: exact rounding and conversion from doubles.
#include "storage/money.h"

#include <QtTest>

using namespace zlatkor;

class TestMoney : public QObject {
    Q_OBJECT
private slots:
    void rounded_data();
    void rounded();
    void fromDouble_data();
    void fromDouble();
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

QTEST_GUILESS_MAIN(TestMoney)
#include "tst_money.moc"

#include "widgets/gradient_style.h"

#include <QTest>

using namespace zlatkor;

class TestGradientStyle : public QObject {
    Q_OBJECT
private slots:
    void fromCode_data();
    void fromCode();
    void namesRoundTrip();
    void comboOrder();
    void unknownNameRejected_data();
    void unknownNameRejected();
};

void TestGradientStyle::fromCode_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("expected");
    // Valid codes give their style; others leave the previous style (Spectral here).
    QTest::newRow("0 horizontal") << 0 << true << int(GradientStyle::Horizontal);
    QTest::newRow("1 vertical") << 1 << true << int(GradientStyle::Vertical);
    QTest::newRow("5 left bottom") << 5 << true << int(GradientStyle::LeftBottom);
    QTest::newRow("9 single flash") << 9 << true << int(GradientStyle::Singleflash);
    QTest::newRow("12 vertical double bar") << 12 << true << int(GradientStyle::VerticalDoppelBar);
    QTest::newRow("-1") << -1 << false << int(GradientStyle::Spectral);
    QTest::newRow("13") << 13 << false << int(GradientStyle::Spectral);
    QTest::newRow("missing marker") << -11073 << false << int(GradientStyle::Spectral);
}

void TestGradientStyle::fromCode() {
    QFETCH(int, code);
    QFETCH(bool, valid);
    QFETCH(int, expected);
    GradientStyle style = GradientStyle::Spectral;
    QCOMPARE(gradientStyleFromCode(code, &style), valid);
    QCOMPARE(int(style), expected);
    if (valid)
        QCOMPARE(gradientStyleCode(style), code);
}

void TestGradientStyle::namesRoundTrip() {
    QSet<QString> seen;
    for (int code = 0; code < GradientStyleCount; ++code) {
        GradientStyle style;
        QVERIFY(gradientStyleFromCode(code, &style));
        const QString name = gradientStyleName(style);
        QVERIFY2(!seen.contains(name), qPrintable(name));
        seen.insert(name);
        GradientStyle back = GradientStyle::Horizontal;
        QVERIFY(gradientStyleFromName(name, &back));
        QCOMPARE(back, style);
    }
    QCOMPARE(gradientStyleName(GradientStyle::Horizontal), QString::fromUtf8("Horizontalní"));
    QCOMPARE(gradientStyleName(GradientStyle::SquareMiddle), QString::fromUtf8("Trojůhelníkový"));
}

void TestGradientStyle::comboOrder() {
    const QStringList expected =
        QString::fromUtf8(
            "Kruh;Zrdcadlový;Horizontalní;Horizontální Zrdcadlový;LevoHorní;Přepážka H;Přepážka V;"
            "Jemný Kruh;Rohový;Spektrum;Trojůhelníkový;Vertikální;Vertikální Zrdcadlový")
            .split(QLatin1Char(';'));
    QCOMPARE(gradientStyleComboNames(), expected);
}

void TestGradientStyle::unknownNameRejected_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("empty") << QString();
    QTest::newRow("other case") << QString::fromUtf8("kruh");
    QTest::newRow("trailing blank") << QString::fromUtf8("Kruh ");
    QTest::newRow("without accent") << QString::fromUtf8("Horizontalni");
}

void TestGradientStyle::unknownNameRejected() {
    QFETCH(QString, name);
    GradientStyle style = GradientStyle::Circle;
    QVERIFY(!gradientStyleFromName(name, &style));
    QCOMPARE(style, GradientStyle::Circle);
}

QTEST_GUILESS_MAIN(TestGradientStyle)
#include "tst_gradient_style.moc"

#include "widgets/setting_color.h"

#include <QApplication>
#include <QPalette>
#include <QTest>

using namespace zlatkor;

class TestSettingColor : public QObject {
    Q_OBJECT
private slots:
    void plainColours_data();
    void plainColours();
    void systemColours_data();
    void systemColours();
    void defaultFallbackIsWindowColour();
};

void TestSettingColor::plainColours_data() {
    QTest::addColumn<int>("value");
    QTest::addColumn<QColor>("color");
    QTest::newRow("red in the low byte") << 0x0000FF << QColor(255, 0, 0);
    QTest::newRow("green") << 0x00FF00 << QColor(0, 255, 0);
    QTest::newRow("blue in the high byte") << 0xFF0000 << QColor(0, 0, 255);
    QTest::newRow("mixed") << 0x123456 << QColor(0x56, 0x34, 0x12);
    QTest::newRow("black") << 0 << QColor(0, 0, 0);
    QTest::newRow("white") << 0xFFFFFF << QColor(255, 255, 255);
    QTest::newRow("delivered gold") << 55295 << QColor(255, 215, 0);
}

void TestSettingColor::plainColours() {
    QFETCH(int, value);
    QFETCH(QColor, color);
    QCOMPARE(colorFromSetting(value), color);
    QCOMPARE(settingFromColor(color), value);
}

void TestSettingColor::systemColours_data() {
    const QPalette pal = QGuiApplication::palette();
    const QColor fallback(1, 2, 3);
    QTest::addColumn<int>("value");
    QTest::addColumn<QColor>("color");
    QTest::newRow("button face, old form") << int(0x8000000Fu) << pal.color(QPalette::Button);
    QTest::newRow("window, new form") << int(0xFF000005u) << pal.color(QPalette::Base);
    QTest::newRow("highlight") << int(0x8000000Du) << pal.color(QPalette::Highlight);
    QTest::newRow("unknown system index") << int(0x80000063u) << fallback;
    QTest::newRow("missing marker") << -11073 << fallback;
    QTest::newRow("minus one") << -1 << fallback;
    QTest::newRow("no colour (above 24 bits)") << 0x1FFFFFFF << fallback;
}

void TestSettingColor::systemColours() {
    QFETCH(int, value);
    QFETCH(QColor, color);
    QCOMPARE(colorFromSetting(value, QColor(1, 2, 3)), color);
}

void TestSettingColor::defaultFallbackIsWindowColour() {
    QCOMPARE(colorFromSetting(-11073), QGuiApplication::palette().color(QPalette::Window));
}

QTEST_MAIN(TestSettingColor)
#include "tst_setting_color.moc"

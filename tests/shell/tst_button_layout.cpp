// Button layout: the centred grid and the anchoring to the bottom edge.
#include "shell/button_layout.h"

#include <QTest>

using namespace zlatkor;

class TestButtonLayout : public QObject {
    Q_OBJECT
private slots:
    void centred_data();
    void centred();
    void bottomAnchors();
};

void TestButtonLayout::centred_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("button");
    QTest::addColumn<QPoint>("pos");
    QTest::newRow("800 button 1") << 800 << 1 << QPoint(142, 40);
    QTest::newRow("800 button 2") << 800 << 2 << QPoint(558, 40);
    QTest::newRow("800 button 4") << 800 << 4 << QPoint(286, 96);
    QTest::newRow("800 button 7") << 800 << 7 << QPoint(558, 96);
    QTest::newRow("800 button 8") << 800 << 8 << QPoint(142, 96);
    QTest::newRow("800 button 10") << 800 << 10 << QPoint(422, 152);
    QTest::newRow("800 button 11") << 800 << 11 << QPoint(286, 208);
    QTest::newRow("800 button 12") << 800 << 12 << QPoint(422, 208);
    QTest::newRow("25 truncates toward zero") << 25 << 1 << QPoint(-245, 40);
    QTest::newRow("24 is -1") << 24 << 1 << QPoint(-246, 40);
    QTest::newRow("801 odd") << 801 << 5 << QPoint(422, 40);
}

void TestButtonLayout::centred() {
    QFETCH(int, width);
    QFETCH(int, button);
    QFETCH(QPoint, pos);
    QCOMPARE(centredButtonPosition(button, width), pos);
}

void TestButtonLayout::bottomAnchors() {
    const BottomAnchors at = zlatkor::bottomAnchors(600);
    QCOMPARE(at.panelTop, 284);
    QCOMPARE(at.menuButtonTop, 551);
    QCOMPARE(at.stripTop, 578);
}

QTEST_APPLESS_MAIN(TestButtonLayout)
#include "tst_button_layout.moc"

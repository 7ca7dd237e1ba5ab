// TForm45: the transition picture closes itself on the third tick of its 700 ms timer, with or
// without a picture.
#include "widgets/transition_picture.h"

#include <QScreen>
#include <QTest>

using namespace zlatkor;

class TestTransitionPicture : public QObject {
    Q_OBJECT
private slots:
    void closesOnTheThirdTick_data();
    void closesOnTheThirdTick();
    void showsThePictureStretched();
    void runsOnItsOwnTimer();
};

void TestTransitionPicture::closesOnTheThirdTick_data() {
    QTest::addColumn<bool>("withPicture");
    QTest::newRow("picture") << true;
    QTest::newRow("missing picture") << false;
}

void TestTransitionPicture::closesOnTheThirdTick() {
    QFETCH(bool, withPicture);
    QImage picture(200, 100, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    TForm45 window(withPicture ? picture : QImage());
    QCOMPARE(window.ticks(), 0); // counted from creation
    window.open();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.timer().interval(), 700);
    QVERIFY(window.timer().isActive());
    window.tick();
    window.tick();
    QVERIFY(window.isVisible()); // two ticks are not enough
    window.tick();
    QVERIFY(!window.isVisible());
    QVERIFY(!window.timer().isActive());
    QCOMPARE(window.ticks(), 3);
}

void TestTransitionPicture::showsThePictureStretched() {
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(QColor(200, 30, 30));
    TForm45 window(picture);
    QVERIFY(window.windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRect screen = window.screen()->geometry();
    QVERIFY(qAbs(window.geometry().center().x() - screen.center().x()) <= 1);
    const QImage shot = window.grab().toImage();
    QCOMPARE(shot.pixelColor(shot.width() / 2, shot.height() / 2), QColor(200, 30, 30));
    QVERIFY(shot.pixelColor(0, 0) != QColor(200, 30, 30)); // the bevel frames it

    TForm45 empty{QImage()};
    empty.show();
    QVERIFY(QTest::qWaitForWindowExposed(&empty));
    const QImage white = empty.grab().toImage();
    QCOMPARE(white.pixelColor(white.width() / 2, white.height() / 2), QColor(Qt::white));
}

void TestTransitionPicture::runsOnItsOwnTimer() {
    TForm45 window{QImage()};
    window.open();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE_WITH_TIMEOUT(window.ticks(), 1, 2000);
    QVERIFY(window.isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(!window.isVisible(), 4000);
    QCOMPARE(window.ticks(), 3);
}

QTEST_MAIN(TestTransitionPicture)

#include "tst_transition_picture.moc"

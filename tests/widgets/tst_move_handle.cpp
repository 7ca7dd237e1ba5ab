#include "widgets/move_handle.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace zlatkor;

class TestMoveHandle : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void dragMovesByMouseDelta_data();
    void dragMovesByMouseDelta();
    void disabledHandleIgnoresAttach();
    void disablingDetachesAndRestoresClicks();
    void attachingAnotherDetachesTheFirst();
    void dashedFrameMarksTheWidget();

private:
    QWidget* m_window = nullptr;
    QPushButton* m_first = nullptr;
    QPushButton* m_second = nullptr;
};

void TestMoveHandle::init() {
    m_window = new QWidget;
    m_window->resize(400, 300);
    m_window->setAutoFillBackground(true);
    m_window->setPalette(QPalette(Qt::gray));
    m_first = new QPushButton(QStringLiteral("Spořič    "), m_window);
    m_first->setGeometry(40, 40, 130, 50);
    m_second = new QPushButton(QStringLiteral("Konec    "), m_window);
    m_second->setGeometry(200, 40, 130, 50);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void TestMoveHandle::cleanup() {
    delete m_window;
}

void TestMoveHandle::dragMovesByMouseDelta_data() {
    QTest::addColumn<QPoint>("delta");
    QTest::newRow("right and down") << QPoint(37, 21);
    QTest::newRow("left and up") << QPoint(-25, -30);
    QTest::newRow("out of the window") << QPoint(-100, 0);
}

void TestMoveHandle::dragMovesByMouseDelta() {
    QFETCH(QPoint, delta);
    MoveHandle handle;
    handle.setEnabled(true);
    handle.attach(m_first);
    QCOMPARE(handle.attached(), m_first);
    QSignalSpy moved(&handle, &MoveHandle::moved);
    QSignalSpy clicked(m_first, &QPushButton::clicked);

    const QPoint grip(10, 10);
    QTest::mousePress(m_first, Qt::LeftButton, {}, grip);
    QTest::mouseMove(m_first, grip + delta);
    QCOMPARE(m_first->pos(), QPoint(40, 40) + delta);
    // The release point is where the mouse now is, relative to the moved widget.
    QTest::mouseRelease(m_first, Qt::LeftButton, {}, grip);

    QCOMPARE(m_first->pos(), QPoint(40, 40) + delta);
    QCOMPARE(moved.count(), 1);
    QCOMPARE(moved.first().at(0).value<QWidget*>(), m_first);
    QCOMPARE(moved.first().at(1).toPoint(), QPoint(40, 40) + delta);
    QCOMPARE(clicked.count(), 0);
}

void TestMoveHandle::disabledHandleIgnoresAttach() {
    MoveHandle handle;
    handle.attach(m_first);
    QCOMPARE(handle.attached(), nullptr);
    QTest::mousePress(m_first, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseMove(m_first, QPoint(50, 50));
    QTest::mouseRelease(m_first, Qt::LeftButton, {}, QPoint(50, 50));
    QCOMPARE(m_first->pos(), QPoint(40, 40));
}

void TestMoveHandle::disablingDetachesAndRestoresClicks() {
    MoveHandle handle;
    handle.setEnabled(true);
    handle.attach(m_first);
    handle.setEnabled(false);
    QCOMPARE(handle.attached(), nullptr);
    QSignalSpy clicked(m_first, &QPushButton::clicked);
    QTest::mouseClick(m_first, Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(m_first->pos(), QPoint(40, 40));
}

void TestMoveHandle::attachingAnotherDetachesTheFirst() {
    MoveHandle handle;
    handle.setEnabled(true);
    handle.attach(m_first);
    handle.attach(m_second);
    QCOMPARE(handle.attached(), m_second);
    QSignalSpy clicked(m_first, &QPushButton::clicked);
    QTest::mouseClick(m_first, Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(clicked.count(), 1);
}

void TestMoveHandle::dashedFrameMarksTheWidget() {
    const auto darkAndLightAbove = [this](const QWidget* button) {
        const QImage img = m_window->grab().toImage();
        QSet<int> shades;
        const int y = button->y() - 3; // the frame's line, above the widget
        for (int x = button->x(); x < button->x() + button->width(); ++x)
            shades.insert(qGray(img.pixel(x, y)));
        return shades.contains(0) && shades.contains(255);
    };
    QVERIFY(!darkAndLightAbove(m_first));
    MoveHandle handle;
    handle.setEnabled(true);
    handle.attach(m_first);
    QVERIFY(darkAndLightAbove(m_first));
    QTest::mousePress(m_first, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseMove(m_first, QPoint(25, 65));
    QTest::mouseRelease(m_first, Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(darkAndLightAbove(m_first)); // the frame followed
    handle.detach();
    QVERIFY(!darkAndLightAbove(m_first));
}

QTEST_MAIN(TestMoveHandle)
#include "tst_move_handle.moc"

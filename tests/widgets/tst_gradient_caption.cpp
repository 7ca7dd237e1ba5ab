#include "widgets/gradient_caption.h"

#include <QDialog>
#include <QLabel>
#include <QMainWindow>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>

using namespace zlatkor;

namespace {

void showActive(QWidget* window) {
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
}

int distance(const QColor& a, const QColor& b) {
    return qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue());
}

// What the screen shows at the strip's left end: the window's backing store, not a fresh
// rendering as grab() would make.
QColor onScreen(const GradientCaption* caption) {
    QWidget* window = caption->window();
    const QPoint at = caption->mapTo(window, QPoint(0, caption->height() - 2));
    return window->screen()
        ->grabWindow(window->winId(), at.x(), at.y(), 1, 1)
        .toImage()
        .pixelColor(0, 0);
}

// Pixels of the strip's dark left part bright enough to be the title's white letters.
int titlePixels(GradientCaption* caption) {
    const QImage img = caption->grab().toImage();
    int bright = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < 80; ++x)
            bright += qGray(img.pixel(x, y)) > 200;
    return bright;
}

} // namespace

class TestGradientCaption : public QObject {
    Q_OBJECT
private slots:
    void followsWindowTitle();
    void sitsAboveTheContents();
    void attachingTwiceKeepsOneCaption();
    void switchingOffGivesTheSpaceBack();
    void paintsFromStartToWindowColour();
    void inactiveWindowIsPaler();
    void screenFollowsTheActiveWindow();
    void titleOnlyWithoutSystemTitleBar_data();
    void titleOnlyWithoutSystemTitleBar();
    void textContrastsWithStartColour();
};

void TestGradientCaption::followsWindowTitle() {
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Adresář"));
    GradientCaption* caption = GradientCaption::attachTo(&dialog);
    QCOMPARE(caption->text(), QStringLiteral("Adresář"));
    dialog.setWindowTitle(QStringLiteral("Zlatkor 5.6"));
    QCOMPARE(caption->text(), QStringLiteral("Zlatkor 5.6"));

    // A caption made before it has a window picks up the window it is put into.
    auto* loose = new GradientCaption;
    QMainWindow main;
    main.setWindowTitle(QStringLiteral("Hlavní"));
    loose->setParent(&main);
    QCOMPARE(loose->text(), QStringLiteral("Hlavní"));
}

void TestGradientCaption::sitsAboveTheContents() {
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(QStringLiteral("Obsah"), &dialog);
    layout->addWidget(label);
    GradientCaption* caption = GradientCaption::attachTo(&dialog);
    dialog.resize(300, 120);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(caption->geometry(), QRect(0, 0, 300, caption->sizeHint().height()));
    QVERIFY(label->geometry().top() >= caption->geometry().bottom());

    dialog.resize(420, 150);
    QTRY_COMPARE(caption->width(), 420);
    QVERIFY(label->geometry().top() >= caption->geometry().bottom());
}

void TestGradientCaption::attachingTwiceKeepsOneCaption() {
    QDialog dialog;
    const int margin = dialog.contentsMargins().top();
    GradientCaption* first = GradientCaption::attachTo(&dialog);
    QCOMPARE(GradientCaption::attachTo(&dialog), first);
    QCOMPARE(dialog.contentsMargins().top(), margin + first->sizeHint().height());
}

void TestGradientCaption::switchingOffGivesTheSpaceBack() {
    QMainWindow window;
    const int margin = window.contentsMargins().top();
    GradientCaption* caption = GradientCaption::attachTo(&window);
    caption->setCaptionOn(false);
    QCOMPARE(window.contentsMargins().top(), margin);
    QVERIFY(caption->isHidden());
    caption->setCaptionOn(true);
    QCOMPARE(window.contentsMargins().top(), margin + caption->sizeHint().height());
    QVERIFY(!caption->isHidden());
}

void TestGradientCaption::paintsFromStartToWindowColour() {
    QDialog dialog;
    dialog.setPalette(QPalette(QColor(230, 230, 230)));
    GradientCaption* caption = GradientCaption::attachTo(&dialog);
    caption->setStartColor(QColor(0, 0, 128));
    dialog.resize(400, 100);
    showActive(&dialog);
    const QImage img = caption->grab().toImage();
    const int y = img.height() - 2; // below the text
    QCOMPARE(img.pixelColor(0, y), QColor(0, 0, 128));
    QCOMPARE(img.pixelColor(img.width() - 1, y), QColor(230, 230, 230));
    QSet<QRgb> steps;
    for (int x = 0; x < img.width(); ++x)
        steps.insert(img.pixel(x, y));
    QCOMPARE(steps.size(), GradientCaption::Steps);
}

void TestGradientCaption::inactiveWindowIsPaler() {
    QDialog dialog;
    dialog.setPalette(QPalette(QColor(230, 230, 230)));
    GradientCaption* caption = GradientCaption::attachTo(&dialog);
    caption->setStartColor(QColor(0, 0, 128));
    dialog.resize(300, 100);
    showActive(&dialog);
    const QColor active = caption->grab().toImage().pixelColor(0, caption->height() - 2);

    QWidget other;
    other.resize(50, 50);
    showActive(&other);
    QTRY_VERIFY(!dialog.isActiveWindow());
    const QColor inactive = caption->grab().toImage().pixelColor(0, caption->height() - 2);
    QVERIFY(distance(inactive, QColor(230, 230, 230)) < distance(active, QColor(230, 230, 230)));
    QVERIFY(inactive.hsvSaturation() < active.hsvSaturation());
}

void TestGradientCaption::screenFollowsTheActiveWindow() {
    const QColor start(0, 0, 128);
    QMainWindow main;
    QDialog dialog;
    GradientCaption* captions[] = {GradientCaption::attachTo(&main),
                                   GradientCaption::attachTo(&dialog)};
    for (QWidget* window : {static_cast<QWidget*>(&main), static_cast<QWidget*>(&dialog)}) {
        window->setPalette(QPalette(QColor(230, 230, 230)));
        window->resize(300, 100);
    }
    for (GradientCaption* caption : captions)
        caption->setStartColor(start);
    showActive(&main);
    QTRY_COMPARE(onScreen(captions[0]), start);

    showActive(&dialog);
    QTRY_COMPARE(onScreen(captions[1]), start);
    QTRY_VERIFY(onScreen(captions[0]) != start);

    showActive(&main);
    QTRY_COMPARE(onScreen(captions[0]), start);
    QTRY_VERIFY(onScreen(captions[1]) != start);
}

void TestGradientCaption::titleOnlyWithoutSystemTitleBar_data() {
    QTest::addColumn<bool>("frameless");
    QTest::newRow("under the window manager's title bar") << false;
    QTest::newRow("frameless window") << true;
}

void TestGradientCaption::titleOnlyWithoutSystemTitleBar() {
    QFETCH(bool, frameless);
    QDialog dialog;
    dialog.setWindowFlag(Qt::FramelessWindowHint, frameless);
    dialog.setWindowTitle(QStringLiteral("WWWW MMMM"));
    GradientCaption* caption = GradientCaption::attachTo(&dialog);
    caption->setStartColor(QColor(0, 0, 128));
    dialog.resize(400, 100);
    showActive(&dialog);
    QCOMPARE(caption->showsTitle(), frameless);
    QCOMPARE(titlePixels(caption) > 0, frameless);
}

void TestGradientCaption::textContrastsWithStartColour() {
    QDialog dialog;
    GradientCaption* caption = GradientCaption::attachTo(&dialog);
    showActive(&dialog);
    caption->setStartColor(QColor(0, 0, 128));
    QCOMPARE(caption->textColor(), QColor(Qt::white));
    caption->setStartColor(QColor(255, 240, 150));
    QCOMPARE(caption->textColor(), QColor(Qt::black));
}

QTEST_MAIN(TestGradientCaption)
#include "tst_gradient_caption.moc"

#include "widgets/background_layer.h"
#include "widgets/background_widget.h"
#include "widgets/window_background.h"

#include <QPainter>
#include <QSignalSpy>
#include <QTest>

using namespace zlatkor;

namespace {

const Gradient Green{GradientStyle::Vertical, QColor(0, 150, 0), QColor(0, 90, 0), 2};
const Gradient Red{GradientStyle::Vertical, QColor(200, 0, 0), QColor(120, 0, 0), 2};

// A 4x4 texture with a distinct top-left pixel, to see tiling.
QImage markedTexture() {
    QImage img(4, 4, QImage::Format_RGB32);
    img.fill(QColor(0, 0, 255));
    img.setPixelColor(0, 0, QColor(255, 255, 0));
    return img;
}

} // namespace

class TestWindowBackground : public QObject {
    Q_OBJECT
private slots:
    void changesAreAnnounced();
    void formCodes_data();
    void formCodes();
    void textureIsTiledNotStretched();
    void textureFormWithoutPictureShowsGradient();
    void everyWindowFollowsAChange();
    void layerShowsCrossPatternInMoveMode();
};

void TestWindowBackground::changesAreAnnounced() {
    WindowBackground background;
    QSignalSpy changed(&background, &WindowBackground::changed);
    background.setGradient(Green);
    background.setGradient(Green); // no change, no repaint
    QCOMPARE(changed.count(), 1);
    background.setTexture(markedTexture());
    QCOMPARE(changed.count(), 2);
    background.setForm(WindowBackground::Form::TextureForm);
    background.setForm(WindowBackground::Form::TextureForm);
    QCOMPARE(changed.count(), 3);
}

void TestWindowBackground::formCodes_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("form");
    QTest::newRow("0 gradient") << 0 << true << 0;
    QTest::newRow("1 texture") << 1 << true << 1;
    QTest::newRow("2 unchanged") << 2 << false << 1;
    QTest::newRow("missing marker unchanged") << -11073 << false << 1;
}

void TestWindowBackground::formCodes() {
    QFETCH(int, code);
    QFETCH(bool, accepted);
    QFETCH(int, form);
    WindowBackground background;
    background.setForm(WindowBackground::Form::TextureForm);
    QCOMPARE(background.setFormCode(code), accepted);
    QCOMPARE(int(background.form()), form);
}

void TestWindowBackground::textureIsTiledNotStretched() {
    WindowBackground background;
    background.setTexture(markedTexture());
    background.setForm(WindowBackground::Form::TextureForm);
    QImage canvas(20, 12, QImage::Format_RGB32);
    {
        QPainter p(&canvas);
        background.paint(p, canvas.rect());
    }
    for (const QPoint& at : {QPoint(0, 0), QPoint(4, 0), QPoint(16, 8)})
        QCOMPARE(canvas.pixelColor(at), QColor(255, 255, 0));
    QCOMPARE(canvas.pixelColor(1, 0), QColor(0, 0, 255));
    QCOMPARE(canvas.pixelColor(19, 11), QColor(0, 0, 255));
}

void TestWindowBackground::textureFormWithoutPictureShowsGradient() {
    WindowBackground background;
    background.setGradient(Green);
    background.setForm(WindowBackground::Form::TextureForm);
    QImage canvas(10, 10, QImage::Format_RGB32);
    {
        QPainter p(&canvas);
        background.paint(p, canvas.rect());
    }
    QCOMPARE(canvas.pixelColor(0, 0), Green.startColor);
}

void TestWindowBackground::everyWindowFollowsAChange() {
    WindowBackground background;
    background.setGradient(Green);
    BackgroundWidget first(&background);
    BackgroundWidget second(&background);
    first.resize(60, 40);
    second.resize(90, 30);
    first.show();
    second.show();
    QVERIFY(QTest::qWaitForWindowExposed(&first));
    QVERIFY(QTest::qWaitForWindowExposed(&second));
    QCOMPARE(first.grab().toImage().pixelColor(5, 5), Green.startColor);

    background.setGradient(Red);
    for (BackgroundWidget* w : {&first, &second}) {
        const QImage img = w->grab().toImage();
        QCOMPARE(img.pixelColor(5, 2), Red.startColor);
        QCOMPARE(img.pixelColor(5, w->height() - 2), Red.endColor);
    }
}

void TestWindowBackground::layerShowsCrossPatternInMoveMode() {
    BackgroundLayer layer;
    layer.setPalette(QPalette(QColor(10, 20, 30)));
    layer.setGradient(Green);
    layer.resize(64, 64);
    const auto colours = [&layer] {
        const QImage img = layer.grab().toImage();
        QSet<QRgb> set;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                set.insert(img.pixel(x, y));
        return set;
    };
    QCOMPARE(colours(), (QSet<QRgb>{Green.startColor.rgb(), Green.endColor.rgb()}));
    layer.setFill(BackgroundLayer::Fill::CrossFill);
    QCOMPARE(colours(),
             (QSet<QRgb>{BackgroundLayer::crossColor().rgb(), QColor(10, 20, 30).rgb()}));
    layer.setFill(BackgroundLayer::Fill::GradientFill);
    QVERIFY(colours().contains(Green.startColor.rgb()));
}

QTEST_MAIN(TestWindowBackground)
#include "tst_window_background.moc"

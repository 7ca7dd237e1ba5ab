#include "widgets/gradient.h"
#include "widgets/gradient_cache.h"

#include <QCryptographicHash>
#include <QGuiApplication>
#include <QPainter>
#include <QSet>
#include <QTest>

using namespace zlatkor;

Q_DECLARE_METATYPE(zlatkor::GradientStyle)

namespace {

const QColor Start(20, 40, 120);
const QColor End(250, 210, 100);

QImage render(GradientStyle style, int count, QSize size = QSize(64, 64)) {
    return gradientImage(size, {style, Start, End, count});
}

QSet<QRgb> coloursOf(const QImage& img) {
    QSet<QRgb> colours;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            colours.insert(img.pixel(x, y) | 0xFF000000u);
    return colours;
}

} // namespace

class TestGradient : public QObject {
    Q_OBJECT
private slots:
    void stylesDrawDifferently();
    void banding_data();
    void banding();
    void fewerThanTwoColoursIsPlain_data();
    void fewerThanTwoColoursIsPlain();
    void hugeCountIsClamped();
    void whereTheEndsLie_data();
    void whereTheEndsLie();
    void symmetricStylesAtOddSizes_data();
    void symmetricStylesAtOddSizes();
    void paintsIntoRect();
    void cacheRendersOnlyOnChange();
};

void TestGradient::stylesDrawDifferently() {
    QHash<QByteArray, int> seen;
    for (int code = 0; code < GradientStyleCount; ++code) {
        const QImage img = render(static_cast<GradientStyle>(code), 16);
        const QByteArray hash = QCryptographicHash::hash(
            QByteArray(reinterpret_cast<const char*>(img.constBits()), int(img.sizeInBytes())),
            QCryptographicHash::Sha1);
        QVERIFY2(
            !seen.contains(hash),
            qPrintable(QStringLiteral("style %1 draws like style %2").arg(code).arg(seen[hash])));
        seen.insert(hash, code);
    }
}

void TestGradient::banding_data() {
    QTest::addColumn<GradientStyle>("style");
    QTest::addColumn<int>("count");
    for (int code = 0; code < GradientStyleCount; ++code) {
        const auto style = static_cast<GradientStyle>(code);
        for (int count : {2, 5, 60})
            QTest::addRow("%d with %d colours", code, count) << style << count;
    }
}

void TestGradient::banding() {
    QFETCH(GradientStyle, style);
    QFETCH(int, count);
    const QSet<QRgb> colours = coloursOf(render(style, count, QSize(120, 80)));
    QVERIFY2(colours.size() <= count, qPrintable(QString::number(colours.size())));
    QVERIFY(colours.size() >= 2);
    if (count == 2 && style != GradientStyle::Spectral)
        QCOMPARE(colours, (QSet<QRgb>{Start.rgb(), End.rgb()}));
    // With few bands both ends are wide enough to be hit by some pixel.
    if (style != GradientStyle::Spectral && count <= 5) {
        QVERIFY(colours.contains(Start.rgb()));
        QVERIFY(colours.contains(End.rgb()));
    }
}

void TestGradient::fewerThanTwoColoursIsPlain_data() {
    QTest::addColumn<int>("count");
    QTest::newRow("one") << 1;
    QTest::newRow("zero") << 0;
    QTest::newRow("missing marker") << -11073;
}

void TestGradient::fewerThanTwoColoursIsPlain() {
    QFETCH(int, count);
    for (int code = 0; code < GradientStyleCount; ++code)
        QCOMPARE(coloursOf(render(static_cast<GradientStyle>(code), count)),
                 QSet<QRgb>{Start.rgb()});
}

void TestGradient::hugeCountIsClamped() {
    // Black to white: every one of the 256 bands has a colour of its own.
    const QImage img =
        gradientImage(QSize(1000, 2), {GradientStyle::Horizontal, Qt::black, Qt::white, 1000000});
    QCOMPARE(coloursOf(img).size(), MaxGradientColors);
    QCOMPARE(effectiveColorCount(1000000), MaxGradientColors);
}

// Which colour each style puts where: catches swapped axes and reversed directions.
void TestGradient::whereTheEndsLie_data() {
    QTest::addColumn<GradientStyle>("style");
    QTest::addColumn<QPoint>("startAt");
    QTest::addColumn<QPoint>("endAt");
    using S = GradientStyle;
    QTest::newRow("horizontal") << S::Horizontal << QPoint(0, 30) << QPoint(99, 30);
    QTest::newRow("vertical") << S::Vertical << QPoint(50, 0) << QPoint(50, 59);
    QTest::newRow("circle") << S::Circle << QPoint(50, 30) << QPoint(99, 59);
    QTest::newRow("double flash") << S::DoppelFlash << QPoint(0, 0) << QPoint(99, 0);
    QTest::newRow("horizontal double bar")
        << S::HorizontalDoppelBar << QPoint(50, 30) << QPoint(50, 15);
    QTest::newRow("left bottom") << S::LeftBottom << QPoint(0, 59) << QPoint(99, 0);
    QTest::newRow("middle horizontal bar") << S::MiddleHBar << QPoint(50, 0) << QPoint(50, 30);
    QTest::newRow("middle vertical bar") << S::MiddleVBar << QPoint(0, 30) << QPoint(50, 30);
    QTest::newRow("round middle") << S::RoundMiddle << QPoint(0, 0) << QPoint(50, 30);
    QTest::newRow("single flash") << S::Singleflash << QPoint(0, 0) << QPoint(99, 59);
    QTest::newRow("square middle") << S::SquareMiddle << QPoint(50, 30) << QPoint(50, 0);
    QTest::newRow("vertical double bar")
        << S::VerticalDoppelBar << QPoint(50, 30) << QPoint(25, 30);
}

void TestGradient::whereTheEndsLie() {
    QFETCH(GradientStyle, style);
    QFETCH(QPoint, startAt);
    QFETCH(QPoint, endAt);
    const QImage img = render(style, 8, QSize(100, 60));
    QCOMPARE(QColor(img.pixel(startAt)), Start);
    QCOMPARE(QColor(img.pixel(endAt)), End);
}

void TestGradient::symmetricStylesAtOddSizes_data() {
    QTest::addColumn<GradientStyle>("style");
    QTest::addColumn<QSize>("size");
    for (GradientStyle style :
         {GradientStyle::Circle, GradientStyle::RoundMiddle, GradientStyle::SquareMiddle}) {
        for (QSize size : {QSize(7, 5), QSize(8, 5), QSize(1, 1), QSize(33, 2)})
            QTest::addRow("%d at %dx%d", int(style), size.width(), size.height()) << style << size;
    }
}

// These are drawn a quarter at a time and mirrored; every pixel must be filled.
void TestGradient::symmetricStylesAtOddSizes() {
    QFETCH(GradientStyle, style);
    QFETCH(QSize, size);
    const QImage img = render(style, 8, size);
    QCOMPARE(img.mirrored(true, false), img);
    QCOMPARE(img.mirrored(false, true), img);
    const QSet<QRgb> allowed = coloursOf(render(style, 8, QSize(200, 200)));
    for (QRgb c : coloursOf(img))
        QVERIFY(allowed.contains(c));
}

void TestGradient::paintsIntoRect() {
    QImage canvas(40, 40, QImage::Format_RGB32);
    canvas.fill(Qt::black);
    {
        QPainter p(&canvas);
        paintGradient(p, QRect(10, 10, 20, 20), {GradientStyle::Vertical, Start, End, 4});
    }
    QCOMPARE(QColor(canvas.pixel(9, 9)), QColor(Qt::black));
    QCOMPARE(QColor(canvas.pixel(10, 10)), Start);
    QCOMPARE(QColor(canvas.pixel(29, 29)), End);
    QCOMPARE(QColor(canvas.pixel(30, 30)), QColor(Qt::black));
}

void TestGradient::cacheRendersOnlyOnChange() {
    GradientCache cache;
    Gradient g{GradientStyle::Circle, Start, End, 10};
    const qint64 first = cache.pixmap(QSize(30, 20), g).cacheKey();
    QCOMPARE(cache.pixmap(QSize(30, 20), g).cacheKey(), first);
    g.endColor = Qt::red;
    const QPixmap& recoloured = cache.pixmap(QSize(30, 20), g);
    QVERIFY(recoloured.cacheKey() != first);
    QCOMPARE(recoloured.toImage().pixelColor(0, 0), QColor(Qt::red));
    QCOMPARE(cache.pixmap(QSize(31, 20), g).size(), QSize(31, 20));
}

QTEST_MAIN(TestGradient)
#include "tst_gradient.moc"

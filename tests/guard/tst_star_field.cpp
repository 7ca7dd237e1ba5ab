// The star field of the program's own screen saver: its stars, the starting warp, the flight
// towards the viewer and the projection into a view.
#include "guard/module/star_field.h"

#include <QTest>

using namespace zlatkor::guard;

// Tests the field as plain arithmetic, without a window or a timer. Time passes only when a test
// calls advance(), so each test decides how far the warp and the flight have got before it reads
// the stars, the warp factor or the streaks that project() makes for a view of a given size.
class TestStarField : public QObject {
    Q_OBJECT
private slots:
    void startsWithTheScreenSaversStars();
    void warpEasesToCruisingSpeed_data();
    void warpEasesToCruisingSpeed();
    void starsComeNearerAndAreBornAgainFarAway();
    void projectionStaysInTheView_data();
    void projectionStaysInTheView();
};

void TestStarField::startsWithTheScreenSaversStars() {
    const StarField field(StarFieldOptions(), 1);
    QCOMPARE(field.stars().size(), 300);
    QCOMPARE(field.options().zoom, 100.0);
    QCOMPARE(field.options().speed, 15.0);
    QVERIFY(field.options().warp);
    QCOMPARE(field.options().warpInterval, 1.0);
    for (const StarField::Star& star : field.stars()) {
        QVERIFY(star.x >= -1 && star.x <= 1);
        QVERIFY(star.y >= -1 && star.y <= 1);
        // Depth runs from just above 0 up to 1 inclusive; unlike x and y it may not be 0.
        QVERIFY(star.z > 0 && star.z <= 1);
    }
}

void TestStarField::warpEasesToCruisingSpeed_data() {
    QTest::addColumn<bool>("warp");
    QTest::addColumn<double>("after");
    QTest::addColumn<bool>("fast"); // faster than cruising
    QTest::newRow("warp at the start") << true << 0.0 << true;
    QTest::newRow("warp half way") << true << 0.5 << true;
    // The default interval is 1.0, so the warp must already be over at exactly that moment, not
    // just after it.
    QTest::newRow("warp over") << true << 1.0 << false;
    QTest::newRow("long after") << true << 30.0 << false;
    QTest::newRow("no warp") << false << 0.0 << false;
}

void TestStarField::warpEasesToCruisingSpeed() {
    QFETCH(bool, warp);
    QFETCH(double, after);
    QFETCH(bool, fast);
    StarFieldOptions options;
    options.warp = warp;
    StarField field(options, 7);
    const double start = field.warpFactor();
    // An "after" of 0.5 takes ten steps. The min() keeps the last step from overshooting, and the
    // 1e-9 margin prevents an extra tiny step when the rounded sum stops just short of the target.
    for (double t = 0; t < after - 1e-9; t += 0.05)
        field.advance(std::min(0.05, after - t));
    QCOMPARE(field.warpFactor() > 1, fast);
    // Equality is allowed because with "after" at 0 no step is taken.
    QVERIFY(field.warpFactor() <= start);
}

void TestStarField::starsComeNearerAndAreBornAgainFarAway() {
    StarFieldOptions options;
    options.warp = false;
    StarField field(options, 11);
    // A copy, not a reference, which would follow the field as it advances.
    const QVector<StarField::Star> before = field.stars();
    field.advance(0.01);
    int nearer = 0;
    for (int i = 0; i < before.size(); ++i)
        nearer += field.stars().at(i).z < before.at(i).z ? 1 : 0;
    // With 300 stars the limit is 270, so at least 271 must have come nearer.
    QVERIFY(nearer > before.size() * 9 / 10); // the rest were born again

    // After longer than a whole flight every star has been born again at least once, and
    // the field keeps its size.
    for (int i = 0; i < 400; ++i)
        field.advance(1.0 / 60);
    // The 400 steps add up to about 6.7 units of time.
    QCOMPARE(field.stars().size(), 300);
    int changed = 0;
    for (int i = 0; i < before.size(); ++i)
        changed += field.stars().at(i).x != before.at(i).x ? 1 : 0;
    QCOMPARE(changed, before.size());
}

void TestStarField::projectionStaysInTheView_data() {
    QTest::addColumn<QSizeF>("size");
    QTest::newRow("wide screen") << QSizeF(1280, 800);
    QTest::newRow("tall window") << QSizeF(300, 900);
    QTest::newRow("tiny") << QSizeF(10, 10);
}

void TestStarField::projectionStaysInTheView() {
    QFETCH(QSizeF, size);
    StarField field(StarFieldOptions(), 3);
    field.advance(0.2);
    const QVector<StarField::Streak> streaks = field.project(size);
    // Without this an empty result would pass, as the loop below would check nothing.
    QVERIFY(!streaks.isEmpty());
    const QRectF view(QPointF(0, 0), size);
    for (const StarField::Streak& s : streaks) {
        // Only the second end of a streak is held to the view, edges included; nothing is asked of
        // the first.
        QVERIFY(view.contains(s.line.p2()));
        QVERIFY(s.brightness > 0 && s.brightness <= 1);
    }
}

QTEST_APPLESS_MAIN(TestStarField)

#include "tst_star_field.moc"

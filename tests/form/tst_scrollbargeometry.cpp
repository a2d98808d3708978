/*
 * Checks the scrollbargeometry functions that split a bar into arrows, troughs and thumb, find the
 * part under a point, and turn a dragged pointer back into a value. Each data slot builds Bar
 * values through bar() and the named page bars, with hand-worked pixel counts as the expected
 * results. The helpers along, lengthOf, acrossWhole and point hide the axis, so one set of checks
 * covers horizontal and upright bars. parts() also serves as the reference in the hit-test and
 * round-trip slots, so a change to its rounding shows up in several slots at once.
 */
#include "scrollbargeometry.h"

#include <QtTest>

#include <cmath>
#include <limits>

using scrollbargeometry::Axis;
using scrollbargeometry::Bar;
using scrollbargeometry::Rect;
using Part = ScrollBar::Part;

// Registering Bar and Part as metatypes lets QTest::addColumn and QFETCH carry them as test data.
Q_DECLARE_METATYPE(Bar)
Q_DECLARE_METATYPE(Part)

// A scroll bar's parts, hit test and thumb drag as pure arithmetic: at the ends, in the middle,
// for bars too short for their arrows, thick touch-sized bars and both axes.
class TestScrollBarGeometry : public QObject {
    Q_OBJECT

private slots:
    void parts_data();
    void parts();
    void hitTest_data();
    void hitTest();
    void hitTestAgreesWithParts_data();
    void hitTestAgreesWithParts();
    void drag_data();
    void drag();
    void roundTrip_data();
    void roundTrip();
};

namespace {
// Used as a pointer coordinate: partAt must then report None, and valueAt must return the bar's
// current value.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

Bar bar(int length, int thickness, int arrow, int minThumb, int value, int min, int max, int large,
        Axis axis = Axis::Horizontal) {
    return {.length = length,
            .thickness = thickness,
            .arrowSize = arrow,
            .minThumb = minThumb,
            .value = value,
            .min = min,
            .max = max,
            .largeChange = large,
            .axis = axis};
}

// The page's bars at 16 and 17 pixels' thickness: e, time and speed.
Bar eBar(int value) {
    // 565 minus two 16-pixel arrows leaves a 533-pixel trough; the proportional thumb
    // 533·100/10099 ≈ 5 is raised to the 26 minimum, so the thumb travels 507 pixels.
    return bar(565, 16, 16, 26, value, 0, 9999, 100);
}
Bar timeBar(int value) {
    return bar(565, 16, 16, 26, value, 0, 10000, 100);
}
Bar speedBar(int value) {
    // 175 minus two 17-pixel arrows leaves 141; the thumb is the 26 minimum, giving 115 pixels of
    // travel for the 249 steps from 1 to 250.
    return bar(175, 17, 17, 26, value, 1, 250, 1);
}
// A finger-sized bar standing upright in a phone's layout.
Bar touchBar(int value) {
    // 300 minus two 44-pixel arrows leaves a 212 trough; 212·10/110 ≈ 19 is raised to 44, leaving
    // 168 pixels for 100 values.
    return bar(300, 44, 44, 44, value, 0, 100, 10, Axis::Vertical);
}
// A thumb half the trough: the large change as big as the range.
Bar pageBar(int value) {
    // Trough 160, thumb 160·100/(100+100) = 80, travel 80.
    return bar(200, 10, 20, 8, value, 0, 100, 100);
}

int along(const Bar& b, const Rect& r) {
    return b.axis == Axis::Horizontal ? r.x : r.y;
}
int lengthOf(const Bar& b, const Rect& r) {
    return b.axis == Axis::Horizontal ? r.width : r.height;
}
bool acrossWhole(const Bar& b, const Rect& r) {
    // A negative thickness counts as zero, so such a bar's parts are expected to be zero across.
    const int thickness = std::max(0, b.thickness);
    return b.axis == Axis::Horizontal ? r.y == 0 && r.height == thickness
                                      : r.x == 0 && r.width == thickness;
}
// A point at `s` along the bar and `t` across it.
QPointF point(const Bar& b, double s, double t) {
    // Upright bars swap the coordinates, so s becomes y.
    return b.axis == Axis::Horizontal ? QPointF(s, t) : QPointF(t, s);
}
} // namespace

void TestScrollBarGeometry::parts_data() {
    QTest::addColumn<Bar>("bar");
    QTest::addColumn<int>("arrow");
    QTest::addColumn<int>("trough");
    QTest::addColumn<int>("thumbStart");
    QTest::addColumn<int>("thumbLength");

    // 533 pixels of trough; a thumb of 5 in proportion is widened to 26, leaving 507 to travel.
    QTest::newRow("e bar at its start value") << eBar(6000) << 16 << 533 << 304 << 26;
    QTest::newRow("e bar at min") << eBar(0) << 16 << 533 << 0 << 26;
    QTest::newRow("e bar at max") << eBar(9999) << 16 << 533 << 507 << 26;
    // Values outside min..max are clamped, so the thumb stops at 0 or at the full 507 pixels of
    // travel.
    QTest::newRow("below min saturates") << eBar(-500) << 16 << 533 << 0 << 26;
    QTest::newRow("above max saturates") << eBar(20000) << 16 << 533 << 507 << 26;
    // (100−1)/249·115 ≈ 45.7 becomes 46, so the thumb position is rounded to the nearest pixel.
    QTest::newRow("speed bar, min thumb") << speedBar(100) << 17 << 141 << 46 << 26;
    QTest::newRow("thumb in proportion, middle") << pageBar(50) << 20 << 160 << 40 << 80;
    // With no large change the proportional thumb is zero, and the minimum of 8 applies.
    QTest::newRow("large change of zero")
        << bar(200, 10, 20, 8, 0, 0, 100, 0) << 20 << 160 << 0 << 8;
    QTest::newRow("thick upright bar, middle") << touchBar(50) << 44 << 212 << 84 << 44;
    QTest::newRow("thick upright bar at max") << touchBar(100) << 44 << 212 << 168 << 44;
    // An empty or inverted range leaves nothing to scroll, so the thumb takes the whole 80-pixel
    // trough.
    QTest::newRow("max equals min: thumb fills the trough")
        << bar(100, 10, 10, 5, 3, 3, 3, 1) << 10 << 80 << 0 << 80;
    QTest::newRow("max below min: thumb fills the trough")
        << bar(100, 10, 10, 5, 3, 5, 2, 1) << 10 << 80 << 0 << 80;
    // The trough of 60−32 = 28 is shorter than the 44 minimum, so the thumb is cut to the trough.
    QTest::newRow("trough shorter than the min thumb")
        << bar(60, 16, 16, 44, 5, 0, 10, 1) << 16 << 28 << 0 << 28;
    // A bar shorter than its two arrows is shared between them: 10 gives 5 and 5 with no trough,
    // and 7 gives 3 and 3 with a one-pixel trough filled by the thumb.
    QTest::newRow("too short for its arrows")
        << bar(10, 16, 16, 26, 5, 0, 10, 1) << 5 << 0 << 0 << 0;
    QTest::newRow("odd tiny length") << bar(7, 16, 16, 26, 5, 0, 10, 1) << 3 << 1 << 0 << 1;
    QTest::newRow("one pixel") << bar(1, 16, 16, 26, 5, 0, 10, 1) << 0 << 1 << 0 << 1;
    QTest::newRow("no length") << bar(0, 16, 16, 26, 5, 0, 10, 1) << 0 << 0 << 0 << 0;
    QTest::newRow("negative length") << bar(-5, 16, 16, 26, 5, 0, 10, 1) << 0 << 0 << 0 << 0;
    // Thickness does not affect lengths along the bar: 80·1/11 ≈ 7 beats the minimum of 5.
    QTest::newRow("negative thickness") << bar(100, -3, 10, 5, 0, 0, 10, 1) << 10 << 80 << 0 << 7;
    // INT_MAX − INT_MIN does not fit an int; value 0 lies 2147483648/4294967295 of the way along
    // 75 pixels, about 37.5, rounded to 38.
    QTest::newRow("whole int range")
        << bar(100, 10, 10, 5, 0, INT_MIN, INT_MAX, 1) << 10 << 80 << 38 << 5;
}

void TestScrollBarGeometry::parts() {
    QFETCH(Bar, bar);
    QFETCH(int, arrow);
    QFETCH(int, trough);
    QFETCH(int, thumbStart);
    QFETCH(int, thumbLength);

    const scrollbargeometry::Parts p = scrollbargeometry::parts(bar);
    QCOMPARE(p.thumbStart, thumbStart);
    QCOMPARE(p.thumbLength, thumbLength);
    QCOMPARE(lengthOf(bar, p.arrowBefore), arrow);
    QCOMPARE(lengthOf(bar, p.arrowAfter), arrow);
    QCOMPARE(lengthOf(bar, p.trough), trough);
    // The thumb rectangle begins after the first arrow, e.g. 16 + 304 = 320 for the e bar.
    QCOMPARE(along(bar, p.thumb), arrow + thumbStart);

    // The five parts tile the bar end to end, each across its whole thickness.
    int at = 0;
    for (const Rect& r : {p.arrowBefore, p.troughBefore, p.thumb, p.troughAfter, p.arrowAfter}) {
        QCOMPARE(along(bar, r), at);
        QVERIFY(lengthOf(bar, r) >= 0);
        QVERIFY(acrossWhole(bar, r));
        at += lengthOf(bar, r);
    }
    // The tiling ends at the bar's length, or at 0 when the length is negative.
    QCOMPARE(at, std::max(0, bar.length));
    // trough spans the whole space between the arrows, so it starts where troughBefore starts.
    QCOMPARE(along(bar, p.trough), along(bar, p.troughBefore));
    QVERIFY(acrossWhole(bar, p.trough));
}

void TestScrollBarGeometry::hitTest_data() {
    QTest::addColumn<Bar>("bar");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<Part>("part");

    // The thumb covers 320 to 345.
    const Bar e = eBar(6000);
    QTest::newRow("left arrow's first pixel") << e << 0.0 << 8.0 << Part::LeftArrow;
    QTest::newRow("left arrow's last pixel") << e << 15.9 << 8.0 << Part::LeftArrow;
    QTest::newRow("trough's first pixel") << e << 16.0 << 8.0 << Part::LeftTrough;
    QTest::newRow("just before the thumb") << e << 319.9 << 8.0 << Part::LeftTrough;
    QTest::newRow("thumb's first pixel, top edge") << e << 320.0 << 0.0 << Part::Thumb;
    // A fractional coordinate belongs to the pixel it falls in, so 345.9 is still the thumb.
    QTest::newRow("thumb's last pixel, bottom edge") << e << 345.9 << 15.9 << Part::Thumb;
    QTest::newRow("just after the thumb") << e << 346.0 << 8.0 << Part::RightTrough;
    // The right arrow starts at 565 − 16 = 549.
    QTest::newRow("right arrow's first pixel") << e << 549.0 << 8.0 << Part::RightArrow;
    QTest::newRow("right arrow's last pixel") << e << 564.9 << 8.0 << Part::RightArrow;
    // The bar's extent is half-open: x 565 and y 16 both lie outside it.
    QTest::newRow("past the right end") << e << 565.0 << 8.0 << Part::None;
    QTest::newRow("left of the bar") << e << -0.1 << 8.0 << Part::None;
    QTest::newRow("above the bar") << e << 100.0 << -0.1 << Part::None;
    QTest::newRow("below the bar") << e << 100.0 << 16.0 << Part::None;
    QTest::newRow("not a number") << e << kNaN << 8.0 << Part::None;
    // At min the thumb follows the arrow directly, so the trough before it is empty; at max the
    // thumb ends at 523 + 25 = 548.
    QTest::newRow("at min, no trough before the thumb") << eBar(0) << 16.0 << 8.0 << Part::Thumb;
    QTest::newRow("at max, no trough after the thumb") << eBar(9999) << 548.9 << 8.0 << Part::Thumb;
    // Upright: the thumb covers 128 to 171 from the top.
    const Bar t = touchBar(50);
    // The thumb starts at 44 + 84 = 128.
    QTest::newRow("upright: top arrow") << t << 22.0 << 0.0 << Part::LeftArrow;
    QTest::newRow("upright: above the thumb") << t << 22.0 << 127.5 << Part::LeftTrough;
    QTest::newRow("upright: thumb's top left") << t << 0.0 << 128.0 << Part::Thumb;
    QTest::newRow("upright: thumb's bottom right") << t << 43.9 << 171.9 << Part::Thumb;
    QTest::newRow("upright: below the thumb") << t << 22.0 << 172.0 << Part::RightTrough;
    QTest::newRow("upright: bottom arrow") << t << 22.0 << 256.0 << Part::RightArrow;
    QTest::newRow("upright: beside the bar") << t << 44.0 << 100.0 << Part::None;
    QTest::newRow("upright: below the bar") << t << 22.0 << 300.0 << Part::None;
    const Bar tiny = bar(10, 16, 16, 26, 5, 0, 10, 1);
    // A 10-pixel bar has two 5-pixel arrows and no trough, so 5.0 falls in the right arrow.
    QTest::newRow("too short: left half") << tiny << 4.9 << 5.0 << Part::LeftArrow;
    QTest::newRow("too short: right half") << tiny << 5.0 << 5.0 << Part::RightArrow;
    QTest::newRow("no thickness") << bar(100, 0, 10, 5, 0, 0, 10, 1) << 50.0 << 0.0 << Part::None;
}

void TestScrollBarGeometry::hitTest() {
    QFETCH(Bar, bar);
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(Part, part);
    QCOMPARE(scrollbargeometry::partAt(bar, x, y), part);
}

void TestScrollBarGeometry::hitTestAgreesWithParts_data() {
    QTest::addColumn<Bar>("bar");
    QTest::newRow("e bar") << eBar(6000);
    QTest::newRow("time bar at max") << timeBar(10000);
    QTest::newRow("speed bar") << speedBar(100);
    QTest::newRow("upright touch bar") << touchBar(37);
    QTest::newRow("page-sized thumb") << pageBar(99);
    QTest::newRow("odd tiny length") << bar(7, 16, 16, 26, 5, 0, 10, 1);
}

// Every pixel of the bar, at its centre and its edges, lies in the part whose rectangle holds it.
void TestScrollBarGeometry::hitTestAgreesWithParts() {
    QFETCH(Bar, bar);
    const scrollbargeometry::Parts p = scrollbargeometry::parts(bar);
    const std::pair<Rect, Part> rects[] = {{p.arrowBefore, Part::LeftArrow},
                                           {p.troughBefore, Part::LeftTrough},
                                           {p.thumb, Part::Thumb},
                                           {p.troughAfter, Part::RightTrough},
                                           {p.arrowAfter, Part::RightArrow}};
    // Each pixel is sampled at its centre along the bar and at three positions across it, the last
    // just inside the far edge.
    for (int s = 0; s < bar.length; ++s) {
        for (const double t : {0.0, bar.thickness / 2.0, bar.thickness - 0.01}) {
            const QPointF at = point(bar, s + 0.5, t);
            Part expected = Part::None;
            // The rectangles tile the bar, so at most one holds the point; None afterwards means a
            // gap in the tiling.
            for (const auto& [r, part] : rects) {
                if (QRectF(r.x, r.y, r.width, r.height).contains(at))
                    expected = part;
            }
            QVERIFY2(expected != Part::None, qPrintable(QString("pixel %1").arg(s)));
            QCOMPARE(scrollbargeometry::partAt(bar, at.x(), at.y()), expected);
        }
    }
}

// The pick point gives a grab offset from the thumb's start; the new start is toAlong − grab −
// arrow, scaled over the travel into the range and rounded. For example, 330 − 320 = 10, so the
// start stays at 304 of 507, and 304·9999/507 ≈ 5995.4 gives 5995, not 6000.
void TestScrollBarGeometry::drag_data() {
    QTest::addColumn<Bar>("bar");
    QTest::addColumn<double>("pickAlong"); // where the thumb is picked up
    QTest::addColumn<double>("toAlong");   // where the pointer is now
    QTest::addColumn<int>("value");

    // The e bar's thumb starts at 320 and travels 507 pixels over 9999 values.
    QTest::newRow("grab offset subtracted") << eBar(6000) << 330.0 << 330.0 << 5995;
    QTest::newRow("held still at min") << eBar(0) << 20.0 << 20.0 << 0;
    QTest::newRow("held still at max") << eBar(9999) << 540.0 << 540.0 << 9999;
    // One pixel is 9999/507 ≈ 19.7 values, rounded to 20.
    QTest::newRow("one pixel on from min") << eBar(0) << 20.0 << 21.0 << 20;
    QTest::newRow("far left saturates at min") << eBar(6000) << 330.0 << -1000.0 << 0;
    QTest::newRow("far right saturates at max") << eBar(6000) << 330.0 << 10000.0 << 9999;
    // Picking at the thumb's start leaves no grab offset, and 523 − 16 = 507 is the full travel.
    QTest::newRow("to the trough's end") << eBar(0) << 16.0 << 523.0 << 9999;
    // 115 pixels over 249 values from 1: 1 pixel is 2.17 values, 4 pixels 8.66.
    QTest::newRow("rounds down") << speedBar(1) << 17.0 << 18.0 << 3;
    QTest::newRow("rounds up") << speedBar(1) << 17.0 << 21.0 << 10;
    // Trough 160, thumb 80, travel 80 over a range of 100: 40 pixels is 50 values, and −50 + 50 =
    // 0.
    QTest::newRow("negative min") << bar(200, 10, 20, 8, -50, -50, 50, 100) << 20.0 << 60.0 << 0;
    // The grab is 50 − 44 = 6, and 134 − 6 − 44 = 84, half of the 168-pixel travel, so the value
    // is half of 100.
    QTest::newRow("upright, halfway down") << touchBar(0) << 50.0 << 134.0 << 50;
    // The travel is 28 − 28 = 0, so there is no pixel scale and the value is kept.
    QTest::newRow("thumb cannot move: keeps the value")
        << bar(60, 16, 16, 44, 5, 0, 10, 1) << 20.0 << 50.0 << 5;
    QTest::newRow("max equals min: keeps the value")
        << bar(100, 10, 10, 5, 3, 3, 3, 1) << 20.0 << 90.0 << 3;
    QTest::newRow("not a number: keeps the value") << eBar(6000) << 330.0 << kNaN << 6000;
    QTest::newRow("no length: keeps the value")
        << bar(0, 16, 16, 26, 5, 0, 10, 1) << 0.0 << 3.0 << 5;
}

void TestScrollBarGeometry::drag() {
    QFETCH(Bar, bar);
    QFETCH(double, pickAlong);
    QFETCH(double, toAlong);
    QFETCH(int, value);
    // The across coordinate 3 lies inside every tested bar's thickness.
    const QPointF pick = point(bar, pickAlong, 3);
    const QPointF to = point(bar, toAlong, 3);
    // The offset taken at the pick point goes unchanged into valueAt.
    const double grab = scrollbargeometry::grabOffset(bar, pick.x(), pick.y());
    QCOMPARE(scrollbargeometry::valueAt(bar, to.x(), to.y(), grab), value);
}

void TestScrollBarGeometry::roundTrip_data() {
    QTest::addColumn<Bar>("bar");
    QTest::newRow("e bar, more values than pixels") << eBar(0);
    QTest::newRow("time bar") << timeBar(0);
    QTest::newRow("speed bar") << speedBar(1);
    QTest::newRow("upright touch bar, more pixels than values") << touchBar(0);
    QTest::newRow("page-sized thumb") << pageBar(0);
    // Trough 100, thumb 20, travel 80, equal to the range of 80, so both round-trip checks run.
    QTest::newRow("as many values as pixels") << bar(120, 20, 10, 20, 0, 0, 80, 1);
    QTest::newRow("negative range") << bar(300, 16, 16, 26, -1000, -1000, -10, 50);
}

// Value to pixel to value where every value has a pixel of its own, pixel to value to pixel where
// every pixel has a value; either way at every pixel, and the thumb never runs backwards.
void TestScrollBarGeometry::roundTrip() {
    QFETCH(Bar, bar);
    const scrollbargeometry::Parts p = scrollbargeometry::parts(bar);
    const int travel = lengthOf(bar, p.trough) - p.thumbLength;
    // Computed in long long so that max − min cannot overflow an int.
    const long long range = static_cast<long long>(bar.max) - bar.min;
    // Each row needs room for the thumb to move; otherwise the pixel loop says nothing.
    QVERIFY(travel > 0);
    const auto thumbAt = [&bar](int value) {
        Bar b = bar;
        b.value = value;
        return scrollbargeometry::parts(b).thumbStart;
    };
    const auto valueAt = [&bar](int pixel) {
        // The pointer at arrowSize + pixel + 3, with a grab offset of 3, puts the thumb's start
        // exactly on pixel.
        const QPointF at = point(bar, bar.arrowSize + pixel + 3.0, 1);
        return scrollbargeometry::valueAt(bar, at.x(), at.y(), 3.0);
    };
    int previous = bar.min;
    for (int pixel = 0; pixel <= travel; ++pixel) {
        const int value = valueAt(pixel);
        QVERIFY(value >= previous && value <= bar.max);
        previous = value;
        // With at least as many values as pixels, every pixel has its own value, so that value's
        // thumb lands back on the same pixel; the e bar has 9999 ≥ 507.
        if (range >= travel)
            QCOMPARE(thumbAt(value), pixel);
    }
    // The two ends of the travel must map to min and max exactly, not merely near them.
    QCOMPARE(valueAt(0), bar.min);
    QCOMPARE(valueAt(travel), bar.max);
    // With no more values than pixels, every value has its own pixel; the touch bar has 100 ≤ 168.
    if (range <= travel) {
        for (int value = bar.min; value <= bar.max; ++value)
            QCOMPARE(valueAt(thumbAt(value)), value);
    }
}

QTEST_APPLESS_MAIN(TestScrollBarGeometry)
#include "tst_scrollbargeometry.moc"

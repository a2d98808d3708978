/*
 * Checks Redraw against a RecordingSurface, which keeps every primitive drawn, by comparing the
 * recorded list with one assembled from the expect helpers in the order the figure is drawn. Most
 * tests run zeichnen at a chosen time on the orbit at eccentricity 0.6 and also take back the
 * readout text; the last two call drawFrame with altered FrameValues to force values that are no
 * numbers and an arc out of range. Other tests place the letters, check the font and fill left on
 * the surface, and make each surface operation fail in turn to see which parts of the figure drop
 * out.
 */
#include "expectedfigure.h"
#include "options.h"
#include "recordingsurface.h"
#include "redraw.h"

#include <QTest>

#include <cmath>
#include <functional>
#include <limits>

using namespace expect;

namespace {
// The time scale's maximum, passed with every time to zeichnen and computeFrame.
constexpr int kTimeMax = 10000;
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// A copy of `list` without the primitives of `kind`.
Primitives without(Primitives list, Primitive::Kind kind) {
    // Takes the list by value, so the caller's figure is left untouched.
    list.removeIf([kind](const Primitive& p) { return p.kind == kind; });
    return list;
}

// The readout joins its three lines with CRLF, so splitting gives one entry per angle.
QStringList readoutLines(const std::string& text) {
    return QString::fromStdString(text).split(QStringLiteral("\r\n"));
}

// The readout label's text for whole degrees, with the separator the redraws below are handed.
QString degrees(int whole) {
    // Whole degrees with the point separator and a degree sign, e.g. 36 gives "36.0°".
    return QString::number(whole) + QStringLiteral(".0\u00B0");
}

std::string drawn(Surface& surface, const OrbitState& o, const DisplayOptions& options,
                  int time = 1000) {
    // Draws one frame with the point separator and returns the readout's joined text; the default
    // time 1000 matches the frame most expected figures are built from.
    return readoutText(Redraw(surface, o, ".").zeichnen(time, kTimeMax, options));
}
} // namespace

using Transform = std::function<Primitives(Primitives)>;
// Lets a function be a QTest column: it maps the full figure to the one expected when an operation
// fails.
Q_DECLARE_METATYPE(Transform)

class TestRedraw : public QObject {
    Q_OBJECT
private slots:
    void figure_data();
    void figure();
    void letterCentres_data();
    void letterCentres();
    void lettersPastHalfTurnStandAboveAxisLeftOfVertex();
    void surfaceStateAfterwards_data();
    void surfaceStateAfterwards();
    void failingSurfaceOperation_data();
    void failingSurfaceOperation();
    void trueAnomalyNotANumber();
    void arcAngleOutOfRange();
};

// Which elements a redraw draws, in which order, for a table of option combinations.
void TestRedraw::figure_data() {
    QTest::addColumn<Options>("options");
    QTest::addColumn<int>("time");
    QTest::addColumn<Primitives>("expected");

    // The expected pieces come from the same orbit and frame the redraw computes, so the rows test
    // which elements appear and in what order.
    const OrbitState o = orbitAt(0.6);
    const FrameValues f = computeFrame(o, 1000, kTimeMax);
    // M's mark in two pieces, radial line then arc and letter, because the time-0 row keeps only
    // the line.
    const Primitives marksM = radialM(o, f) + arcAndLetterM(o, f);

    // Every expected figure starts with cls and ends with refresh, and every row draws the sun.
    QTest::newRow("start: all but the projection")
        << Options::start() << 1000
        << (Primitives{cls()} + auxiliaryCircle(o) + baseline(o) + marksM + markE(o, f, 1.2) +
            markNy(o, f) + orbitEllipse(o) + planet1(f) + planet2(f) + planet(f) + sun(o) +
            Primitives{refresh()});

    // The projection comes right after clearing, beneath everything else.
    QTest::newRow("all on") << Options::start().set({cPrj}, 1) << 1000
                            << (Primitives{cls()} + projection(o, f) + auxiliaryCircle(o) +
                                baseline(o) + marksM + markE(o, f, 1.2) + markNy(o, f) +
                                orbitEllipse(o) + planet1(f) + planet2(f) + planet(f) + sun(o) +
                                Primitives{refresh()});

    // Options::none leaves only the sun between clearing and refresh.
    QTest::newRow("all off: only the sun")
        << Options::none() << 1000 << (Primitives{cls()} + sun(o) + Primitives{refresh()});

    // Unchecking the circle disables its five dependants, which keep their check marks.
    const Options circleOff =
        Options::start().set({cKB}, 0).set({cPrj}, 1).disable({cP1, cP2, cWM, cWE, cPrj});
    // The disabled dependants draw nothing although checked; the ellipse still appears because
    // ny's angle and the planet are on.
    QTest::newRow("circle off, dependants checked but disabled")
        << circleOff << 1000
        << (Primitives{cls()} + markNy(o, f) + orbitEllipse(o) + planet(f) + sun(o) +
            Primitives{refresh()});

    // A checked but disabled projection still brings up the ellipse, while the projection itself
    // is not drawn.
    QTest::newRow("projection checked but disabled still brings up the ellipse")
        << Options::none().set({cPrj}, 1).disable({cPrj}) << 1000
        << (Primitives{cls()} + orbitEllipse(o) + sun(o) + Primitives{refresh()});

    QTest::newRow("angle of ny alone brings up the ellipse")
        << Options::none().set({cWny}, 1) << 1000
        << (Primitives{cls()} + markNy(o, f) + orbitEllipse(o) + sun(o) + Primitives{refresh()});

    QTest::newRow("planet alone brings up the ellipse")
        << Options::none().set({cP}, 1) << 1000
        << (Primitives{cls()} + orbitEllipse(o) + planet(f) + sun(o) + Primitives{refresh()});

    // Without the planet, ny's angle and the projection, no ellipse is drawn although the rest of
    // the start options stay on.
    QTest::newRow("no ellipse without planet, its angle and the projection")
        << Options::start().set({cP, cWny}, 0) << 1000
        << (Primitives{cls()} + auxiliaryCircle(o) + baseline(o) + marksM + markE(o, f, 1.2) +
            planet1(f) + planet2(f) + sun(o) + Primitives{refresh()});

    // With M's mark off, markE is built with 0.85 instead of 1.2, the nearer letter position.
    QTest::newRow("angle M off: letter E nearer the centre")
        << Options::start().set({cWM}, 0) << 1000
        << (Primitives{cls()} + auxiliaryCircle(o) + baseline(o) + markE(o, f, 0.85) +
            markNy(o, f) + orbitEllipse(o) + planet1(f) + planet2(f) + planet(f) + sun(o) +
            Primitives{refresh()});

    // A disabled M box draws no M mark, but its check still counts for the baseline.
    QTest::newRow("angle M checked but disabled: baseline, no M mark")
        << Options::start().disable({cWM}) << 1000
        << (Primitives{cls()} + auxiliaryCircle(o) + baseline(o) + markE(o, f, 0.85) +
            markNy(o, f) + orbitEllipse(o) + planet1(f) + planet2(f) + planet(f) + sun(o) +
            Primitives{refresh()});

    // The baseline needs one of the two boxes checked and one of them enabled, not the same one.
    QTest::newRow("baseline from a disabled checked E and an enabled unchecked M")
        << Options::none().set({cWE}, 1).disable({cWE}) << 1000
        << (Primitives{cls()} + baseline(o) + sun(o) + Primitives{refresh()});

    // Checked but disabled virtual planets are not drawn and bring up nothing else.
    QTest::newRow("virtual planets checked but disabled")
        << Options::none().set({cP1, cP2}, 1).disable({cP1, cP2}) << 1000
        << (Primitives{cls()} + sun(o) + Primitives{refresh()});

    const FrameValues f0 = computeFrame(o, 0, kTimeMax);
    // At time 0 the angles are zero, so of the marks only M's radial line remains, and the
    // projection comes from the time-0 frame.
    QTest::newRow("time 0: no arcs, letters, or radial lines of E and ny")
        << Options::start().set({cPrj}, 1) << 0
        << (Primitives{cls()} + projection(o, f0) + auxiliaryCircle(o) + baseline(o) +
            radialM(o, f0) + orbitEllipse(o) + planet1(f0) + planet2(f0) + planet(f0) + sun(o) +
            Primitives{refresh()});

    const FrameValues f75 = computeFrame(o, 7500, kTimeMax);
    // Time 7500 is three quarters of the period, so M is past a half turn.
    QTest::newRow("M above a half turn")
        << Options::start() << 7500
        << (Primitives{cls()} + auxiliaryCircle(o) + baseline(o) + radialM(o, f75) +
            arcAndLetterM(o, f75) + markE(o, f75, 1.2) + markNy(o, f75) + orbitEllipse(o) +
            planet1(f75) + planet2(f75) + planet(f75) + sun(o) + Primitives{refresh()});
}

void TestRedraw::figure() {
    QFETCH(Options, options);
    QFETCH(int, time);
    QFETCH(Primitives, expected);

    const OrbitState o = orbitAt(0.6);
    RecordingSurface surface;
    // Whatever is drawn, the readout must still have three lines.
    const std::string readout = drawn(surface, o, options, time);

    const QString diff = compare(surface.drawn, expected);
    QVERIFY2(diff.isEmpty(), qPrintable(diff));
    QCOMPARE(readoutLines(readout).size(), 3);
}

// Where the centre of a letter's box lands, for the moments the figure describes.
void TestRedraw::letterCentres_data() {
    QTest::addColumn<double>("e");
    QTest::addColumn<int>("time");
    QTest::addColumn<std::string>("letter");
    QTest::addColumn<double>("dx"); // from the letter's vertex, in cm
    QTest::addColumn<double>("dy");

    // M at a half turn: the half angle is a quarter turn.
    QTest::newRow("M at a half turn, straight above the centre")
        << 0.6 << 5000 << std::string("M") << 0.0 << -0.5;
    // At a full turn the half angle is a half turn, so the letter lies on the axis left of the
    // centre.
    QTest::newRow("M at a full turn, on the axis left of the centre")
        << 0.6 << 10000 << std::string("M") << -0.5 << 0.0;
    // E's letter 1.2 cm straight above its vertex.
    QTest::newRow("E at a half turn, between the arcs")
        << 0.6 << 5000 << std::string("E") << 0.0 << -1.2;
    // ny's vertex is the focus at mx + a·e, not the centre; its letter stands 0.65 cm above it.
    QTest::newRow("ny at a half turn, above the focus")
        << 0.6 << 5000 << std::string("n") << 0.0 << -0.65;
    // With e = 0 the focus coincides with the centre, so the vertex is the centre.
    QTest::newRow("circular orbit: ny at a half turn above the centre")
        << 0.0 << 5000 << std::string("n") << 0.0 << -0.65;
}

void TestRedraw::letterCentres() {
    QFETCH(double, e);
    QFETCH(int, time);
    QFETCH(std::string, letter);
    QFETCH(double, dx);
    QFETCH(double, dy);

    const OrbitState o = orbitAt(e);
    RecordingSurface surface;
    drawn(surface, o, Options::start(), time);

    // The letter "n" is ny's, whose vertex is the focus; M and E use the ellipse centre.
    const double vertexX = letter == "n" ? o.mx + o.a * o.e : o.mx;
    int found = 0;
    for (const Primitive& p : surface.drawn) {
        if (p.kind != Primitive::Print || p.text != letter)
            continue;
        ++found;
        // numbers[0], [1] and [2] are the print's x, y and point size; the position is the box's
        // corner, so adding half the measured width and height gives its centre.
        const double points = p.numbers[2];
        const double cx = p.numbers[0] + RecordingSurface::textWidth(p.font, points, 1) / 2;
        const double cy = p.numbers[1] + RecordingSurface::textHeight(points) / 2;
        // A tolerance of 1e-5 cm allows for rounding along the text measurement.
        QVERIFY2(std::fabs(cx - (vertexX + dx)) < 1e-5, qPrintable(QString::number(cx)));
        QVERIFY2(std::fabs(cy - (o.my + dy)) < 1e-5, qPrintable(QString::number(cy)));
    }
    // Exactly one print of the letter: a duplicate or a missing letter fails.
    QCOMPARE(found, 1);
}

// Past a half turn the arc covers more than half a circle and the letter stands above the
// axis, left of its vertex.
void TestRedraw::lettersPastHalfTurnStandAboveAxisLeftOfVertex() {
    const OrbitState o = orbitAt(0.6);
    RecordingSurface surface;
    drawn(surface, o, Options::start(), 7500);

    int letters = 0;
    for (const Primitive& p : surface.drawn) {
        if (p.kind != Primitive::Print)
            continue;
        ++letters;
        const double points = p.numbers[2];
        const double cx = p.numbers[0] + RecordingSurface::textWidth(p.font, points, 1) / 2;
        const double cy = p.numbers[1] + RecordingSurface::textHeight(points) / 2;
        const double vertexX = p.text == "n" ? o.mx + o.a * o.e : o.mx;
        // Every letter lies left of its vertex and above the axis, where y is smaller.
        QVERIFY2(cx < vertexX, p.text.c_str());
        QVERIFY2(cy < o.my, p.text.c_str());
    }
    // Three letters, for M, E and ny, under the start options.
    QCOMPARE(letters, 3);
}

// The font and fill the surface is left with; the fill is transparent after every redraw.
void TestRedraw::surfaceStateAfterwards_data() {
    QTest::addColumn<Options>("options");
    QTest::addColumn<std::string>("fontName");
    QTest::addColumn<double>("fontSize");

    // After the ny mark the font name is Verdana again while the 12-point size set for the letters
    // stays.
    QTest::newRow("ny mark drawn: back to Verdana, size kept")
        << Options::start() << std::string("Verdana") << 12.0;
    // With only M and E marked, the last letter's Symbol font at 10 points remains on the surface.
    QTest::newRow("only the M and E marks: Symbol")
        << Options::start().set({cWny}, 0) << std::string("Symbol") << 10.0;
    // Without marks no letter sets a font, so the surface keeps its starting 9.75-point Verdana.
    QTest::newRow("no marks: font untouched") << Options::none() << std::string("Verdana") << 9.75;
}

void TestRedraw::surfaceStateAfterwards() {
    QFETCH(Options, options);
    QFETCH(std::string, fontName);
    QFETCH(double, fontSize);

    const OrbitState o = orbitAt(0.6);
    RecordingSurface surface;
    drawn(surface, o, options);

    QCOMPARE(surface.fontName(), fontName);
    QCOMPARE(double(surface.fontPoints()), fontSize);
    QCOMPARE(surface.fillStyle(), 1);
}

// A surface operation that fails takes only its own step with it.
void TestRedraw::failingSurfaceOperation_data() {
    QTest::addColumn<QString>("operation");
    QTest::addColumn<Transform>("adjust"); // from the full figure to the expected one

    // For each of these kinds, a failing operation removes only that kind's primitives; everything
    // else stays in place and in order.
    for (auto [name, kind] : {std::pair{"Cls", Primitive::Cls},
                              {"Line", Primitive::Line},
                              {"Circle", Primitive::Circle},
                              {"Arc", Primitive::Arc},
                              {"Ellipse", Primitive::Ellipse},
                              {"Print", Primitive::Print},
                              {"Refresh", Primitive::Refresh}}) {
        // The row name and the operation name handed to failOn are the same text.
        QTest::addRow("%s", name) << QString::fromLatin1(name)
                                  << Transform([kind](Primitives p) { return without(p, kind); });
    }
    // Fill never switched on: the planets and the sun come out as outlines.
    QTest::newRow("FillStyle") << QStringLiteral("FillStyle") << Transform([](Primitives list) {
        // Every primitive comes out unfilled, the planets and the sun included.
        for (Primitive& p : list)
            p.filled = false;
        return list;
    });
    // Unmeasured letters keep the text position they find: never set, so 0.
    QTest::newRow("TextWidth") << QStringLiteral("TextWidth") << Transform([](Primitives list) {
        for (Primitive& p : list) {
            // Only the prints' x changes; their y and size stay.
            if (p.kind == Primitive::Print)
                p.numbers[0] = 0;
        }
        return list;
    });
}

void TestRedraw::failingSurfaceOperation() {
    QFETCH(QString, operation);
    QFETCH(Transform, adjust);

    const OrbitState o = orbitAt(0.6);
    const FrameValues f = computeFrame(o, 1000, kTimeMax);
    // The full figure with the projection on at time 1000, which each row's Transform cuts down to
    // the expected one.
    const Primitives full = Primitives{cls()} + projection(o, f) + auxiliaryCircle(o) +
                            baseline(o) + radialM(o, f) + arcAndLetterM(o, f) + markE(o, f, 1.2) +
                            markNy(o, f) + orbitEllipse(o) + planet1(f) + planet2(f) + planet(f) +
                            sun(o) + Primitives{refresh()};

    RecordingSurface surface;
    // failOn names the operation the recording surface refuses during this run.
    surface.failOn.insert(operation);
    const std::string readout = drawn(surface, o, Options::start().set({cPrj}, 1));

    const QString diff = compare(surface.drawn, adjust(full));
    QVERIFY2(diff.isEmpty(), qPrintable(diff));
    // Whatever fails on the surface, the readout is still worked out: M at time 1000 of 10000 is
    // 36°.
    QCOMPARE(readoutLines(readout).value(0), QStringLiteral("M = ") + degrees(36));
}

// Should the arc cosine's argument leave ±1 through rounding, ny, xP and yP are not numbers:
// everything that does not need them is still drawn, and the readout still written.
void TestRedraw::trueAnomalyNotANumber() {
    const OrbitState o = orbitAt(0.6);
    FrameValues f = computeFrame(o, 1000, kTimeMax);
    // Only the true anomaly and the planet's position become NaN; M and E stay valid.
    f.ny = f.xP = f.yP = kNaN;

    RecordingSurface surface;
    const std::string readout =
        readoutText(Redraw(surface, o, ".").drawFrame(f, Options::start().set({cPrj}, 1)));

    // Missing are the first two projection primitives, ny's mark and the planet; everything built
    // from M and E remains.
    const Primitives expected = Primitives{cls()} + projection(o, f).mid(2) + auxiliaryCircle(o) +
                                baseline(o) + radialM(o, f) + arcAndLetterM(o, f) +
                                markE(o, f, 1.2) + orbitEllipse(o) + planet1(f) + planet2(f) +
                                sun(o) + Primitives{refresh()};
    const QString diff = compare(surface.drawn, expected);
    QVERIFY2(diff.isEmpty(), qPrintable(diff));
    const QStringList lines = readoutLines(readout);
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines[0], QStringLiteral("M = ") + degrees(36));
    // ny's line shows a dash for the NaN angle.
    QCOMPARE(lines[2], QStringLiteral("v = \u2013"));
}

// An arc the surface rejects leaves the letter of its mark and everything after it.
void TestRedraw::arcAngleOutOfRange() {
    const OrbitState o = orbitAt(0.6);
    FrameValues f = computeFrame(o, 1000, kTimeMax);
    // 7 radians is about 401.1°, past 2π.
    f.M = 7.0; // beyond a full turn

    RecordingSurface surface;
    const std::string readout =
        readoutText(Redraw(surface, o, ".").drawFrame(f, Options::start()));

    // The M letter in grey at the mark's position stands where the arc and letter would be; only
    // the arc is gone.
    const Primitives expected =
        Primitives{cls()} + auxiliaryCircle(o) + baseline(o) + radialM(o, f) +
        Primitives{letter("M", 10, o.mx, o.my, 7.0, 0.5, kGrey)} + markE(o, f, 1.2) + markNy(o, f) +
        orbitEllipse(o) + planet1(f) + planet2(f) + planet(f) + sun(o) + Primitives{refresh()};
    const QString diff = compare(surface.drawn, expected);
    QVERIFY2(diff.isEmpty(), qPrintable(diff));
    // The readout writes the angle as given, not reduced to one turn: 401.1.
    QCOMPARE(readoutLines(readout).value(0), QStringLiteral("M = 401.1\u00B0"));
}

QTEST_GUILESS_MAIN(TestRedraw)
#include "tst_redraw.moc"

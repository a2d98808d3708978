#include "diagram.h"
#include "palette.h"
#include "pi.h"
#include "pixels.h"
#include "readout.h"
#include "recordingsurface.h"
#include "shiftedsurface.h"
#include "svgsurface.h"

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

// The diagram of E and ν against M: its curves against an independent solution of Kepler's
// equation, the moment on them, and its SVG.
class TestDiagram : public QObject {
    Q_OBJECT

private slots:
    void curvesOnTrueCurves_data();
    void curvesOnTrueCurves();
    void momentAtReadoutValues_data();
    void momentAtReadoutValues();
    void curvesSampledOncePerEccentricity();
    void keptBackgroundRestored_data();
    void keptBackgroundRestored();
    void besideAnotherPictureDrawnWhole();
    void momentNotANumberDropsOnlyItsPoint();
    void svgRenderedByRsvg();
};

namespace {

using Long = long double;
const Long kTrueTwoPi = 2 * std::acos(Long(-1));

// E − e sin E = M by bisection: the left side grows strictly with E, by at least 1 − e.
Long solveE(Long M, Long e) {
    Long low = 0, high = kTrueTwoPi;
    for (;;) {
        const Long mid = (low + high) / 2;
        if (mid == low || mid == high)
            break;
        if (mid - e * std::sin(mid) < M)
            low = mid;
        else
            high = mid;
    }
    return (low + high) / 2;
}

Long nyOfE(Long E, Long e) {
    return 2 * std::atan2(std::sqrt(1 + e) * std::sin(E / 2), std::sqrt(1 - e) * std::cos(E / 2));
}

Long eOfNy(Long ny, Long e) {
    return 2 * std::atan2(std::sqrt(1 - e) * std::sin(ny / 2), std::sqrt(1 + e) * std::cos(ny / 2));
}

enum class Curve { E, Ny };

// The axes as drawn, found from the two long lines in the text colour: where M = 0 and 2π
// and the angles 0 and 2π lie, in pixels.
struct Axes {
    double left = 0, right = 0, bottom = 0, top = 0;

    double x(Long M) const { return left + static_cast<double>(M / kTrueTwoPi) * (right - left); }
    double y(Long angle) const {
        return bottom - static_cast<double>(angle / kTrueTwoPi) * (bottom - top);
    }
    Long M(double xPx) const { return Long(xPx - left) / Long(right - left) * kTrueTwoPi; }
    Long angle(double yPx) const { return Long(bottom - yPx) / Long(bottom - top) * kTrueTwoPi; }
};

std::optional<Axes> axesOf(const Primitives& drawn, Rgb text) {
    std::optional<Axes> a;
    std::optional<double> top;
    for (const Primitive& p : drawn) {
        if (p.kind != Primitive::Line || p.color != text)
            continue;
        const double x1 = px(float(p.numbers[0])), y1 = px(float(p.numbers[1]));
        const double x2 = px(float(p.numbers[2])), y2 = px(float(p.numbers[3]));
        if (y1 == y2 && x2 - x1 > 50 && !a)
            a = Axes{x1, x2, y1, 0};
        else if (x1 == x2 && y1 - y2 > 50 && !top)
            top = y2;
    }
    if (!a || !top)
        return std::nullopt;
    a->top = *top;
    return a;
}

struct Point {
    double x, y;
};

// The true curve's point at mean anomaly M, in pixels.
Point truePoint(const Axes& axes, Curve curve, Long e, Long M) {
    const Long E = solveE(M, e);
    return {axes.x(M), axes.y(curve == Curve::E ? E : nyOfE(E, e))};
}

// How far `p` lies from the true curve, in pixels, to within 0.015 pixel above: the curve rises
// with M, so points taken at every 0.01 pixel across and up the square around p include one
// that close to its nearest point.
double distanceToCurve(const Axes& axes, Curve curve, Long e, Point p) {
    constexpr double kStep = 0.01, kReach = 0.6;
    double best = std::numeric_limits<double>::infinity();
    const auto consider = [&](Point q) { best = std::min(best, std::hypot(q.x - p.x, q.y - p.y)); };
    for (double d = -kReach; d <= kReach; d += kStep) {
        const Long M = std::clamp(axes.M(p.x + d), Long(0), kTrueTwoPi);
        consider(truePoint(axes, curve, e, M));
        const Long angle = std::clamp(axes.angle(p.y + d), Long(0), kTrueTwoPi);
        const Long E = curve == Curve::E ? angle : eOfNy(angle, e);
        consider({axes.x(E - e * std::sin(E)), axes.y(angle)});
    }
    return best;
}

double distanceToSegment(Point p, Point a, Point b) {
    const double dx = b.x - a.x, dy = b.y - a.y, length = dx * dx + dy * dy;
    const double t =
        length > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length, 0.0, 1.0) : 0;
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

using Segments = QList<std::pair<Point, Point>>;

Segments linesIn(const Primitives& drawn, Rgb color) {
    Segments out;
    for (const Primitive& p : drawn) {
        if (p.kind == Primitive::Line && p.color == color)
            out.append({{px(float(p.numbers[0])), px(float(p.numbers[1]))},
                        {px(float(p.numbers[2])), px(float(p.numbers[3]))}});
    }
    return out;
}

double distanceToLines(Point p, const Segments& lines) {
    double best = std::numeric_limits<double>::infinity();
    for (const auto& [a, b] : lines)
        best = std::min(best, distanceToSegment(p, a, b));
    return best;
}

// The picture box's size, and a small one where a pixel spans more of the curve.
constexpr float kWidth = 15.319f, kHeight = 13.07f;

FrameValues frameAt(double e, int time) {
    OrbitState o;
    o.e = e;
    o.neueEllipse(5.2f);
    return computeFrame(o, time, 10000);
}

// Degrees in the readout's line `index`.
double readoutDegrees(const std::string& readout, int index) {
    const QString line = QString::fromStdString(readout).split(QStringLiteral("\r\n"))[index];
    return line.mid(4).chopped(1).toDouble();
}

// A recording surface that keeps an image as a raster surface does: Restore succeeds once Keep
// has run and until the surface is told its size changed.
class KeepingSurface : public RecordingSurface {
public:
    bool keeps = true;

    void Keep() override {
        calls << QStringLiteral("Keep");
        kept = keeps;
    }
    bool Restore() override {
        calls << QStringLiteral("Restore");
        return kept;
    }
    void resize() { kept = false; }

private:
    bool kept = false;
};

} // namespace

Q_DECLARE_METATYPE(Curve)
Q_DECLARE_METATYPE(const Palette*)

void TestDiagram::curvesOnTrueCurves_data() {
    QTest::addColumn<double>("e");
    QTest::addColumn<Curve>("curve");
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<const Palette*>("colours");
    for (double e : {0.0, 0.5, 0.9, 0.9999}) {
        for (Curve c : {Curve::E, Curve::Ny}) {
            const char* name = c == Curve::E ? "E" : "ny";
            QTest::addRow("%s, e = %g, picture box", name, e)
                << e << c << QSizeF(kWidth, kHeight) << &palette::kStandard;
            QTest::addRow("%s, e = %g, small, projector", name, e)
                << e << c << QSizeF(6, 5) << &palette::kProjector;
        }
    }
}

void TestDiagram::curvesOnTrueCurves() {
    QFETCH(double, e);
    QFETCH(Curve, curve);
    QFETCH(QSizeF, size);
    QFETCH(const Palette*, colours);
    RecordingSurface surface;
    Diagram(surface, float(size.width()), float(size.height()), *colours)
        .zeichnen(e, frameAt(e, 1000));
    const std::optional<Axes> axes = axesOf(surface.drawn, colours->text);
    QVERIFY(axes);

    const Segments lines = linesIn(surface.drawn, curve == Curve::E ? colours->planet2
                                                                      : colours->nyMark);
    QVERIFY(lines.size() > 4);
    // One unbroken line from the corner at M = 0 to the one at M = 2π.
    QVERIFY(std::hypot(lines.first().first.x - axes->left, lines.first().first.y - axes->bottom) <
            0.01);
    QVERIFY(std::hypot(lines.last().second.x - axes->right, lines.last().second.y - axes->top) <
            0.01);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        QCOMPARE(lines[i].first.x, lines[i - 1].second.x);
        QCOMPARE(lines[i].first.y, lines[i - 1].second.y);
    }

    // Every corner and every line's middle on the true curve.
    for (const auto& [a, b] : lines) {
        for (Point p : {a, Point{(a.x + b.x) / 2, (a.y + b.y) / 2}}) {
            const double d = distanceToCurve(*axes, curve, e, p);
            QVERIFY2(d <= 0.5, qPrintable(QStringLiteral("%1 px off at (%2, %3)")
                                              .arg(d)
                                              .arg(p.x)
                                              .arg(p.y)));
        }
    }
    // And the true curve on the lines, at a grid of M and on a scale down to the steep start
    // near perihelion.
    QList<Long> Ms;
    for (int i = 0; i <= 720; ++i)
        Ms << kTrueTwoPi * i / 720;
    for (Long M = Long(1e-9); M < 1; M *= Long(1.5))
        Ms << M << kTrueTwoPi - M;
    for (Long M : Ms) {
        const Point p = truePoint(*axes, curve, e, M);
        const double d = distanceToLines(p, lines);
        QVERIFY2(d <= 0.5, qPrintable(QStringLiteral("%1 px from the lines at M = %2")
                                          .arg(d)
                                          .arg(double(M))));
    }
}

void TestDiagram::momentAtReadoutValues_data() {
    QTest::addColumn<double>("e");
    QTest::addColumn<int>("time");
    QTest::newRow("start") << 0.6 << 1000;
    QTest::newRow("circle") << 0.0 << 3000;
    QTest::newRow("just past perihelion, e = 0.9999") << 0.9999 << 1;
    QTest::newRow("aphelion") << 0.9 << 5000;
    QTest::newRow("way back") << 0.5 << 8000;
    QTest::newRow("end of the turn") << 0.9999 << 10000;
}

void TestDiagram::momentAtReadoutValues() {
    QFETCH(double, e);
    QFETCH(int, time);
    const FrameValues f = frameAt(e, time);
    const std::string readout = readoutText(readoutOf(f.M, f.E, f.ny, "."));
    RecordingSurface surface;
    Diagram(surface, kWidth, kHeight).zeichnen(e, f);
    const std::optional<Axes> axes = axesOf(surface.drawn, palette::kStandard.text);
    QVERIFY(axes);

    const auto disc = [&](Rgb color) -> std::optional<Point> {
        for (const Primitive& p : surface.drawn) {
            if (p.kind == Primitive::Circle && p.filled && p.fill == color)
                return Point{px(float(p.numbers[0])), px(float(p.numbers[1]))};
        }
        return std::nullopt;
    };
    const Long degree = kTrueTwoPi / 360;
    const double M = readoutDegrees(readout, 0);
    // The readout rounds to a tenth of a degree.
    const double tolerance = 0.05 / 360 * (axes->right - axes->left) + 0.01;
    for (auto [color, line] : {std::pair{palette::kStandard.planet2, 1},
                               std::pair{palette::kStandard.nyMark, 2}}) {
        const std::optional<Point> p = disc(color);
        QVERIFY(p);
        QVERIFY(std::fabs(p->x - axes->x(M * degree)) <= tolerance);
        QVERIFY(std::fabs(p->y - axes->y(readoutDegrees(readout, line) * degree)) <= tolerance);
        // On its curve as drawn.
        QVERIFY(distanceToLines(*p, linesIn(surface.drawn, color)) <= 0.5);
    }
}

void TestDiagram::curvesSampledOncePerEccentricity() {
    RecordingSurface surface;
    Diagram diagram(surface, kWidth, kHeight);
    diagram.zeichnen(0.7, frameAt(0.7, 100));
    const Primitives first = surface.drawn;
    surface.drawn.clear();
    diagram.zeichnen(0.7, frameAt(0.7, 4000));
    QCOMPARE(diagram.samplings(), 1);

    // Only the two points moved.
    QCOMPARE(surface.drawn.size(), first.size());
    QStringList moved;
    for (qsizetype i = 0; i < first.size(); ++i) {
        if (!compare({surface.drawn[i]}, {first[i]}).isEmpty())
            moved << describe(first[i]);
    }
    QCOMPARE(moved.size(), 2);
    for (const QString& m : moved)
        QVERIFY2(m.startsWith(QStringLiteral("Circle")), qPrintable(m));

    diagram.zeichnen(0.71, frameAt(0.71, 4000));
    QCOMPARE(diagram.samplings(), 2);
    QVERIFY(diagram.curveE(0.71).size() > 2);
    QCOMPARE(diagram.samplings(), 2);
}

// What one redraw after another asks of the surface: everything, or the kept image and the points.
void TestDiagram::keptBackgroundRestored_data() {
    QTest::addColumn<bool>("keeps");
    QTest::addColumn<QList<double>>("es");
    QTest::addColumn<QList<bool>>("resized");
    QTest::addColumn<QList<bool>>("whole");
    QTest::newRow("same e: the points on the kept image")
        << true << QList<double>{0.6, 0.6, 0.6} << QList<bool>{false, false, false}
        << QList<bool>{true, false, false};
    QTest::newRow("e changed: everything, then kept again")
        << true << QList<double>{0.6, 0.61, 0.61, 0.6} << QList<bool>{false, false, false, false}
        << QList<bool>{true, true, false, true};
    QTest::newRow("surface resized: everything")
        << true << QList<double>{0.9, 0.9, 0.9} << QList<bool>{false, true, false}
        << QList<bool>{true, true, false};
    QTest::newRow("surface keeps nothing: always everything")
        << false << QList<double>{0.3, 0.3, 0.3} << QList<bool>{false, false, false}
        << QList<bool>{true, true, true};
    const double nan = std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("e not a number: always everything")
        << true << QList<double>{nan, nan} << QList<bool>{false, false} << QList<bool>{true, true};
}

void TestDiagram::keptBackgroundRestored() {
    QFETCH(bool, keeps);
    QFETCH(QList<double>, es);
    QFETCH(QList<bool>, resized);
    QFETCH(QList<bool>, whole);
    KeepingSurface surface;
    surface.keeps = keeps;
    Diagram diagram(surface, kWidth, kHeight);
    for (qsizetype i = 0; i < es.size(); ++i) {
        if (resized[i])
            surface.resize();
        surface.drawn.clear();
        surface.calls.clear();
        const FrameValues f = frameAt(0.5, 1000 + 700 * int(i));
        diagram.zeichnen(es[i], f);

        // A fresh diagram on a surface that keeps nothing draws everything.
        RecordingSurface fresh;
        Diagram(fresh, kWidth, kHeight).zeichnen(es[i], f);
        const auto circles = [](const Primitives& drawn) {
            Primitives out;
            for (const Primitive& p : drawn) {
                if (p.kind == Primitive::Circle || p.kind == Primitive::Refresh)
                    out << p;
            }
            return out;
        };
        const int restores = int(surface.calls.count(QStringLiteral("Restore")));
        QCOMPARE(restores, i > 0 && es[i] == es[i - 1] ? 1 : 0);
        if (whole[i]) {
            QCOMPARE(compare(surface.drawn, fresh.drawn), QString());
            QCOMPARE(surface.calls.count(QStringLiteral("Keep")), 1);
            // Kept before the points, after all the rest.
            QCOMPARE(surface.calls.indexOf(QStringLiteral("Keep")),
                     surface.calls.indexOf(QStringLiteral("FillStyle")) - 1);
        } else {
            QCOMPARE(surface.calls.first(), QStringLiteral("Restore"));
            QVERIFY(!surface.calls.contains(QStringLiteral("Cls")));
            QVERIFY(!surface.calls.contains(QStringLiteral("Keep")));
            // Only the two points, where a whole redraw puts them.
            QCOMPARE(compare(surface.drawn, circles(fresh.drawn)), QString());
            QCOMPARE(surface.drawn.size(), 3);
        }
        QCOMPARE(surface.fillStyle(), Surface::kTransparent);
    }
}

// Beside the figure on one surface, the surface's kept image would hold the figure too: the
// diagram neither keeps nor restores it there, and draws everything each time.
void TestDiagram::besideAnotherPictureDrawnWhole() {
    RecordingSurface alone;
    Diagram(alone, kWidth, kHeight).zeichnen(0.6, frameAt(0.6, 1000));
    const qsizetype lines = alone.calls.count(QStringLiteral("Line"));
    QVERIFY(lines > 20);
    KeepingSurface surface;
    ShiftedSurface beside(surface, 3, 0);
    Diagram diagram(beside, kWidth, kHeight);
    for (int time : {1000, 2000}) {
        surface.drawn.clear();
        surface.calls.clear();
        diagram.zeichnen(0.6, frameAt(0.6, time));
        QVERIFY(!surface.calls.contains(QStringLiteral("Keep")));
        QVERIFY(!surface.calls.contains(QStringLiteral("Restore")));
        QCOMPARE(surface.calls.count(QStringLiteral("Line")), lines);
        QCOMPARE(surface.calls.count(QStringLiteral("Circle")), 2);
    }
}

void TestDiagram::momentNotANumberDropsOnlyItsPoint() {
    FrameValues f = frameAt(0.5, 2000);
    f.ny = std::numeric_limits<double>::quiet_NaN();
    RecordingSurface surface;
    Diagram(surface, kWidth, kHeight).zeichnen(0.5, f);
    int discs = 0;
    for (const Primitive& p : surface.drawn)
        discs += p.kind == Primitive::Circle;
    QCOMPARE(discs, 1);
    QCOMPARE(surface.drawn.last().kind, Primitive::Refresh);
    QCOMPARE(surface.fillStyle(), 1);
}

void TestDiagram::svgRenderedByRsvg() {
    // The SVG surface draws the diagram: a well-formed document with one element per primitive
    // recorded, which an independent renderer draws with the points in their colours.
    const double e = 0.9;
    const FrameValues f = frameAt(e, 2000);
    const int width = 500, height = 420;
    const float widthCm = float(width / kPixelsPerCm), heightCm = float(height / kPixelsPerCm);
    RecordingSurface measure;
    SvgSurface svg(width, height, measure, palette::kStandard.background);
    Diagram(svg, widthCm, heightCm).zeichnen(e, f);
    RecordingSurface recording;
    Diagram diagram(recording, widthCm, heightCm);
    diagram.zeichnen(e, f);

    QXmlStreamReader xml(QByteArray::fromStdString(svg.document()));
    int lines = 0, circles = 0, texts = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        lines += xml.name() == u"line";
        circles += xml.name() == u"circle";
        texts += xml.name() == u"text";
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    int recordedLines = 0, recordedCircles = 0, recordedTexts = 0;
    for (const Primitive& p : recording.drawn) {
        recordedLines += p.kind == Primitive::Line;
        recordedCircles += p.kind == Primitive::Circle;
        recordedTexts += p.kind == Primitive::Print;
    }
    QCOMPARE(lines, recordedLines);
    QCOMPARE(circles, recordedCircles);
    QCOMPARE(texts, recordedTexts);

    QTemporaryDir dir;
    const QString svgPath = dir.filePath("diagram.svg");
    const QString pngPath = dir.filePath("diagram.png");
    QFile file(svgPath);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::fromStdString(svg.document()));
    file.close();
    QProcess rsvg;
    rsvg.start(QStringLiteral("rsvg-convert"), {QStringLiteral("--dpi-x=96"),
                                                QStringLiteral("--dpi-y=96"),
                                                QStringLiteral("-o"), pngPath, svgPath});
    QVERIFY2(rsvg.waitForFinished(30000), "rsvg-convert (Debian's librsvg2-bin) did not run");
    QVERIFY2(rsvg.exitCode() == 0, rsvg.readAllStandardError().constData());
    const QImage png(pngPath);
    // The document's size is in centimetres to three places; the renderer rounds up.
    QVERIFY(std::abs(png.width() - width) <= 1 && std::abs(png.height() - height) <= 1);
    QCOMPARE(png.pixelColor(2, 2).rgb() & 0xffffff, palette::kStandard.background);
    // The points' middles in their colours.
    const PlotArea& area = diagram.plot();
    const int x = int(px(float(area.x(f.M))));
    for (auto [angle, color] : {std::pair{f.E, palette::kStandard.planet2},
                                std::pair{f.ny, palette::kStandard.nyMark}}) {
        const int y = int(px(float(area.y(angle))));
        QCOMPARE(png.pixelColor(x, y).rgb() & 0xffffff, color);
    }
}

QTEST_GUILESS_MAIN(TestDiagram)
#include "tst_diagram.moc"

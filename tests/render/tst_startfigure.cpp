#include "expectedfigure.h"
#include "imagesurface.h"
#include "options.h"
#include "redraw.h"

#include <QTest>

#include <cmath>
#include <limits>

namespace {
constexpr double kPxPerCm = 96 / 2.54;
constexpr QRgb kBackground = qRgb(64, 0, 0);

int difference(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))});
}

// The device pixel of a point in cm: pixel centres sit at whole multiples of a logical pixel.
QPoint pixelOf(double x, double y, qreal dpr) {
    return {static_cast<int>(std::floor((x * kPxPerCm + 0.5) * dpr)),
            static_cast<int>(std::floor((y * kPxPerCm + 0.5) * dpr))};
}

// A one-pixel stroke of `color` through the point: the point's pixel or one of its neighbours
// (within `reach`) is a blend of the background and that colour, at least half covered.
bool strokeThrough(const QImage& image, QPoint p, QRgb color, int reach) {
    const double bg[] = {qRed(kBackground) * 1.0, qGreen(kBackground) * 1.0,
                         qBlue(kBackground) * 1.0};
    const double d[] = {qRed(color) - bg[0], qGreen(color) - bg[1], qBlue(color) - bg[2]};
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            const QRgb px = image.pixel(p.x() + dx, p.y() + dy);
            const double v[] = {qRed(px) - bg[0], qGreen(px) - bg[1], qBlue(px) - bg[2]};
            const double t = (v[0] * d[0] + v[1] * d[1] + v[2] * d[2]) /
                             (d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
            double residual = 0;
            for (int c = 0; c < 3; ++c)
                residual = std::max(residual, std::fabs(v[c] - t * d[c]));
            if (t >= 0.5 && t <= 1.05 && residual <= 12)
                return true;
        }
    }
    return false;
}

// The start state: time 1000 of 10000, every option but the projection.
QImage startFigure(qreal dpr) {
    const OrbitState o = orbitAt(0.6);
    ImageSurface surface(dpr);
    Redraw(surface, o, ".").zeichnen(1000, 10000, Options::start());
    return surface.image();
}
} // namespace

class TestStartFigure : public QObject {
    Q_OBJECT
private slots:
    void pixels_data();
    void pixels();
    void redrawLeavesNoTrace();
    void frameWithoutTrueAnomaly();
};

// The start figure at places known to four decimals: the bodies' centres, empty background,
// and the ellipse where it lies over the circle.
void TestStartFigure::pixels_data() {
    QTest::addColumn<qreal>("dpr");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<QRgb>("color");
    QTest::addColumn<bool>("stroke"); // a one-pixel line: look at the neighbours too

    struct Place {
        const char* name;
        double x, y;
        QRgb color;
        bool stroke;
    };
    const Place places[] = {
        {"sun in the right focus", 11.2272, 6.6410, qRgb(250, 150, 50), false},
        {"real planet", 9.8957, 2.2128, qRgb(250, 220, 200), false},
        {"virtual planet 1", 12.4765, 3.1279, qRgb(100, 100, 100), false},
        {"virtual planet 2", 9.8957, 1.1057, qRgb(75, 150, 150), false},
        {"background, top left", 0.5, 0.5, kBackground, false},
        {"background, inside the ellipse below the axis", 5.64, 8.64, kBackground, false},
        {"background, outside the circle", 1.0, 12.5, kBackground, false},
        {"ellipse at its lowest point", 7.6410, 6.6410 + 4.7816, qRgb(200, 180, 150), true},
        {"ellipse over the circle at the left vertex", 7.6410 - 5.9770, 6.6410, qRgb(200, 180, 150),
         true},
        {"circle at its top", 7.6410, 6.6410 - 5.9770, qRgb(100, 100, 100), true},
    };
    for (qreal dpr : {1.0, 2.0}) {
        for (const Place& p : places)
            QTest::addRow("dpr %g: %s", dpr, p.name) << dpr << p.x << p.y << p.color << p.stroke;
    }
}

void TestStartFigure::pixels() {
    QFETCH(qreal, dpr);
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(QRgb, color);
    QFETCH(bool, stroke);

    const QImage image = startFigure(dpr);
    const QPoint p = pixelOf(x, y, dpr);
    const QRgb actual = image.pixel(p);
    QVERIFY2(stroke ? strokeThrough(image, p, color, static_cast<int>(dpr))
                    : difference(actual, color) <= 2,
             qPrintable(QStringLiteral("(%1,%2) is #%3")
                            .arg(p.x())
                            .arg(p.y())
                            .arg(actual & 0xffffff, 6, 16, QLatin1Char('0'))));
}

// Every redraw starts from a clear surface: another moment first leaves nothing behind.
void TestStartFigure::redrawLeavesNoTrace() {
    const OrbitState o = orbitAt(0.6);
    ImageSurface surface;
    Redraw redraw(surface, o, ".");
    redraw.zeichnen(3000, 10000, Options::start());
    redraw.zeichnen(1000, 10000, Options::start());
    QVERIFY(surface.image() == startFigure(1.0));
}

// On the real surface too, a true anomaly that is not a number costs only what needs it.
void TestStartFigure::frameWithoutTrueAnomaly() {
    const OrbitState o = orbitAt(0.6);
    FrameValues f = computeFrame(o, 1000, 10000);
    f.ny = f.xP = f.yP = std::numeric_limits<double>::quiet_NaN();
    ImageSurface surface;
    const std::string readout =
        readoutText(Redraw(surface, o, ".").drawFrame(f, Options::start()));

    const QImage& image = surface.image();
    QCOMPARE(image.pixel(pixelOf(11.2272, 6.6410, 1)), qRgb(250, 150, 50));
    QCOMPARE(image.pixel(pixelOf(9.8957, 1.1057, 1)), qRgb(75, 150, 150));
    // No real planet: its disc would cover the pixels just below its place on the ellipse.
    const QRgb belowPlanet = image.pixel(pixelOf(9.8957, 2.2128 + 2.5 / kPxPerCm, 1));
    QVERIFY2(difference(belowPlanet, kBackground) <= 2,
             qPrintable(QString::number(belowPlanet & 0xffffff, 16)));
    QVERIFY(QString::fromStdString(readout).endsWith(QStringLiteral("v = \u2013")));
}

QTEST_MAIN(TestStartFigure)
#include "tst_startfigure.moc"

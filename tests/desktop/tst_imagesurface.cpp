#include "diagram.h"
#include "framevalues.h"
#include "imagesurface.h"
#include "orbitstate.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

namespace {
constexpr double kPxPerCm = 96 / 2.54;
constexpr QRgb kBackground = qRgb(64, 0, 0);
// Drawing colours as the surface takes them, 0xRRGGBB; qRed and its kin read them as well.
constexpr Rgb kRed = rgb(255, 0, 0);
constexpr Rgb kBlue = rgb(0, 0, 255);
constexpr Rgb kWhite = rgb(255, 255, 255);
const float kNaN = std::numeric_limits<float>::quiet_NaN();
const float kInf = std::numeric_limits<float>::infinity();
const float kTwoPi = static_cast<float>(6.28318530717958);
const float kPi = static_cast<float>(3.14159265358979);

// The coordinate of the centre of a whole pixel, in cm.
float cm(double pixel) {
    return static_cast<float>(pixel / kPxPerCm);
}

int difference(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))});
}

// A pixel and the colour it must have, up to `tolerance` per channel.
struct Probe {
    int x, y;
    QRgb color;
    int tolerance;
};

QString checkProbes(const QImage& image, const QList<Probe>& probes) {
    QString failures;
    for (const Probe& p : probes) {
        const QRgb actual = image.pixel(p.x, p.y);
        if (difference(actual, p.color) > p.tolerance)
            failures += QStringLiteral("\n(%1,%2): #%3, expected #%4 +- %5")
                            .arg(p.x)
                            .arg(p.y)
                            .arg(actual & 0xffffff, 6, 16, QLatin1Char('0'))
                            .arg(p.color & 0xffffff, 6, 16, QLatin1Char('0'))
                            .arg(p.tolerance);
    }
    return failures;
}

// On a straight one-pixel line through the pixel's centre: fully covered, up to the rounding
// of single-precision coordinates.
Probe on(int x, int y, QRgb color) {
    return {x, y, color, 8};
}
// On a curve through the pixel's centre: the anti-aliased stroke covers at least two thirds.
Probe onCurve(int x, int y, QRgb color) {
    return {x, y, color, 64};
}
// Background, at most touched by the rounding of a neighbouring line's coordinates.
Probe off(int x, int y) {
    return {x, y, kBackground, 4};
}

using Drawing = std::function<void(Surface&)>;

// How much of `color` a pixel shows over the background, 0 to 1.
double coverage(QRgb px, QRgb color) {
    const double d[] = {static_cast<double>(qRed(color) - qRed(kBackground)),
                        static_cast<double>(qGreen(color) - qGreen(kBackground)),
                        static_cast<double>(qBlue(color) - qBlue(kBackground))};
    const double v[] = {static_cast<double>(qRed(px) - qRed(kBackground)),
                        static_cast<double>(qGreen(px) - qGreen(kBackground)),
                        static_cast<double>(qBlue(px) - qBlue(kBackground))};
    const double t =
        (v[0] * d[0] + v[1] * d[1] + v[2] * d[2]) / (d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    return std::clamp(t, 0.0, 1.0);
}

// A stroke crossing one column of device pixels: its width there (the summed coverage) and
// the device coordinate its coverage centres on.
struct Crossing {
    double width;
    double centre;
};

Crossing crossing(const QImage& image, int column, int from, int to, QRgb color) {
    double sum = 0, moment = 0;
    for (int y = from; y <= to; ++y) {
        const double c = coverage(image.pixel(column, y), color);
        sum += c;
        moment += c * (y + 0.5);
    }
    return {sum, sum > 0 ? moment / sum : 0};
}
} // namespace

Q_DECLARE_METATYPE(Drawing)
Q_DECLARE_METATYPE(QList<Probe>)

class TestImageSurface : public QObject {
    Q_OBJECT
private slots:
    void size();
    void primitives_data();
    void primitives();
    void rejected_data();
    void rejected();
    void rejectedFontSizeKeepsFont();
    void greekLetters_data();
    void greekLetters();
    void textSizeInPoints();
    void printPlacesTopLeftCorner();
    void refreshHandsOverFinishedImage();
    void doublePixelRatio();
    void curvesOneLogicalPixelWide_data();
    void curvesOneLogicalPixelWide();
    void newPixelRatioClearsImage();
    void restoreGivesKeptImage_data();
    void restoreGivesKeptImage();
    void restoreRefused_data();
    void restoreRefused();
    void diagramOnKeptImageAsWholeRedraw_data();
    void diagramOnKeptImageAsWholeRedraw();
    void refreshHandsOverChangedArea_data();
    void refreshHandsOverChangedArea();
};

void TestImageSurface::size() {
    ImageSurface s;
    QCOMPARE(s.image().size(), QSize(579, 494));
    QCOMPARE(s.image().pixel(0, 0), kBackground);
    QCOMPARE(s.image().pixel(578, 493), kBackground);
}

// Each primitive at whole-pixel coordinates, checked at single pixels.
void TestImageSurface::primitives_data() {
    QTest::addColumn<Drawing>("draw");
    QTest::addColumn<QList<Probe>>("probes");

    QTest::newRow("horizontal line: one pixel high, ends included")
        << Drawing([](Surface& s) { s.Line(cm(20), cm(30), cm(200), cm(30), kRed); })
        << QList<Probe>{on(100, 30, kRed), off(100, 29), off(100, 31), on(20, 30, kRed),
                        on(200, 30, kRed), off(18, 30),  off(202, 30)};
    QTest::newRow("vertical line")
        << Drawing([](Surface& s) { s.Line(cm(40), cm(200), cm(40), cm(100), kRed); })
        << QList<Probe>{on(40, 150, kRed), off(39, 150), off(41, 150)};
    QTest::newRow("circle: outline only while the fill is transparent")
        << Drawing([](Surface& s) { s.Circle(cm(100), cm(100), cm(40), kRed); })
        << QList<Probe>{onCurve(100, 60, kRed),
                        onCurve(140, 100, kRed),
                        onCurve(100, 140, kRed),
                        onCurve(60, 100, kRed),
                        off(100, 100),
                        off(100, 58),
                        off(100, 62)};
    QTest::newRow("circle while the fill is solid: disc in the fill colour")
        << Drawing([](Surface& s) {
               s.FillStyle(0);
               s.FillColor(kBlue);
               s.Circle(cm(100), cm(100), cm(40), kRed);
           })
        << QList<Probe>{{100, 100, kBlue, 0}, onCurve(100, 60, kRed), off(100, 58)};
    QTest::newRow("fill style transparent again") << Drawing([](Surface& s) {
        s.FillStyle(0);
        s.FillColor(kBlue);
        s.FillStyle(1);
        s.Circle(cm(100), cm(100), cm(40), kRed);
    }) << QList<Probe>{off(100, 100), onCurve(140, 100, kRed)};
    QTest::newRow("ellipse: vertical semi-axis = radius * aspect")
        << Drawing([](Surface& s) { s.Circle(cm(100), cm(100), cm(40), kRed, Aspect{0.5f}); })
        << QList<Probe>{onCurve(140, 100, kRed), onCurve(60, 100, kRed), onCurve(100, 80, kRed),
                        onCurve(100, 120, kRed), off(100, 60),           off(100, 100)};
    QTest::newRow("arc from 0 to a half turn runs above the axis")
        << Drawing([](Surface& s) { s.Circle(cm(100), cm(100), cm(40), kRed, 0.0f, kPi); })
        << QList<Probe>{onCurve(100, 60, kRed), off(100, 140), off(128, 128), off(100, 100)};
    QTest::newRow("arc counterclockwise on the screen to three quarters")
        << Drawing([](Surface& s) {
               s.FillStyle(0); // arcs are never filled
               s.Circle(cm(100), cm(100), cm(40), kRed, 0.0f, 3 * kPi / 2);
           })
        << QList<Probe>{onCurve(100, 60, kRed), onCurve(60, 100, kRed), off(128, 128),
                        off(100, 100)};
    QTest::newRow("arc to a full turn is the whole circle")
        << Drawing([](Surface& s) { s.Circle(cm(100), cm(100), cm(40), kRed, 0.0f, kTwoPi); })
        << QList<Probe>{onCurve(100, 60, kRed), onCurve(60, 100, kRed), onCurve(100, 140, kRed)};
    QTest::newRow("arc from a start beyond its end wraps through 0") << Drawing([](Surface& s) {
        s.Circle(cm(100), cm(100), cm(40), kRed, 3 * kPi / 2, kPi / 2);
    }) << QList<Probe>{onCurve(140, 100, kRed), off(60, 100)};
    QTest::newRow("Cls clears everything drawn") << Drawing([](Surface& s) {
        s.Line(cm(20), cm(30), cm(200), cm(30), kRed);
        s.FillStyle(0);
        s.Circle(cm(100), cm(100), cm(40), kRed);
        s.Cls();
    }) << QList<Probe>{off(100, 30), off(100, 100), off(100, 60)};
}

void TestImageSurface::primitives() {
    QFETCH(Drawing, draw);
    QFETCH(QList<Probe>, probes);

    ImageSurface s;
    draw(s);
    s.Refresh();
    const QString failures = checkProbes(s.image(), probes);
    QVERIFY2(failures.isEmpty(), qPrintable(failures));
}

// Operations given what they cannot draw throw and leave the image as it was.
void TestImageSurface::rejected_data() {
    QTest::addColumn<Drawing>("draw");

    QTest::newRow("line, x not a number")
        << Drawing([](Surface& s) { s.Line(kNaN, 1, 2, 2, kRed); });
    QTest::newRow("line, infinite end") << Drawing([](Surface& s) { s.Line(1, 1, 2, kInf, kRed); });
    QTest::newRow("circle, radius not a number")
        << Drawing([](Surface& s) { s.Circle(5, 5, kNaN, kRed); });
    QTest::newRow("circle, infinite centre")
        << Drawing([](Surface& s) { s.Circle(-kInf, 5, 1, kRed); });
    QTest::newRow("ellipse, aspect not a number")
        << Drawing([](Surface& s) { s.Circle(5, 5, 2, kRed, Aspect{kNaN}); });
    QTest::newRow("arc, end beyond a full turn")
        << Drawing([](Surface& s) { s.Circle(5, 5, 1, kRed, 0.0f, 6.3f); });
    QTest::newRow("arc, start beyond minus a full turn")
        << Drawing([](Surface& s) { s.Circle(5, 5, 1, kRed, -6.3f, 1.0f); });
    QTest::newRow("arc, end not a number")
        << Drawing([](Surface& s) { s.Circle(5, 5, 1, kRed, 0.0f, kNaN); });
    QTest::newRow("arc, centre not a number")
        << Drawing([](Surface& s) { s.Circle(kNaN, 5, 1, kRed, 0.0f, 1.0f); });
    QTest::newRow("text position not a number") << Drawing([](Surface& s) {
        s.CurrentX(kNaN);
        s.Print("M");
    });
    QTest::newRow("text position infinite") << Drawing([](Surface& s) {
        s.CurrentY(kInf);
        s.Print("M");
    });
    QTest::newRow("font size not a number") << Drawing([](Surface& s) { s.FontSize(kNaN); });
    QTest::newRow("font size 0") << Drawing([](Surface& s) { s.FontSize(0); });
}

void TestImageSurface::rejected() {
    QFETCH(Drawing, draw);

    ImageSurface s;
    s.Line(cm(20), cm(30), cm(200), cm(30), kRed); // the painter is open
    const QImage before = s.image().copy();
    QVERIFY_THROWS_EXCEPTION(DrawError, draw(s));
    s.Refresh();
    QVERIFY(s.image() == before);
}

void TestImageSurface::rejectedFontSizeKeepsFont() {
    ImageSurface s;
    s.FontName("Symbol");
    s.FontSize(12);
    const float height = s.TextHeight("n");
    QVERIFY_THROWS_EXCEPTION(DrawError, s.FontSize(kInf));
    QCOMPARE(s.TextHeight("n"), height);
}

// In the font "Symbol", Latin letters print as the Greek letters they stand for.
void TestImageSurface::greekLetters_data() {
    QTest::addColumn<std::string>("latin");
    QTest::addColumn<std::string>("greek"); // UTF-8

    QTest::newRow("M as capital Mu") << std::string("M") << std::string("\u039C");
    QTest::newRow("E as capital Epsilon") << std::string("E") << std::string("\u0395");
    QTest::newRow("n as small nu") << std::string("n") << std::string("\u03BD");
}

void TestImageSurface::greekLetters() {
    QFETCH(std::string, latin);
    QFETCH(std::string, greek);

    auto printed = [](const std::string& text) {
        ImageSurface s;
        s.FontName("Symbol");
        s.FontSize(12);
        s.ForeColor(kWhite);
        s.CurrentX(1);
        s.CurrentY(1);
        s.Print(text);
        s.Refresh();
        return std::pair{s.image(), s.TextWidth(text)};
    };
    const auto [latinImage, latinWidth] = printed(latin);
    const auto [greekImage, greekWidth] = printed(greek);
    QVERIFY(latinImage == greekImage);
    QCOMPARE(latinWidth, greekWidth);
    QVERIFY(latinImage != ImageSurface().image()); // something was printed
}

// A point is 96/72 logical pixels: 12 points make an em of 16 px, 0.423 cm; a line of a sans
// serif font is 1 to 1.4 em high.
void TestImageSurface::textSizeInPoints() {
    ImageSurface s;
    for (const char* name : {"Symbol", "Verdana"}) {
        s.FontName(name);
        s.FontSize(12);
        const double h12 = s.TextHeight("M");
        const double w12 = s.TextWidth("MMMM");
        QVERIFY2(h12 > 0.4233 && h12 < 0.4233 * 1.4, qPrintable(QString::number(h12)));
        s.FontSize(24);
        const double h24 = s.TextHeight("M");
        const double w24 = s.TextWidth("MMMM");
        QVERIFY2(std::fabs(h24 / h12 - 2) < 0.1, qPrintable(QString::number(h24 / h12)));
        QVERIFY2(std::fabs(w24 / w12 - 2) < 0.1, qPrintable(QString::number(w24 / w12)));
    }
}

// The text lies right of and below (CurrentX, CurrentY), inside its measured box.
void TestImageSurface::printPlacesTopLeftCorner() {
    ImageSurface s;
    s.FontName("Verdana");
    s.FontSize(24);
    s.ForeColor(kWhite);
    s.CurrentX(cm(100));
    s.CurrentY(cm(100));
    const int w = static_cast<int>(std::ceil(s.TextWidth("H") * kPxPerCm));
    const int h = static_cast<int>(std::ceil(s.TextHeight("H") * kPxPerCm));
    s.Print("H");
    s.Refresh();

    const QImage& image = s.image();
    int inside = 0;
    for (int y = 90; y < 100 + h + 10; ++y) {
        for (int x = 90; x < 100 + w + 10; ++x) {
            const bool inBox = x >= 100 && x <= 100 + w && y >= 100 && y <= 100 + h;
            if (image.pixel(x, y) == kBackground)
                continue;
            QVERIFY2(inBox, qPrintable(QStringLiteral("ink at %1,%2").arg(x).arg(y)));
            ++inside;
        }
    }
    QVERIFY(inside > 20);
}

void TestImageSurface::refreshHandsOverFinishedImage() {
    ImageSurface s;
    int calls = 0;
    bool painting = true;
    QRgb seen = 0;
    s.setRefreshHandler([&](const QRect&) {
        ++calls;
        painting = s.image().paintingActive();
        seen = s.image().pixel(100, 30);
    });
    s.Line(cm(20), cm(30), cm(200), cm(30), kRed);
    QCOMPARE(calls, 0);
    s.Refresh();
    QCOMPARE(calls, 1);
    QVERIFY(!painting);
    QVERIFY(difference(seen, kRed) <= 4);
}

// At twice the pixel ratio a one-pixel line is two device pixels wide, at the same place, and
// text measures the same in centimetres.
void TestImageSurface::doublePixelRatio() {
    ImageSurface one;
    ImageSurface two(2.0);
    QCOMPARE(two.image().size(), QSize(1158, 988));
    QCOMPARE(two.image().devicePixelRatio(), 2.0);

    two.Line(cm(20), cm(30), cm(200), cm(30), kRed);
    two.Refresh();
    const QString failures =
        checkProbes(two.image(), {on(200, 60, kRed), on(200, 61, kRed), off(200, 59), off(200, 62),
                                  on(40, 60, kRed), off(37, 60)});
    QVERIFY2(failures.isEmpty(), qPrintable(failures));

    for (ImageSurface* s : {&one, &two}) {
        s->FontName("Symbol");
        s->FontSize(10);
    }
    QVERIFY(std::fabs(one.TextWidth("E") - two.TextWidth("E")) < 0.01f);
    QCOMPARE(one.TextHeight("E"), two.TextHeight("E"));
}

// Circles, ellipses and arcs are one logical pixel wide at every pixel ratio, centred on the
// curve: measured through the top of each, where the curve runs level. At a ratio of 1 the
// raster engine's one-pixel stroker covers a little less than a full pixel.
void TestImageSurface::curvesOneLogicalPixelWide_data() {
    QTest::addColumn<qreal>("dpr");
    QTest::addColumn<Drawing>("draw");
    QTest::addColumn<double>("top");   // logical pixel of the curve's highest point, x = 150
    QTest::addColumn<double>("least"); // width in logical pixels
    QTest::addColumn<double>("most");

    const Drawing circle = [](Surface& s) { s.Circle(cm(150), cm(150), cm(100), kRed); };
    const Drawing ellipse = [](Surface& s) {
        s.Circle(cm(150), cm(150), cm(100), kRed, Aspect{0.5f});
    };
    const Drawing arc = [](Surface& s) { s.Circle(cm(150), cm(150), cm(100), kRed, 0, kPi); };
    for (const qreal dpr : {1.0, 1.25, 1.5, 1.75, 2.0, 3.0}) {
        const double least = dpr == 1 ? 0.7 : 0.9;
        const double most = dpr == 1 ? 1.0 : 1.2;
        QTest::addRow("circle, ratio %g", dpr) << dpr << circle << 50.0 << least << most;
        QTest::addRow("ellipse, ratio %g", dpr) << dpr << ellipse << 100.0 << least << most;
        QTest::addRow("arc, ratio %g", dpr) << dpr << arc << 50.0 << least << most;
    }
}

void TestImageSurface::curvesOneLogicalPixelWide() {
    QFETCH(qreal, dpr);
    QFETCH(Drawing, draw);
    QFETCH(double, top);
    QFETCH(double, least);
    QFETCH(double, most);

    ImageSurface s(dpr);
    draw(s);
    s.Refresh();
    const double centre = (top + 0.5) * dpr; // pixel centres lie on whole logical pixels
    const Crossing c =
        crossing(s.image(), static_cast<int>(150.5 * dpr), static_cast<int>(centre - 3 * dpr),
                 static_cast<int>(centre + 3 * dpr), kRed);
    const double width = c.width / dpr;
    QVERIFY2(width >= least && width <= most,
             qPrintable(QStringLiteral("%1 logical pixels wide").arg(width)));
    QVERIFY2(std::fabs(c.centre - centre) <= 0.25,
             qPrintable(QStringLiteral("centred %1 device pixels off").arg(c.centre - centre)));
}

void TestImageSurface::newPixelRatioClearsImage() {
    ImageSurface s(2.0);
    s.Line(cm(20), cm(30), cm(200), cm(30), kRed);
    s.setDevicePixelRatio(1.0);
    QCOMPARE(s.image().size(), QSize(579, 494));
    QCOMPARE(s.image().pixel(100, 30), kBackground);
    // Drawing goes on on the new image.
    s.Line(cm(20), cm(30), cm(200), cm(30), kRed);
    s.Refresh();
    QVERIFY(difference(s.image().pixel(100, 30), kRed) <= 4);
}

// Whatever was drawn after Keep, Restore brings back the image as it was kept, pixel for pixel,
// and drawing goes on on it.
void TestImageSurface::restoreGivesKeptImage_data() {
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<Drawing>("draw");
    const auto disc = [](Surface& s) {
        s.FillStyle(Surface::kSolid);
        s.FillColor(kWhite);
        s.Circle(cm(300), cm(200), cm(8), kBlue);
        s.FillStyle(Surface::kTransparent);
    };
    const auto text = [](Surface& s) {
        s.FontSize(20);
        s.CurrentX(cm(10));
        s.CurrentY(cm(400));
        s.ForeColor(kWhite);
        s.Print("Kepler");
    };
    const auto cleared = [](Surface& s) { s.Cls(); };
    // Off the whole pixels, so that anti-aliasing reaches into the pixels around.
    const auto slantedLine = [](Surface& s) { s.Line(0.3f, 0.71f, 4.13f, 2.2f, kBlue); };
    const auto ellipse = [](Surface& s) { s.Circle(7.77f, 4.44f, 1.01f, kBlue, Aspect{0.37f}); };
    const auto arc = [](Surface& s) { s.Circle(8.3f, 9.1f, 2.05f, kWhite, 0.4f, 2.9f); };
    const auto corner = [](Surface& s) { s.Circle(0, 0, 0.5f, kWhite); };
    for (qreal ratio : {1.0, 1.5, 2.0}) {
        QTest::addRow("disc, ratio %g", ratio) << ratio << Drawing(disc);
        QTest::addRow("slanted line, ratio %g", ratio) << ratio << Drawing(slantedLine);
        QTest::addRow("ellipse, ratio %g", ratio) << ratio << Drawing(ellipse);
        QTest::addRow("arc, ratio %g", ratio) << ratio << Drawing(arc);
        QTest::addRow("circle across the corner, ratio %g", ratio) << ratio << Drawing(corner);
        QTest::addRow("text, ratio %g", ratio) << ratio << Drawing(text);
        QTest::addRow("cleared, ratio %g", ratio) << ratio << Drawing(cleared);
    }
    QTest::newRow("nothing drawn since") << 1.0 << Drawing([](Surface&) {});
    QTest::newRow("refreshed since") << 1.0 << Drawing([](Surface& s) {
        s.Line(cm(0), cm(0), cm(578), cm(493), kWhite);
        s.Refresh();
    });
}

void TestImageSurface::restoreGivesKeptImage() {
    QFETCH(qreal, ratio);
    QFETCH(Drawing, draw);
    ImageSurface s(ratio);
    s.Line(cm(20), cm(30), cm(200), cm(30), kRed);
    s.Circle(cm(300), cm(200), cm(40), kRed);
    s.Keep();
    s.Refresh();
    const QImage kept = s.image().copy();
    draw(s);
    s.Refresh();
    QVERIFY(s.Restore());
    QCOMPARE(s.image(), kept);
    QCOMPARE(s.image().devicePixelRatio(), ratio);

    // Drawing goes on on the restored image, and the kept one stays for the next Restore.
    s.Line(cm(20), cm(100), cm(200), cm(100), kBlue);
    s.Refresh();
    QVERIFY(difference(s.image().pixel(qRound(100 * ratio), qRound(100 * ratio)), kBlue) <= 8);
    QVERIFY(s.Restore());
    QCOMPARE(s.image(), kept);
}

// Nothing to restore: the caller must draw everything.
void TestImageSurface::restoreRefused_data() {
    QTest::addColumn<std::function<void(ImageSurface&)>>("steps");
    QTest::newRow("nothing kept") << std::function<void(ImageSurface&)>([](ImageSurface&) {});
    QTest::newRow("new pixel ratio since")
        << std::function<void(ImageSurface&)>([](ImageSurface& s) {
               s.Keep();
               s.setDevicePixelRatio(2.0);
           });
    QTest::newRow("the same pixel ratio set again: a new image")
        << std::function<void(ImageSurface&)>([](ImageSurface& s) {
               s.Keep();
               s.setDevicePixelRatio(1.0);
           });
}

void TestImageSurface::restoreRefused() {
    QFETCH(std::function<void(ImageSurface&)>, steps);
    ImageSurface s;
    s.Line(cm(20), cm(30), cm(200), cm(30), kRed);
    steps(s);
    s.Refresh();
    const QImage before = s.image().copy();
    QVERIFY(!s.Restore());
    QCOMPARE(s.image(), before);
}

// The diagram at the same e draws only its points on the kept axes and curves: the image is
// the one a whole redraw on a fresh surface gives.
void TestImageSurface::diagramOnKeptImageAsWholeRedraw_data() {
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<double>("e");
    QTest::newRow("e = 0.6") << 1.0 << 0.6;
    QTest::newRow("e = 0.9999, ratio 2") << 2.0 << 0.9999;
}

void TestImageSurface::diagramOnKeptImageAsWholeRedraw() {
    QFETCH(qreal, ratio);
    QFETCH(double, e);
    OrbitState orbit;
    orbit.e = e;
    orbit.neueEllipse(5.2f);
    const float width = cm(ImageSurface::kWidth), height = cm(ImageSurface::kHeight);
    ImageSurface ticking(ratio);
    Diagram diagram(ticking, width, height);
    int refreshes = 0;
    ticking.setRefreshHandler([&](const QRect&) { ++refreshes; });
    for (int time : {1000, 1100, 7000}) {
        const FrameValues f = computeFrame(orbit, time, 10000);
        diagram.zeichnen(e, f);
        ImageSurface whole(ratio);
        Diagram(whole, width, height).zeichnen(e, f);
        QCOMPARE(ticking.image(), whole.image());
    }
    QCOMPARE(refreshes, 3);
}

namespace {
// The diagram at the design's start on a surface of its own, the time moving by `step`.
struct DiagramTicks {
    static constexpr double kE = 0.6;
    static constexpr int kTimeMax = 10000;

    explicit DiagramTicks(qreal ratio) : surface(ratio) {
        orbit.e = kE;
        orbit.neueEllipse(5.2f);
    }
    FrameValues at(int time) const { return computeFrame(orbit, time, kTimeMax); }
    void tick(int time) { diagram.zeichnen(kE, at(time)); }
    // Both points of the moment `f`, in logical pixels.
    QList<QPointF> points(const FrameValues& f) const {
        const PlotArea& area = diagram.plot();
        const double x = area.x(f.M) * kPxPerCm;
        return {{x, area.y(f.E) * kPxPerCm}, {x, area.y(f.ny) * kPxPerCm}};
    }

    ImageSurface surface;
    OrbitState orbit;
    Diagram diagram{surface, cm(ImageSurface::kWidth), cm(ImageSurface::kHeight)};
};

// Device pixels that differ between `a` and `b` and lie outside `area` (logical pixels).
QString changedOutside(const QImage& a, const QImage& b, const QRect& area, qreal ratio) {
    QString failures;
    int differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) == b.pixel(x, y))
                continue;
            ++differing;
            const QPoint logical(static_cast<int>(std::floor(x / ratio)),
                                 static_cast<int>(std::floor(y / ratio)));
            if (!area.contains(logical) && failures.size() < 400)
                failures += QStringLiteral(" (%1,%2)").arg(x).arg(y);
        }
    }
    if (differing == 0)
        return QStringLiteral("nothing changed");
    return failures;
}
} // namespace

using Step = std::function<void(DiagramTicks&)>;
Q_DECLARE_METATYPE(Step)

// Refresh hands over where the image changed since the last Refresh: around the diagram's
// points, the old ones put back included, after a tick; all of it after a clear, a text or a
// new pixel ratio; nothing where nothing was drawn. The next Refresh starts afresh.
void TestImageSurface::refreshHandsOverChangedArea_data() {
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<Step>("step");
    QTest::addColumn<QString>("expected"); // "small", "whole" or "none"

    const Step tick = [](DiagramTicks& d) { d.tick(1100); };
    // The old points put back and nothing drawn over them.
    const Step restoreOnly = [](DiagramTicks& d) { QVERIFY(d.surface.Restore()); };
    const Step line = [](DiagramTicks& d) { d.surface.Line(0.3f, 0.71f, 4.13f, 2.2f, kBlue); };
    const Step arc = [](DiagramTicks& d) {
        d.surface.Circle(8.3f, 9.1f, 0.8f, kWhite, 0.4f, 2.9f);
    };
    const Step cleared = [](DiagramTicks& d) { d.surface.Cls(); };
    const Step text = [](DiagramTicks& d) {
        d.surface.CurrentX(cm(10));
        d.surface.CurrentY(cm(10));
        d.surface.Print("M");
    };
    const Step newRatio = [](DiagramTicks& d) { d.surface.setDevicePixelRatio(1.25); };
    const Step nothing = [](DiagramTicks&) {};
    for (qreal ratio : {1.0, 1.5, 2.0}) {
        QTest::addRow("diagram tick, ratio %g", ratio) << ratio << tick << "small";
        QTest::addRow("restored only, ratio %g", ratio) << ratio << restoreOnly << "small";
    }
    QTest::newRow("slanted line") << 1.5 << line << "small";
    QTest::newRow("arc") << 1.5 << arc << "small";
    QTest::newRow("cleared") << 1.0 << cleared << "whole";
    QTest::newRow("text") << 1.5 << text << "whole";
    QTest::newRow("new pixel ratio") << 1.0 << newRatio << "whole";
    QTest::newRow("nothing drawn") << 1.0 << nothing << "none";
}

void TestImageSurface::refreshHandsOverChangedArea() {
    QFETCH(qreal, ratio);
    QFETCH(Step, step);
    QFETCH(QString, expected);

    DiagramTicks d(ratio);
    QList<QRect> handed;
    d.surface.setRefreshHandler([&](const QRect& area) { handed << area; });
    d.tick(1000);
    const QRect whole(QPoint(0, 0), d.surface.size());
    QCOMPARE(handed, QList<QRect>{whole}); // a new image
    const QImage before = d.surface.image().copy();

    step(d);
    if (handed.size() == 1) // the diagram shows what it drew itself
        d.surface.Refresh();
    QCOMPARE(handed.size(), 2);
    const QRect area = handed.last();
    if (expected == QLatin1String("whole")) {
        QCOMPARE(area, whole);
    } else if (expected == QLatin1String("none")) {
        QVERIFY(area.isEmpty());
    } else {
        QVERIFY(!area.isEmpty());
        QVERIFY(whole.contains(area));
        const double share = double(area.width()) * area.height() / whole.width() / whole.height();
        QVERIFY2(share < 0.05, qPrintable(QStringLiteral("%1 of the image").arg(share)));
        if (d.surface.image().size() == before.size()) {
            const QString outside = changedOutside(before, d.surface.image(), area, ratio);
            QVERIFY2(outside.isEmpty(), qPrintable(QStringLiteral("outside %1,%2 %3x%4:%5")
                                                       .arg(area.x())
                                                       .arg(area.y())
                                                       .arg(area.width())
                                                       .arg(area.height())
                                                       .arg(outside)));
        }
    }
    if (QTest::currentDataTag() == QByteArrayLiteral("diagram tick, ratio 1")) {
        for (int time : {1000, 1100})
            for (const QPointF& p : d.points(d.at(time)))
                QVERIFY2(area.contains(p.toPoint()),
                         qPrintable(QStringLiteral("point at %1, %2").arg(p.x()).arg(p.y())));
    }

    // Handed over once: the next Refresh has nothing more to show.
    d.surface.Refresh();
    QCOMPARE(handed.size(), 3);
    QVERIFY(handed.last().isEmpty());
}

QTEST_MAIN(TestImageSurface)
#include "tst_imagesurface.moc"

#include "fit.h"

#include <QTest>

#include <cmath>
#include <limits>

namespace {
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
// The window and its picture box in the design, pixels.
constexpr double kWidth = 775, kHeight = 614;
constexpr double kCanvasLeft = 3, kCanvasTop = 2, kCanvasWidth = 579, kCanvasHeight = 494;
// The diagram's panel beside the window, level with the picture box, and both together.
constexpr double kDiagramSide = 494, kGap = 8, kBothWidth = kWidth + kGap + kDiagramSide;

bool whole(double v) {
    return std::abs(v - std::round(v)) < 1e-6;
}
} // namespace

class TestFit : public QObject {
    Q_OBJECT
private slots:
    void viewports_data();
    void viewports();
    void badReports_data();
    void badReports();
    void canvas_data();
    void canvas();
    void diagramBeside_data();
    void diagramBeside();
};

void TestFit::viewports_data() {
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<double>("scale");

    QTest::newRow("the design's size") << kWidth << kHeight << 1.0 << 1.0;
    QTest::newRow("twice the design") << 1550.0 << 1228.0 << 1.0 << 2.0;
    QTest::newRow("projector, height decides") << 1920.0 << 1080.0 << 1.0 << 1080 / kHeight;
    QTest::newRow("tablet upright, width decides") << 768.0 << 1024.0 << 2.0 << 768 / kWidth;
    QTest::newRow("phone upright") << 390.0 << 844.0 << 3.0 << 390 / kWidth;
    QTest::newRow("phone across") << 844.0 << 390.0 << 3.0 << 390 / kHeight;
    QTest::newRow("tiny, under half the design") << 300.0 << 200.0 << 1.0 << 200 / kHeight;
    QTest::newRow("fractional ratio") << 1280.0 << 720.0 << 1.25 << 720 / kHeight;
    QTest::newRow("odd viewport") << 1001.0 << 777.0 << 1.5 << 777 / kHeight;
}

void TestFit::viewports() {
    QFETCH(double, width);
    QFETCH(double, height);
    QFETCH(double, ratio);
    QFETCH(double, scale);

    const WindowFit fit = fitWindow(width, height, ratio);
    QCOMPARE(fit.scale, scale);
    // Centred, moved by less than a device pixel to put the picture box on whole device pixels.
    const double step = 1 / ratio;
    QVERIFY(fit.left >= (width - kWidth * scale) / 2 - 1e-9);
    QVERIFY(fit.left < (width - kWidth * scale) / 2 + step);
    QVERIFY(fit.top >= (height - kHeight * scale) / 2 - 1e-9);
    QVERIFY(fit.top < (height - kHeight * scale) / 2 + step);
    QVERIFY(whole((fit.left + kCanvasLeft * scale) * ratio));
    QVERIFY(whole((fit.top + kCanvasTop * scale) * ratio));
    // One device pixel per backing pixel, within a device pixel of the design's size.
    const double k = scale * ratio;
    const CanvasFit& canvas = fit.canvas;
    QCOMPARE(canvas.devicePixelsPerPixel, k);
    QVERIFY(std::abs(canvas.width - kCanvasWidth * k) <= 0.5);
    QVERIFY(std::abs(canvas.height - kCanvasHeight * k) <= 0.5);
    QVERIFY(whole(canvas.cssWidth * k));
    QVERIFY(whole(canvas.cssHeight * k));
    QVERIFY(std::abs(canvas.cssWidth - kCanvasWidth) * k <= 0.5);
    QVERIFY(std::abs(canvas.cssHeight - kCanvasHeight) * k <= 0.5);
}

// What a page not laid out yet or a broken report can give: the design's size at ratio 1.
void TestFit::badReports_data() {
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<double>("scale");
    QTest::addColumn<double>("usedRatio");

    QTest::newRow("zero viewport") << 0.0 << 0.0 << 1.0 << 1.0 << 1.0;
    QTest::newRow("zero height") << 800.0 << 0.0 << 2.0 << 1.0 << 2.0;
    QTest::newRow("negative width") << -775.0 << 614.0 << 1.0 << 1.0 << 1.0;
    QTest::newRow("NaN width") << kNaN << 614.0 << 1.0 << 1.0 << 1.0;
    QTest::newRow("infinite height") << 775.0 << kInf << 1.0 << 1.0 << 1.0;
    QTest::newRow("zero ratio") << 1550.0 << 1228.0 << 0.0 << 2.0 << 1.0;
    QTest::newRow("NaN ratio") << 1550.0 << 1228.0 << kNaN << 2.0 << 1.0;
    QTest::newRow("negative ratio") << 775.0 << 614.0 << -2.0 << 1.0 << 1.0;
}

void TestFit::badReports() {
    QFETCH(double, width);
    QFETCH(double, height);
    QFETCH(double, ratio);
    QFETCH(double, scale);
    QFETCH(double, usedRatio);

    const WindowFit fit = fitWindow(width, height, ratio);
    QCOMPARE(fit.scale, scale);
    QCOMPARE(fit.canvas.devicePixelsPerPixel, scale * usedRatio);
    QVERIFY(std::isfinite(fit.left) && std::isfinite(fit.top));
    QCOMPARE(fit.canvas.width, static_cast<int>(std::lround(kCanvasWidth * scale * usedRatio)));
    QCOMPARE(fit.canvas.height, static_cast<int>(std::lround(kCanvasHeight * scale * usedRatio)));
}

// The picture box alone, as the page makes it before the first fit and at each new scale.
void TestFit::canvas_data() {
    QTest::addColumn<double>("k"); // device pixels per design pixel
    QTest::addColumn<double>("usedK");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");

    QTest::newRow("one to one") << 1.0 << 1.0 << 579 << 494;
    QTest::newRow("twice") << 2.0 << 2.0 << 1158 << 988;
    QTest::newRow("fractional, rounded") << 1.25 << 1.25 << 724 << 618;
    QTest::newRow("tiny, at least a pixel") << 0.001 << 0.001 << 1 << 1;
    QTest::newRow("zero") << 0.0 << 1.0 << 579 << 494;
    QTest::newRow("negative") << -2.0 << 1.0 << 579 << 494;
    QTest::newRow("NaN") << kNaN << 1.0 << 579 << 494;
    QTest::newRow("infinite") << kInf << 1.0 << 579 << 494;
}

void TestFit::canvas() {
    QFETCH(double, k);
    QFETCH(double, usedK);
    QFETCH(int, width);
    QFETCH(int, height);

    const CanvasFit fit = fitCanvas(k);
    QCOMPARE(fit.devicePixelsPerPixel, usedK);
    QCOMPARE(fit.width, width);
    QCOMPARE(fit.height, height);
    // Shown at exactly its backing store's size in device pixels.
    QCOMPARE(fit.cssWidth * usedK, double(width));
    QCOMPARE(fit.cssHeight * usedK, double(height));
}

void TestFit::diagramBeside_data() {
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::addColumn<double>("ratio");

    QTest::newRow("projector, width decides") << 1920.0 << 1080.0 << 1.0;
    QTest::newRow("laptop at 1.25") << 1536.0 << 864.0 << 1.25;
    QTest::newRow("tall desktop") << 1280.0 << 1024.0 << 1.0;
    QTest::newRow("wide monitor, height decides") << 3440.0 << 1440.0 << 1.0;
    QTest::newRow("odd viewport") << 1501.0 << 701.0 << 1.5;
    QTest::newRow("tablet across") << 1180.0 << 820.0 << 2.0;
    QTest::newRow("exactly both") << kBothWidth << kHeight << 1.0;
}

// Window and panel scaled as one and centred; the panel right of the window, a gap apart, both
// on whole device pixels and inside the viewport; the window itself as the design has it.
void TestFit::diagramBeside() {
    QFETCH(double, width);
    QFETCH(double, height);
    QFETCH(double, ratio);

    const WindowFit fit = fitWindow(width, height, ratio, true);
    const double s = fit.scale;
    const double step = 1 / ratio;
    QVERIFY(s <= width / kBothWidth && s <= height / kHeight);
    QVERIFY(s > std::min(width / kBothWidth, height / kHeight) * 0.99);
    const double both = kBothWidth * s;
    QVERIFY(fit.left >= (width - both) / 2 - 1e-9);
    QVERIFY(fit.left < (width - both) / 2 + step);
    QVERIFY(whole((fit.left + kCanvasLeft * s) * ratio));
    QVERIFY(whole((fit.top + kCanvasTop * s) * ratio));
    QCOMPARE(fit.canvas.devicePixelsPerPixel, s * ratio);

    const double windowRight = fit.left + kWidth * s;
    QVERIFY(fit.diagramLeft > windowRight + kGap * s - step);
    QVERIFY(fit.diagramLeft <= windowRight + kGap * s);
    QVERIFY(whole(fit.diagramLeft * ratio));
    QVERIFY(whole(fit.diagramTop * ratio));
    QCOMPARE(fit.diagramTop, fit.top + kCanvasTop * s);
    const CanvasFit& d = fit.diagram;
    QCOMPARE(d.devicePixelsPerPixel, s * ratio);
    QVERIFY(std::abs(d.width - kDiagramSide * s * ratio) <= 0.5);
    QCOMPARE(d.width, d.height);
    QCOMPARE(d.cssWidth * s * ratio, double(d.width));
    QVERIFY(fit.diagramLeft + d.cssWidth * s <= width + 1e-9);
    QVERIFY(fit.diagramTop + d.cssHeight * s <= height + 1e-9);
    QVERIFY(fit.top + kHeight * s <= height + step);

    // Closed, the fit is the window's alone, as ever.
    const WindowFit closed = fitWindow(width, height, ratio);
    QCOMPARE(closed.scale, std::min(width / kWidth, height / kHeight));
    QCOMPARE(closed.diagram.width, 0);
}

QTEST_APPLESS_MAIN(TestFit)
#include "tst_fit.moc"

#include "diagram.h"
#include "framevalues.h"
#include "mainwindow.h"
#include "orbitstate.h"
#include "palette.h"
#include "surfacewidget.h"

#include <QApplication>
#include <QBackingStore>
#include <QEvent>
#include <QFile>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>

namespace {
constexpr double kPxPerCm = 96 / 2.54;
constexpr QRgb kBackground = qRgb(64, 0, 0);
constexpr Rgb kRed = rgb(255, 0, 0);

float cm(double pixel) {
    return static_cast<float>(pixel / kPxPerCm);
}

int difference(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))});
}

// A line one logical pixel high at row 30, from column 20 to 200.
void drawLine(Surface& s) {
    s.Line(cm(20), cm(30), cm(200), cm(30), kRed);
    s.Refresh();
}

class PaintCounter : public QObject {
public:
    int paints = 0;
    QList<QRect> rects;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
            rects << static_cast<QPaintEvent*>(event)->rect();
        }
        return false;
    }
};

// Two offscreen screens side by side, the second at twice the pixel ratio.
const char kTwoScreens[] = R"({"screens": [
    {"name": "single", "x": 0, "y": 0, "width": 1000, "height": 800,
     "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
    {"name": "double", "x": 1000, "y": 0, "width": 1000, "height": 800,
     "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 2}]})";

// What the window shows, in device pixels: a partial repaint leaves the rest of it as it was,
// unlike QWidget::grab, which paints the whole widget anew. The offscreen platform shows the
// window's backing store; its screen grab would cut that to the logical size. Its screens of
// another pixel ratio paint at the logical size: device pixels need QT_SCALE_FACTOR.
QImage onScreen(const QWidget& w) {
    const qreal ratio = w.devicePixelRatioF();
    const QSize size(qRound(w.width() * ratio), qRound(w.height() * ratio));
    QImage shown;
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
        QPaintDevice* const device = w.backingStore()->paintDevice();
        if (device->devType() == QInternal::Image)
            shown = static_cast<const QImage*>(device)->copy(QRect(QPoint(0, 0), size));
    } else {
        shown = w.screen()->grabWindow(w.winId()).toImage();
    }
    return shown.convertToFormat(QImage::Format_RGB32);
}

// Device pixels where `shown` differs from `image`, a few of them by position.
QString differences(const QImage& shown, const QImage& image) {
    if (shown.size() != image.size())
        return QStringLiteral("%1x%2 shown for %3x%4")
            .arg(shown.width())
            .arg(shown.height())
            .arg(image.width())
            .arg(image.height());
    QString where;
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (shown.pixel(x, y) != image.pixel(x, y) && ++count <= 8)
                where += QStringLiteral(" (%1,%2)").arg(x).arg(y);
        }
    }
    return count == 0 ? QString() : QStringLiteral("%1 pixels:%2").arg(count).arg(where);
}
} // namespace

class TestSurfaceWidget : public QObject {
    Q_OBJECT
private slots:
    void fixedSizeAndBackground();
    void refreshPaintsAtOnce();
    void newPixelRatioDrawnAtOnce();
    void windowRedrawsAtNewPixelRatio();
    void showsImageWhileDiagramTicks_data();
    void showsImageWhileDiagramTicks();
};

void TestSurfaceWidget::fixedSizeAndBackground() {
    SurfaceWidget w;
    QCOMPARE(w.size(), QSize(579, 494));
    QCOMPARE(w.minimumSize(), w.maximumSize());
    QCOMPARE(w.image().devicePixelRatio(), w.devicePixelRatioF());
    QCOMPARE(w.grab().toImage().pixel(300, 300), kBackground);
}

// Refresh puts the image on the screen inside the call, without waiting for the event loop,
// and the widget shows exactly the image.
void TestSurfaceWidget::refreshPaintsAtOnce() {
    SurfaceWidget w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    PaintCounter counter;
    w.installEventFilter(&counter);

    w.surface().Line(cm(20), cm(30), cm(200), cm(30), kRed);
    QCOMPARE(counter.paints, 0);
    w.surface().Refresh();
    QCOMPARE(counter.paints, 1);

    const QImage shown = w.grab().toImage();
    QCOMPARE(shown.pixel(100, 30), w.image().pixel(100, 30));
    QCOMPARE(shown.pixel(100, 40), kBackground);
}

// Moved to a screen of another scaling, the widget makes its image anew at the new ratio and
// has the ratio handler draw on it, all within the move: the figure is there again at once,
// sharp at the new ratio. A move that keeps the ratio costs no redraw.
void TestSurfaceWidget::newPixelRatioDrawnAtOnce() {
    const QList<QScreen*> screens = QGuiApplication::screens();
    const auto byRatio = [](const QScreen* a, const QScreen* b) {
        return a->devicePixelRatio() < b->devicePixelRatio();
    };
    QScreen* const first = *std::min_element(screens.begin(), screens.end(), byRatio);
    QScreen* const second = *std::max_element(screens.begin(), screens.end(), byRatio);
    if (first->devicePixelRatio() != 1 || second->devicePixelRatio() == 1)
        QSKIP("needs a screen at pixel ratio 1 and one above: the offscreen platform as main() "
              "sets it up when QT_QPA_PLATFORM is offscreen");
    const qreal ratio = second->devicePixelRatio();

    SurfaceWidget w;
    int handled = 0;
    qreal ratioSeen = 0;
    bool blankSeen = false;
    w.setRatioHandler([&] {
        ++handled;
        ratioSeen = w.image().devicePixelRatio();
        blankSeen = w.image().pixel(w.image().rect().center()) == kBackground &&
                    w.image().pixel(QPoint(100, 30) * ratioSeen) == kBackground;
        drawLine(w.surface());
    });
    w.move(first->geometry().topLeft() + QPoint(20, 20));
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(w.screen(), first);
    drawLine(w.surface());
    handled = 0;

    w.move(first->geometry().topLeft() + QPoint(200, 100));
    QCOMPARE(handled, 0);

    PaintCounter counter;
    w.installEventFilter(&counter);
    w.move(second->geometry().topLeft() + QPoint(20, 20));
    // No event loop ran since the move.
    QCOMPARE(w.screen(), second);
    QCOMPARE(handled, 1);
    QCOMPARE(ratioSeen, ratio);
    QVERIFY2(blankSeen, "the handler drew on the old image, not on a new one");
    QCOMPARE(w.image().devicePixelRatio(), ratio);
    QCOMPARE(w.image().size(), QSize(qRound(579 * ratio), qRound(494 * ratio)));
    QVERIFY(counter.paints >= 1);

    // The line is one logical pixel high: as many rows of device pixels as the ratio.
    const int row = static_cast<int>(30 * ratio);
    const int column = static_cast<int>(100 * ratio);
    for (int dy = 0; dy < static_cast<int>(ratio); ++dy)
        QVERIFY2(difference(w.image().pixel(column, row + dy), kRed) <= 8,
                 qPrintable(QStringLiteral("device row %1").arg(row + dy)));
    QCOMPARE(w.image().pixel(column, row - 1), kBackground);
    QCOMPARE(w.image().pixel(column, row + static_cast<int>(ratio)), kBackground);

    // And the widget shows it.
    const QImage shown = w.grab().toImage();
    QCOMPARE(shown.devicePixelRatio(), ratio);
    QCOMPARE(shown.pixel(column, row), w.image().pixel(column, row));

    w.move(first->geometry().topLeft() + QPoint(20, 20));
    QCOMPARE(handled, 2);
    QCOMPARE(w.image().devicePixelRatio(), first->devicePixelRatio());
    QCOMPARE(w.image().size(), QSize(579, 494));
    QVERIFY(difference(w.image().pixel(100, 30), kRed) <= 8);
}

// The whole window moved to a screen of another scaling: the figure is drawn again at once,
// at the new ratio, and nothing else changes.
void TestSurfaceWidget::windowRedrawsAtNewPixelRatio() {
    const QList<QScreen*> screens = QGuiApplication::screens();
    QScreen* first = nullptr;
    QScreen* second = nullptr;
    for (QScreen* screen : screens) {
        if (screen->devicePixelRatio() == 1)
            first = screen;
        else
            second = screen;
    }
    if (!first || !second)
        QSKIP("needs a screen at pixel ratio 1 and one above (see main)");
    const qreal ratio = second->devicePixelRatio();

    MainWindow window;
    window.move(first->geometry().topLeft() + QPoint(10, 10));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const int redraws = window.form().redrawCount();
    const std::string readout = window.form().Label10.Caption();
    const OrbitState& o = window.form().orbit();
    const QPointF sun(o.mx + o.e * o.a, o.my);
    const QRgb sunColour = 0xff000000u | palette::kStandard.sun;
    QCOMPARE(window.picture().image().pixel((sun * kPxPerCm).toPoint()), sunColour);

    window.move(second->geometry().topLeft() + QPoint(10, 10));
    QCOMPARE(window.screen(), second);
    const QImage& image = window.picture().image();
    QCOMPARE(image.devicePixelRatio(), ratio);
    QCOMPARE(image.size(), QSize(qRound(579 * ratio), qRound(494 * ratio)));
    // Drawn at once, without waiting for another event.
    QCOMPARE(window.form().redrawCount(), redraws + 1);
    QCOMPARE(image.pixel((sun * kPxPerCm * ratio).toPoint()), sunColour);
    QCOMPARE(window.form().Label10.Caption(), readout);
    const QImage shown = window.picture().grab().toImage();
    QCOMPARE(shown.pixel((sun * kPxPerCm * ratio).toPoint()), sunColour);
}

// The diagram ticking at one e, the time moving: each tick repaints only around its points,
// and the window shows exactly the surface's image after every tick, the old points gone. At
// the lowest pixel ratio of the screens; CTest runs it also at 1.5 and 2.
void TestSurfaceWidget::showsImageWhileDiagramTicks_data() {
    QTest::addColumn<double>("e");
    QTest::addColumn<int>("start"); // time position, of 10000 per orbit
    QTest::addColumn<int>("speed"); // time steps per tick
    QTest::newRow("e = 0.6") << 0.6 << 1000 << 37;
    // Near perihelion ν jumps far between ticks: the old and the new point lie apart.
    QTest::newRow("e = 0.97, fast after perihelion") << 0.97 << 20 << 151;
    // Across the end of the orbit the points jump from the right edge to the left.
    QTest::newRow("e = 0.6, across perihelion") << 0.6 << 9500 << 37;
}

void TestSurfaceWidget::showsImageWhileDiagramTicks() {
    QFETCH(double, e);
    QFETCH(int, start);
    QFETCH(int, speed);
    const QList<QScreen*> screens = QGuiApplication::screens();
    QScreen* const screen =
        *std::min_element(screens.begin(), screens.end(), [](const QScreen* a, const QScreen* b) {
            return a->devicePixelRatio() < b->devicePixelRatio();
        });

    const QSize size(494, 494);
    SurfaceWidget w(nullptr, palette::kStandard.background, size);
    OrbitState orbit;
    orbit.e = e;
    orbit.neueEllipse(5.2f);
    Diagram diagram(w.surface(), cm(size.width()), cm(size.height()));
    w.move(screen->geometry().topLeft() + QPoint(20, 20));
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(w.image().devicePixelRatio(), screen->devicePixelRatio());
    int time = start;
    diagram.zeichnen(e, computeFrame(orbit, time, 10000));
    QCoreApplication::processEvents();
    QString failures = differences(onScreen(w), w.image());
    QVERIFY2(failures.isEmpty(), qPrintable(failures));

    PaintCounter counter;
    w.installEventFilter(&counter);
    QList<bool> wrapped;
    for (int tick = 1; tick <= 40; ++tick) {
        wrapped << (time + speed >= 10000);
        time = (time + speed) % 10000;
        diagram.zeichnen(e, computeFrame(orbit, time, 10000));
        // No event loop ran: what the window shows is what the tick's repaint put there.
        failures = differences(onScreen(w), w.image());
        QVERIFY2(
            failures.isEmpty(),
            qPrintable(QStringLiteral("tick %1 at time %2: %3").arg(tick).arg(time).arg(failures)));
    }
    // One repaint a tick, a small one but where the points jumped across the whole diagram.
    QCOMPARE(counter.paints, 40);
    for (int tick = 0; tick < 40; ++tick) {
        const QRect r = counter.rects[tick];
        const double share = double(r.width()) * r.height() / size.width() / size.height();
        QVERIFY2(
            wrapped[tick] || share < 0.05,
            qPrintable(
                QStringLiteral("tick %1 repainted %2 of the widget").arg(tick + 1).arg(share)));
    }
}

// Under the offscreen platform, as CTest runs the Qt tests, two screens of different pixel
// ratios instead of the one it makes by default.
int main(int argc, char** argv) {
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("screens.json"));
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (dir.isValid() && (platform.isEmpty() || platform == "offscreen")) {
        QFile file(config);
        if (file.open(QIODevice::WriteOnly) && file.write(kTwoScreens) > 0) {
            file.close();
            qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config));
        }
    }
    QApplication app(argc, argv);
    TestSurfaceWidget test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_surfacewidget.moc"

#include "mainwindow.h"
#include "palette.h"
#include "surfacewidget.h"

#include <QApplication>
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

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// Two offscreen screens side by side, the second at twice the pixel ratio.
const char kTwoScreens[] = R"({"screens": [
    {"name": "single", "x": 0, "y": 0, "width": 1000, "height": 800,
     "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
    {"name": "double", "x": 1000, "y": 0, "width": 1000, "height": 800,
     "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 2}]})";
} // namespace

class TestSurfaceWidget : public QObject {
    Q_OBJECT
private slots:
    void fixedSizeAndBackground();
    void refreshPaintsAtOnce();
    void newPixelRatioDrawnAtOnce();
    void windowRedrawsAtNewPixelRatio();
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

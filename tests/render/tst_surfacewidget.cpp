/*
 * Checks the on-screen widget, which shows a drawing surface's image: it must have a fixed size of
 * 579 x 494 logical pixels, an image at the widget's own device pixel ratio, and the dark red
 * background. A paint-counting event filter shows that drawing alone paints nothing, while the
 * surface's Refresh paints exactly once before it returns.
 */
#include "surfacewidget.h"

#include <QEvent>
#include <QTest>

namespace {
constexpr double kPxPerCm = 96 / 2.54;
constexpr QRgb kBackground = qRgb(64, 0, 0);

// Surface calls take centimetres, so pixel positions are turned back into cm; cm(30) lands on row
// 30.
float cm(double pixel) {
    return static_cast<float>(pixel / kPxPerCm);
}

class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++paints;
        // Returning false lets every paint event reach the widget, so counting never changes what
        // is shown.
        return false;
    }
};
} // namespace

class TestSurfaceWidget : public QObject {
    Q_OBJECT
private slots:
    void fixedSizeAndBackground();
    void refreshPaintsAtOnce();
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

    w.surface().Line(cm(20), cm(30), cm(200), cm(30), qRgb(255, 0, 0));
    QCOMPARE(counter.paints, 0);
    w.surface().Refresh();
    QCOMPARE(counter.paints, 1);

    const QImage shown = w.grab().toImage();
    QCOMPARE(shown.pixel(100, 30), w.image().pixel(100, 30));
    QCOMPARE(shown.pixel(100, 40), kBackground);
}

QTEST_MAIN(TestSurfaceWidget)
#include "tst_surfacewidget.moc"

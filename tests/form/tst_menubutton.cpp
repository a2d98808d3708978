#include "design.h"
#include "fit.h"
#include "menubutton.h"
#include "twips.h"

#include <QtTest>

// The page's menu button: a finger's size at every fit, inside the viewport, over no control
// of the design.
class TestMenuButton : public QObject {
    Q_OBJECT

private slots:
    void placed_data();
    void placed();
};

void TestMenuButton::placed_data() {
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::addColumn<double>("ratio");
    QTest::newRow("design size") << 775.0 << 614.0 << 1.0;
    QTest::newRow("projector") << 1920.0 << 1080.0 << 1.0;
    QTest::newRow("tablet portrait") << 768.0 << 1024.0 << 2.0;
    QTest::newRow("tablet landscape") << 1024.0 << 768.0 << 2.0;
    QTest::newRow("phone portrait") << 390.0 << 844.0 << 3.0;
    QTest::newRow("phone landscape") << 844.0 << 390.0 << 3.0;
    QTest::newRow("small, window's shape") << 640.0 << 507.0 << 1.0;
    QTest::newRow("4K") << 3840.0 << 2160.0 << 1.0;
}

void TestMenuButton::placed() {
    QFETCH(double, width);
    QFETCH(double, height);
    QFETCH(double, ratio);
    const WindowFit fit = fitWindow(width, height, ratio);
    const MenuButtonPlace b = menuButtonPlace(fit, width, height);
    QVERIFY(b.size >= kMinTouchTarget);
    QVERIFY2(b.left >= 0 && b.top >= 0, qPrintable(QString("%1 %2").arg(b.left).arg(b.top)));
    // The window itself may stand out by less than a device pixel, moved onto whole pixels.
    QVERIFY2(b.left + b.size <= width + 1 && b.top + b.size <= height + 1,
             qPrintable(QString("%1 %2").arg(b.left).arg(b.top)));
    const QRectF button(b.left, b.top, b.size, b.size);
    for (const design::Control& c : design::kControls) {
        if (c.kind == design::Kind::Timer)
            continue;
        // Auto-sized labels keep left and top; their design size is what they start with.
        const QRectF control(fit.left + twips::toPixels(c.left) * fit.scale,
                             fit.top + twips::toPixels(c.top) * fit.scale,
                             twips::toPixels(c.width) * fit.scale,
                             twips::toPixels(c.height) * fit.scale);
        QVERIFY2(!button.intersects(control), c.name.data());
    }
}

QTEST_APPLESS_MAIN(TestMenuButton)
#include "tst_menubutton.moc"

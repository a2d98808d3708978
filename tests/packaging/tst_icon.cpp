// The window icon reaches the program through the kepler_icons library exactly as the
// program links it, at every rendered size, and shows the figure in the program's colours.

#include "keplericon.h"

#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QTest>

class TestIcon : public QObject {
    Q_OBJECT

private slots:
    void everySizeLoads();
    void drawnInTheProgramsColours_data();
    void drawnInTheProgramsColours();
    void cornersAreTransparent();
};

void TestIcon::everySizeLoads() {
    const QIcon icon = kepler::applicationIcon();
    QVERIFY(!icon.isNull());
    const QList<QSize> sizes = icon.availableSizes();
    QVERIFY(sizes.contains(QSize(16, 16)));
    QVERIFY(sizes.contains(QSize(256, 256)));
    for (const QSize& size : sizes) {
        QVERIFY2(QFile::exists(QStringLiteral(":/icons/kepler-animation-%1.png").arg(size.width())),
                 qPrintable(QStringLiteral("no resource for %1 px").arg(size.width())));
        const QImage image(QStringLiteral(":/icons/kepler-animation-%1.png").arg(size.width()));
        // A wrong file behind a size would be scaled silently by QIcon; read it directly.
        QCOMPARE(image.size(), size);
    }
}

void TestIcon::drawnInTheProgramsColours_data() {
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<QColor>("colour");
    // The drawing is 128 units wide, the image 256 pixels: every point at twice its coordinates.
    QTest::newRow("background inside the ellipse") << QPoint(128, 128) << QColor(64, 0, 0);
    QTest::newRow("sun in the right focus") << QPoint(206, 128) << QColor(250, 150, 50);
    QTest::newRow("real planet") << QPoint(110, 60) << QColor(250, 220, 200);
    QTest::newRow("virtual planet 2") << QPoint(110, 26) << QColor(75, 150, 150);
    QTest::newRow("auxiliary circle, top") << QPoint(128, 24) << QColor(100, 100, 100);
    QTest::newRow("ellipse, bottom") << QPoint(128, 196) << QColor(200, 180, 150);
}

void TestIcon::drawnInTheProgramsColours() {
    QFETCH(QPoint, pixel);
    QFETCH(QColor, colour);
    const QImage image = QImage(QStringLiteral(":/icons/kepler-animation-256.png"))
                             .convertToFormat(QImage::Format_ARGB32);
    QVERIFY(!image.isNull());
    QCOMPARE(image.pixelColor(pixel), colour);
}

void TestIcon::cornersAreTransparent() {
    const QImage image = QImage(QStringLiteral(":/icons/kepler-animation-256.png"))
                             .convertToFormat(QImage::Format_ARGB32);
    QVERIFY(!image.isNull());
    QCOMPARE(image.pixelColor(1, 1).alpha(), 0);
    QCOMPARE(image.pixelColor(254, 254).alpha(), 0);
}

QTEST_MAIN(TestIcon)
#include "tst_icon.moc"

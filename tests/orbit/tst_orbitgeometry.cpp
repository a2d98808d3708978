#include "orbitfixture.h"

#include <QTest>

#include <cmath>

class TestOrbitGeometry : public QObject {
    Q_OBJECT
private slots:
    void layout_data();
    void layout();
    void beforeEccentricityIsWritten();
    void repeatedCallsAgree();
};

void TestOrbitGeometry::layout_data() {
    QTest::addColumn<int>("position"); // eccentricity control, e = position / 10000
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("bTolerance");
    QTest::addColumn<double>("focusX");

    // Rounded values of the window's layout: a = 5.98, mx = 7.64, my = 6.64, from the label's
    // top T = 7530 twips as a = 0.45 T, my = 0.5 T, mx = my + 1; b = a sqrt(1 - e²) and the
    // focus mx + e a worked out from them by hand.
    QTest::newRow("circle e=0") << 0 << 5.98 << 0.005 << 7.64;
    QTest::newRow("start e=0.6") << 6000 << 4.78 << 0.005 << 11.2;
    QTest::newRow("largest e=0.9999") << 9999 << 0.085 << 0.0005 << 13.62;
}

void TestOrbitGeometry::layout() {
    QFETCH(int, position);
    QFETCH(double, b);
    QFETCH(double, bTolerance);
    QFETCH(double, focusX);

    const OrbitState o = orbitFor(position);
    QVERIFY(std::fabs(o.a - 5.98) < 0.005);
    QVERIFY(std::fabs(o.my - 6.64) < 0.005);
    QVERIFY(std::fabs(o.mx - 7.64) < 0.005);
    QVERIFY2(std::fabs(o.b - b) < bTolerance, qPrintable(QString::number(o.b)));
    QVERIFY2(std::fabs(o.focusX() - focusX) < 0.05, qPrintable(QString::number(o.focusX())));

    // The centre lies 1 cm further right than it lies below the top edge.
    QCOMPARE(o.mx, o.my + 1);
    // The auxiliary circle fits the drawing surface (15.3 x 13.1 cm) with room to spare.
    QVERIFY(std::fabs(o.mx - o.a - 1.66) < 0.005 && std::fabs(o.mx + o.a - 13.62) < 0.005);
    QVERIFY(std::fabs(o.my - o.a - 0.66) < 0.005 && std::fabs(o.my + o.a - 12.62) < 0.005);
    // The focus is left of the right vertex at every eccentricity.
    QVERIFY(o.focusX() < o.mx + o.a);
}

void TestOrbitGeometry::beforeEccentricityIsWritten() {
    OrbitState o;
    QCOMPARE(o.a, 0.0);
    QCOMPARE(o.b, 0.0);
    QCOMPARE(o.mx, 0.0);
    QCOMPARE(o.my, 0.0);
    o.neueEllipse(kLabelTopCm);
    QCOMPARE(o.b, o.a);
    QCOMPARE(o.focusX(), o.mx);
}

void TestOrbitGeometry::repeatedCallsAgree() {
    OrbitState o = orbitFor(9999);
    const OrbitState first = o;
    o.neueEllipse(kLabelTopCm);
    QCOMPARE(o.a, first.a);
    QCOMPARE(o.b, first.b);
    // Only b follows e.
    o.e = 0.3;
    o.neueEllipse(kLabelTopCm);
    QCOMPARE(o.a, first.a);
    QCOMPARE(o.mx, first.mx);
    QVERIFY(o.b > first.b);
}

QTEST_APPLESS_MAIN(TestOrbitGeometry)
#include "tst_orbitgeometry.moc"

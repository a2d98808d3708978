#include "framevalues.h"
#include "orbitfixture.h"

#include <QTest>

#include <cmath>
#include <tuple>

namespace {
constexpr double kPi = 3.14159265358979;
constexpr double kTwoPi = 6.28318530717958;
constexpr int kTimeMax = 10000;

struct Expected {
    double M, E, ny; // radians, to 7 decimals
    double r;        // cm, to 4 decimals
    double xP1, yP1, xP2, yP2, xP, yP, xS, yS;
};

void verifyNear(const char* what, double actual, double expected, double tolerance) {
    QVERIFY2(std::fabs(actual - expected) <= tolerance,
             qPrintable(QStringLiteral("%1 = %2, expected %3 +- %4")
                            .arg(what)
                            .arg(actual, 0, 'g', 17)
                            .arg(expected, 0, 'g', 17)
                            .arg(tolerance)));
}
} // namespace

Q_DECLARE_METATYPE(Expected)

class TestFrameValues : public QObject {
    Q_OBJECT
private slots:
    void tabulatedMoments_data();
    void tabulatedMoments();
    void turningPoints_data();
    void turningPoints();
    void circularOrbit_data();
    void circularOrbit();
    void nearParabolicStart();
};

// Moments whose values are known to four decimals (positions) and seven (angles): worked out
// apart from the program, E by bisection of Kepler's equation to the last bit of a double,
// ν = acos((cos E - e) / (1 - e cos E)), r = a (1 - e cos E), the positions from the layout's
// a, mx and my, then rounded.
void TestFrameValues::tabulatedMoments_data() {
    QTest::addColumn<int>("eccentricity");
    QTest::addColumn<int>("time");
    QTest::addColumn<Expected>("expected");

    QTest::newRow("start e=0.6 time 1000")
        << 6000 << 1000 << Expected{0.6283185, 1.1839896, 1.8628704, 4.6241, 12.4765, 3.1279,
                                    9.8957,    1.1057,    9.8957,    2.2128, 11.2272, 6.6410};
    // Second half of the orbit: the angles are folded for the arc cosine and mirrored back.
    QTest::newRow("e=0.6 time 7500")
        << 6000 << 7500 << Expected{4.7123890, 4.1918563, 3.7055505, 7.7605,  7.6410,  12.6180,
                                    4.6685,    11.8264,   4.6685,    10.7893, 11.2272, 6.6410};
}

void TestFrameValues::tabulatedMoments() {
    QFETCH(int, eccentricity);
    QFETCH(int, time);
    QFETCH(Expected, expected);

    const FrameValues f = computeFrame(orbitFor(eccentricity), time, kTimeMax);
    verifyNear("M", f.M, expected.M, 5e-8);
    verifyNear("E", f.E, expected.E, 5e-8);
    verifyNear("ny", f.ny, expected.ny, 5e-8);
    verifyNear("r", f.r, expected.r, 5e-5);
    verifyNear("xP1", f.xP1, expected.xP1, 5e-5);
    verifyNear("yP1", f.yP1, expected.yP1, 5e-5);
    verifyNear("xP2", f.xP2, expected.xP2, 5e-5);
    verifyNear("yP2", f.yP2, expected.yP2, 5e-5);
    verifyNear("xP", f.xP, expected.xP, 5e-5);
    verifyNear("yP", f.yP, expected.yP, 5e-5);
    verifyNear("xS", f.xS, expected.xS, 5e-5);
    verifyNear("yS", f.yS, expected.yS, 5e-5);
    // The real planet is the vertical projection of virtual planet 2 onto the ellipse.
    const OrbitState o = orbitFor(eccentricity);
    verifyNear("xP - xP2", f.xP - f.xP2, 0, 1e-13);
    verifyNear("yP on the ellipse", f.yP, o.my - o.b * std::sin(f.E), 1e-9);
}

// At the vertices all three planets coincide; the angles take their exact boundary values.
void TestFrameValues::turningPoints_data() {
    QTest::addColumn<int>("eccentricity");
    QTest::addColumn<int>("time");
    QTest::addColumn<double>("M");
    QTest::addColumn<double>("ny");      // exact
    QTest::addColumn<int>("vertex");     // +1 perihelion, -1 aphelion
    QTest::addColumn<double>("rFactor"); // r = a * rFactor
    // Near e = 1 the residual bound of 1e-10 leaves E less sharply determined.
    QTest::addColumn<double>("eTolerance");

    QTest::newRow("e=0.6 time 0") << 6000 << 0 << 0.0 << 0.0 << 1 << 0.4 << 1e-14;
    QTest::newRow("e=0.6 time 5000") << 6000 << 5000 << kPi << kPi << -1 << 1.6 << 1e-14;
    QTest::newRow("e=0.6 time 10000") << 6000 << 10000 << kTwoPi << kTwoPi << 1 << 0.4 << 1e-14;
    QTest::newRow("e=0.9999 time 5000") << 9999 << 5000 << kPi << kPi << -1 << 1.9999 << 1e-14;
    QTest::newRow("e=0.9999 time 10000")
        << 9999 << 10000 << kTwoPi << kTwoPi << 1 << 0.0001 << 1e-6;
}

void TestFrameValues::turningPoints() {
    QFETCH(int, eccentricity);
    QFETCH(int, time);
    QFETCH(double, M);
    QFETCH(double, ny);
    QFETCH(int, vertex);
    QFETCH(double, rFactor);
    QFETCH(double, eTolerance);

    const OrbitState o = orbitFor(eccentricity);
    const FrameValues f = computeFrame(o, time, kTimeMax);
    QCOMPARE(f.M, M);
    QCOMPARE(f.ny, ny);
    verifyNear("E", f.E, M, eTolerance);
    QVERIFY(f.E <= kTwoPi);
    verifyNear("r", f.r, o.a * rFactor, 1e-12);
    const double x = o.mx + vertex * o.a;
    for (const auto& [name, px, py] :
         {std::tuple{"virtual planet 1", f.xP1, f.yP1},
          std::tuple{"virtual planet 2", f.xP2, f.yP2}, std::tuple{"real planet", f.xP, f.yP}}) {
        verifyNear(name, px, x, 1e-9);
        verifyNear(name, py, o.my, 1e-9);
    }
    QCOMPARE(f.xS, o.e * o.a + o.mx);
    QCOMPARE(f.yS, o.my);
}

void TestFrameValues::circularOrbit_data() {
    QTest::addColumn<int>("time");
    QTest::newRow("time 1") << 1;
    QTest::newRow("quarter") << 2500;
    QTest::newRow("three quarters (folded)") << 7500;
    QTest::newRow("last step") << 9999;
}

// At e = 0 the three angles agree and the three planets coincide.
void TestFrameValues::circularOrbit() {
    QFETCH(int, time);
    const OrbitState o = orbitFor(0);
    const FrameValues f = computeFrame(o, time, kTimeMax);
    verifyNear("E", f.E, f.M, 1e-14);
    verifyNear("ny", f.ny, f.M, 1e-7);
    QCOMPARE(f.r, o.a);
    verifyNear("xP2", f.xP2, f.xP1, 1e-12);
    verifyNear("yP2", f.yP2, f.yP1, 1e-12);
    verifyNear("xP", f.xP, f.xP1, 1e-6);
    verifyNear("yP", f.yP, f.yP1, 1e-6);
    QCOMPARE(f.xS, o.mx);
}

void TestFrameValues::nearParabolicStart() {
    const OrbitState o = orbitFor(9999);
    const FrameValues f = computeFrame(o, 1, kTimeMax);
    verifyNear("M", f.M, 0.0006283, 5e-8);
    verifyNear("E", f.E, 0.1544170, 5e-8);
    verifyNear("ny", f.ny, 2.9592907, 5e-8);
    verifyNear("r", f.r, 0.0717, 5e-5);
    QVERIFY(f.xP < f.xS); // close to the sun, on its left
    QVERIFY(f.yP < f.yS);
}

QTEST_APPLESS_MAIN(TestFrameValues)
#include "tst_framevalues.moc"

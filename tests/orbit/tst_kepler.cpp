/*
 * Checks the Kepler solver and ACos from kepler.h with QtTest's data-driven slots: each _data slot
 * fills a table of rows, and QtTest runs the slot of the same name once per row, reading the
 * columns with QFETCH. Kepler(M, e, trace, reduction) returns the eccentric anomaly E, and a
 * KeplerTrace passed to it records the step count, the lowest and highest iterates and a
 * subtraction count. Results are judged by how far they miss Kepler's equation.
 */
#include "kepler.h"

#include <QTest>

#include <cmath>
#include <limits>
#include <type_traits>

namespace {
// Truncated decimal literals: arcCosine compares ACos(-1) with kPi at zero tolerance, so kPi must
// be the very double that ACos returns for -1.
constexpr double kPi = 3.14159265358979;
constexpr double kTwoPi = 6.28318530717958;

// The mean anomaly at a time position of the control (0 .. 10000).
double meanAnomaly(int timePosition) {
    // Maps the control's 0..10000 onto one turn: 1000 gives 0.1 · 2π ≈ 0.6283, 9999 falls just
    // short of 2π and 10000 reaches it.
    return timePosition / 10000.0 * kPi * 2;
}

// How far E misses M = E − e sin E; zero for an exact solution, and the known and hard cases must
// stay within 1e-10.
double residual(double E, double M, double e) {
    return std::fabs((e * std::sin(E) + M) - E);
}
} // namespace

class TestKepler : public QObject {
    Q_OBJECT
private slots:
    void circularOrbitReturnsM_data();
    void circularOrbitReturnsM();
    void perihelionAtEveryEccentricity_data();
    void perihelionAtEveryEccentricity();
    void knownSolutions_data();
    void knownSolutions();
    void hardCasesNearParabolicSettle_data();
    void hardCasesNearParabolicSettle();
    void arcCosine_data();
    void arcCosine();
    void arcCosineBeyondRangeIsNaN_data();
    void arcCosineBeyondRangeIsNaN();
};

void TestKepler::circularOrbitReturnsM_data() {
    QTest::addColumn<double>("M");
    QTest::newRow("0") << 0.0;
    QTest::newRow("0.1 turn") << meanAnomaly(1000);
    QTest::newRow("pi") << kPi;
    QTest::newRow("just below 2pi") << meanAnomaly(9999);
    QTest::newRow("2pi is not reduced") << kTwoPi;
}

void TestKepler::circularOrbitReturnsM() {
    QFETCH(double, M);
    KeplerTrace trace;
    // QCOMPARE on doubles is fuzzy, so it tolerates rounding in the returned M, even at 2π; the
    // single step shows that the loop stops at once when e is 0.
    QCOMPARE(Kepler(M, 0.0, &trace), M);
    QCOMPARE(trace.steps, 1);
}

void TestKepler::perihelionAtEveryEccentricity_data() {
    QTest::addColumn<double>("e");
    QTest::newRow("e=0") << 0.0;
    QTest::newRow("e=0.6") << 0.6;
    QTest::newRow("e=0.9999") << 0.9999;
}

void TestKepler::perihelionAtEveryEccentricity() {
    QFETCH(double, e);
    KeplerTrace trace;
    // At M = 0, E = 0 already satisfies the equation because sin 0 = 0, so even e = 0.9999 needs
    // one step.
    QCOMPARE(Kepler(0.0, e, &trace), 0.0);
    QCOMPARE(trace.steps, 1);
}

void TestKepler::knownSolutions_data() {
    QTest::addColumn<double>("M");
    QTest::addColumn<double>("e");
    QTest::addColumn<double>("expected");
    QTest::addColumn<double>("tolerance");
    QTest::addColumn<int>("steps");

    // E by bisection of Kepler's equation apart from the program, to the last bit of a double,
    // rounded; the steps are the solver's own count.
    QTest::newRow("aphelion e=0.6") << kPi << 0.6 << kPi << 2e-15 << 1;
    // Worked check: M ≈ 0.6283 and E ≈ 1.18399 give 0.6 · sin E ≈ 0.5557, and 0.6283 + 0.5557 ≈
    // 1.184; the 5e-8 tolerance covers the eight rounded digits of the expected value.
    QTest::newRow("start state e=0.6 at 0.1 turn")
        << meanAnomaly(1000) << 0.6 << 1.1839896 << 5e-8 << 4;
}

void TestKepler::knownSolutions() {
    QFETCH(double, M);
    QFETCH(double, e);
    QFETCH(double, expected);
    QFETCH(double, tolerance);
    QFETCH(int, steps);

    KeplerTrace trace;
    const double E = Kepler(M, e, &trace);
    QVERIFY2(std::fabs(E - expected) <= tolerance, qPrintable(QString::number(E, 'g', 17)));
    QCOMPARE(trace.steps, steps);
    QVERIFY(residual(E, M, e) <= 1e-10);
}

void TestKepler::hardCasesNearParabolicSettle_data() {
    QTest::addColumn<int>("timePosition");
    QTest::addColumn<double>("e");
    QTest::addColumn<double>("lowestAbove");
    QTest::addColumn<double>("lowestBelow");
    QTest::addColumn<double>("highestAbove");
    QTest::addColumn<double>("highestBelow");

    // The extremes of the iterates as the sweep tool reports them for these inputs.
    // The iterates dive to about -4.4e4 before the loop settles.
    QTest::newRow("largest e, time 529") << 529 << 0.9999 << -4.5e4 << -4.3e4 << 0.0 << 1e8;
    // One step overshoots to about 5.3e7; millions of subtractions bring it back.
    QTest::newRow("e one below largest, time 2") << 2 << 0.9998 << -1e9 << 1.0 << 5.2e7 << 5.4e7;
}

void TestKepler::hardCasesNearParabolicSettle() {
    QFETCH(int, timePosition);
    QFETCH(double, e);
    QFETCH(double, lowestAbove);
    QFETCH(double, lowestBelow);
    QFETCH(double, highestAbove);
    QFETCH(double, highestBelow);

    const double M = meanAnomaly(timePosition);
    for (const Reduction reduction : {Reduction::Fast, Reduction::Literal}) {
        KeplerTrace trace;
        const double E = Kepler(M, e, &trace, reduction);
        QVERIFY2(trace.lowest > lowestAbove && trace.lowest < lowestBelow,
                 qPrintable(QString::number(trace.lowest)));
        QVERIFY2(trace.highest > highestAbove && trace.highest < highestBelow,
                 qPrintable(QString::number(trace.highest)));
        QVERIFY(trace.steps <= kMaxNewtonSteps);
        QVERIFY(E >= 0 && E <= kTwoPi);
        QVERIFY(residual(E, M, e) <= 1e-10);
    }
    KeplerTrace literal;
    Kepler(M, e, &literal, Reduction::Literal);
    // Checked for time 2 alone, where an overshoot of about 5.3e7 divided by 2π ≈ 6.28 comes to
    // about 8.4 million subtractions.
    if (timePosition == 2)
        QVERIFY2(literal.maxSubtractions > 8'000'000 && literal.maxSubtractions < 9'000'000,
                 qPrintable(QString::number(literal.maxSubtractions)));
    // A null trace must be accepted, and both reductions must give the same E within QCOMPARE's
    // fuzzy comparison.
    QCOMPARE(Kepler(M, e, nullptr, Reduction::Fast), Kepler(M, e, nullptr, Reduction::Literal));
}

void TestKepler::arcCosine_data() {
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("expected");
    QTest::addColumn<double>("tolerance");

    QTest::newRow("1 gives exactly 0") << 1.0 << 0.0 << 0.0;
    QTest::newRow("-1 gives exactly the pi literal") << -1.0 << kPi << 0.0;
    QTest::newRow("0 gives the half-pi literal") << 0.0 << 1.5707963267949 << 0.0;
    QTest::newRow("0.5 gives pi/3") << 0.5 << std::acos(0.5) << 1e-13;
    QTest::newRow("-0.5 gives 2pi/3") << -0.5 << std::acos(-0.5) << 1e-13;
    // Near 1 acos is steep: for 1 − 2⁻⁵³ it is about √(2 · 2⁻⁵³) ≈ 1.5e-8, so the 1e-8 tolerance
    // asks for little more than the right magnitude.
    QTest::newRow("just inside 1")
        << std::nextafter(1.0, 0.0) << std::acos(std::nextafter(1.0, 0.0)) << 1e-8;
}

void TestKepler::arcCosine() {
    QFETCH(double, x);
    QFETCH(double, expected);
    QFETCH(double, tolerance);
    // The argument cannot change: a constant is taken as it is.
    static_assert(std::is_invocable_r_v<double, decltype(ACos), const double&>);
    const double result = ACos(x);
    QVERIFY2(std::fabs(result - expected) <= tolerance,
             qPrintable(QString::number(result, 'g', 17)));
    QVERIFY(result >= 0 && result <= kPi);
}

void TestKepler::arcCosineBeyondRangeIsNaN_data() {
    QTest::addColumn<double>("x");
    QTest::newRow("just above 1") << std::nextafter(1.0, 2.0);
    QTest::newRow("just below -1") << std::nextafter(-1.0, -2.0);
    QTest::newRow("2") << 2.0;
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN();
}

void TestKepler::arcCosineBeyondRangeIsNaN() {
    QFETCH(double, x);
    QVERIFY(std::isnan(ACos(x)));
}

QTEST_APPLESS_MAIN(TestKepler)
#include "tst_kepler.moc"

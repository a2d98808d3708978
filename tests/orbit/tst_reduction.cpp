#include "reduction.h"

#include <QTest>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

namespace {
constexpr double kTwoPi = 6.28318530717958;

bool sameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Values in the binade [2^k, 2^(k+1)): its edges, the neighbourhood of the first subtraction
// that leaves the binade, and seeded random mantissas. Fewer random values in the high
// binades, where one literal reduction costs millions of subtractions.
std::vector<double> binadeSample(int k, std::mt19937_64& rng) {
    const double low = std::ldexp(1.0, k);
    const double high = std::ldexp(1.0, k + 1);
    const double ulp = std::ldexp(1.0, k - 52);
    std::vector<double> values;
    for (int i = 0; i < 8; ++i) {
        values.push_back(low + i * ulp);
        values.push_back(std::nextafter(high, 0.0) - i * ulp);
        values.push_back(low + kTwoPi + (i - 4) * ulp);
        values.push_back(low + 2 * kTwoPi + (i - 4) * ulp);
        values.push_back(low + 3 * kTwoPi + (i - 4) * ulp);
    }
    const int randoms = k <= 12 ? 9000 : std::max(4, 8000 >> (k - 12));
    std::uniform_int_distribution<std::uint64_t> mantissa(0, (std::uint64_t{1} << 52) - 1);
    for (int i = 0; i < randoms; ++i)
        values.push_back(std::ldexp(1.0 + std::ldexp(static_cast<double>(mantissa(rng)), -52), k));
    return values;
}
} // namespace

class TestReduction : public QObject {
    Q_OBJECT
private slots:
    void leavesSmallValuesAlone_data();
    void leavesSmallValuesAlone();
    void tieBinadeFollowsParity_data();
    void tieBinadeFollowsParity();
    void fastMatchesLiteralInEveryBinade();
    void nonFiniteInputsReturn();
};

void TestReduction::leavesSmallValuesAlone_data() {
    QTest::addColumn<double>("E");
    QTest::newRow("2pi itself") << kTwoPi;
    QTest::newRow("zero") << 0.0;
    QTest::newRow("negative") << -4.4e4;
    QTest::newRow("just below 2pi") << std::nextafter(kTwoPi, 0.0);
}

void TestReduction::leavesSmallValuesAlone() {
    QFETCH(double, E);
    long long count = -1;
    QVERIFY(sameBits(reduceFast(E, &count), E));
    QCOMPARE(count, 0LL);
    QVERIFY(sameBits(reduceLiteral(E, &count), E));
    QCOMPARE(count, 0LL);
}

// In [8, 16) the exact difference E - 2π lies halfway between two doubles, so the rounding
// depends on the last bit of E: neighbouring values must not be shifted by the same amount.
void TestReduction::tieBinadeFollowsParity_data() {
    QTest::addColumn<double>("E");
    QTest::newRow("8") << 8.0;
    QTest::newRow("8 + 1 ulp") << std::nextafter(8.0, 16.0);
    QTest::newRow("12.5663706143592 + 1 ulp") << std::nextafter(2 * kTwoPi, 16.0);
    QTest::newRow("just below 16") << std::nextafter(16.0, 0.0);
    QTest::newRow("16") << 16.0;
    QTest::newRow("16 + 1 ulp") << std::nextafter(16.0, 32.0);
}

void TestReduction::tieBinadeFollowsParity() {
    QFETCH(double, E);
    long long fastCount = 0, literalCount = 0;
    const double fast = reduceFast(E, &fastCount);
    const double literal = reduceLiteral(E, &literalCount);
    QVERIFY2(sameBits(fast, literal), qPrintable(QString::number(fast, 'g', 17) + " vs " +
                                                 QString::number(literal, 'g', 17)));
    QCOMPARE(fastCount, literalCount);
}

void TestReduction::fastMatchesLiteralInEveryBinade() {
    std::mt19937_64 rng(20261213);
    long long checked = 0;
    for (int k = 2; k <= 26; ++k) {
        for (const double E : binadeSample(k, rng)) {
            if (!(E > kTwoPi))
                continue;
            long long fastCount = 0, literalCount = 0;
            const double fast = reduceFast(E, &fastCount);
            const double literal = reduceLiteral(E, &literalCount);
            if (!sameBits(fast, literal) || fastCount != literalCount)
                QFAIL(qPrintable(QStringLiteral("E = %1: fast %2 (%3 steps), literal %4 (%5)")
                                     .arg(E, 0, 'g', 17)
                                     .arg(fast, 0, 'g', 17)
                                     .arg(fastCount)
                                     .arg(literal, 0, 'g', 17)
                                     .arg(literalCount)));
            QVERIFY(fast > 0 && fast <= kTwoPi);
            ++checked;
        }
    }
    QVERIFY2(checked >= 100'000, qPrintable(QString::number(checked)));
}

// Nothing the solver produces gets here, but a spinning loop would freeze the window.
void TestReduction::nonFiniteInputsReturn() {
    const double inf = std::numeric_limits<double>::infinity();
    QCOMPARE(reduceFast(inf), inf);
    QCOMPARE(reduceLiteral(inf), inf);
    QVERIFY(std::isnan(reduceFast(std::numeric_limits<double>::quiet_NaN())));
    const double huge = std::ldexp(1.0, 60); // 2π is below half an ulp here
    QCOMPARE(reduceFast(huge), huge);
    QCOMPARE(reduceLiteral(huge), huge);
}

QTEST_APPLESS_MAIN(TestReduction)
#include "tst_reduction.moc"

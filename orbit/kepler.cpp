/*
 * Solves Kepler's equation for E by Newton's method, starting from E = M, reducing each iterate
 * and recording the steps and the range in a trace; also computes an arc cosine through an arc
 * tangent.
 */
#include "kepler.h"

#include "pi.h"

#include <algorithm>
#include <cmath>

double Kepler(double M, double e, KeplerTrace* trace, Reduction reduction) {
    double E = M;
    KeplerTrace t;
    t.lowest = t.highest = E;
    for (;;) {
        E = E - ((e * std::sin(E) - E) + M) / (e * std::cos(E) - 1);
        ++t.steps;
        t.lowest = std::min(t.lowest, E);
        t.highest = std::max(t.highest, E);
        long long subtractions = 0;
        E = reduction == Reduction::Fast ? reduceFast(E, &subtractions)
                                         : reduceLiteral(E, &subtractions);
        t.maxSubtractions = std::max(t.maxSubtractions, subtractions);
        // A residual that is not a number ends the loop as well.
        if (!(std::fabs((e * std::sin(E) + M) - E) > 1e-10))
            break;
    }
    if (trace)
        *trace = t;
    return E;
}

// Exact ends return directly, since the square root below would be zero there.
double ACos(double x) {
    if (x == 1)
        return 0;
    if (x == -1)
        return kPi;
    return std::atan(-x / std::sqrt(-x * x + 1)) + 1.5707963267949;
}

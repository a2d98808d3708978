#include "reduction.h"

#include "pi.h"

#include <cmath>
#include <cstdint>

double reduceLiteral(double E, long long* count) {
    long long n = 0;
    while (E > kTwoPi) {
        const double next = E - kTwoPi;
        if (next == E) // far beyond any iterate the solver produces: stop instead of spinning
            break;
        E = next;
        ++n;
    }
    if (count)
        *count = n;
    return E;
}

// Within one binade [2^(k-1), 2^k) every double is a multiple of its ulp u. As long as the
// exact difference E - 2π stays inside the binade, it is rounded to a multiple of u, so each
// subtraction removes exactly round(2π / u) * u, unless 2π / u has a fractional part of one
// half (a tie, decided by the parity of E). Runs of such subtractions are therefore done at
// once in integer units of u; the steps at binade edges and in tie binades stay literal.
double reduceFast(double E, long long* count) {
    long long n = 0;
    bool stuck = false; // 2π below half an ulp: subtracting changes nothing
    while (E > kTwoPi && !stuck) {
        // Small values take a handful of literal steps, cheaper than the bookkeeping below.
        double literalDownTo = 0;
        if (E >= 128 && std::isfinite(E)) {
            int k = 0;
            std::frexp(E, &k); // E = f * 2^k with f in [0.5, 1)
            literalDownTo = std::ldexp(0.5, k);
            const double perUlp = std::ldexp(kTwoPi, 53 - k); // 2π / u, exact
            if (k <= 53 && perUlp - std::floor(perUlp) != 0.5) {
                const auto step = static_cast<std::int64_t>(std::nearbyint(perUlp));
                const auto m = static_cast<std::int64_t>(std::ldexp(E, 53 - k)); // E / u, exact
                constexpr std::int64_t binadeStart = std::int64_t{1} << 52;      // 2^(k-1) / u
                // Two steps of margin keep every bulk step's exact result inside the binade.
                const std::int64_t run = step > 0 ? (m - binadeStart) / step - 2 : 0;
                if (run > 0) {
                    E = std::ldexp(static_cast<double>(m - run * step), k - 53);
                    n += run;
                }
            }
        }
        // The last few steps of the binade, and every step of a tie binade, one at a time.
        while (E > kTwoPi && E >= literalDownTo) {
            const double next = E - kTwoPi;
            if (next == E) {
                stuck = true;
                break;
            }
            E = next;
            ++n;
        }
    }
    if (count)
        *count = n;
    return E;
}

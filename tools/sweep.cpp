// Solves the frame for every input the controls can produce and checks the solver's claims:
// at most kMaxNewtonSteps Newton steps for this build, E within 0..2π, the real planet on the
// vertical of virtual planet 2 and on the ellipse. With --compare-literal it also checks that the
// fast reduction returns the same bits as one subtraction at a time. With --e-stride N only every
// N-th eccentricity is solved, with --e-from K only those from K ten-thousandths on. Exit status 1
// when a claim breaks.

#include "framevalues.h"
#include "design.h"
#include "kepler.h"
#include "pi.h"
#include "twips.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

// The limits are read from the design entries of the two bars, so the sweep covers exactly the
// eccentricity and time values the form can produce.
const int kEMax = design::control("HScroll1").max;
const int kTMax = design::control("HScroll2").max;

// A sweep position: k is the eccentricity bar value, v the time bar value; -1 means no frame has
// set it yet.
struct Where {
    int k = -1, v = -1;
};

// One thread's tallies. merge folds the parts together into totals and extremes over all frames
// solved.
struct Result {
    long long frames = 0;
    int maxSteps = 0;
    Where maxStepsAt;
    long long maxSubtractions = 0;
    Where maxSubtractionsAt;
    // Starting at plus and minus infinity means a part that solved no frames leaves the merged
    // extremes unchanged.
    double minE = INFINITY, maxE = -INFINITY;
    long long nonFiniteNy = 0;
    double maxDx = 0, maxDy = 0;
    long long literalMismatches = 0;
    Where firstMismatch;

    void merge(const Result& o) {
        frames += o.frames;
        // Strict comparisons keep the earlier part's position when two parts reach the same
        // maximum.
        if (o.maxSteps > maxSteps) {
            maxSteps = o.maxSteps;
            maxStepsAt = o.maxStepsAt;
        }
        if (o.maxSubtractions > maxSubtractions) {
            maxSubtractions = o.maxSubtractions;
            maxSubtractionsAt = o.maxSubtractionsAt;
        }
        minE = std::min(minE, o.minE);
        maxE = std::max(maxE, o.maxE);
        nonFiniteNy += o.nonFiniteNy;
        maxDx = std::max(maxDx, o.maxDx);
        maxDy = std::max(maxDy, o.maxDy);
        // The reported first mismatch comes from the earliest part that has any. With several
        // threads this need not be the smallest k.
        if (o.literalMismatches && !literalMismatches)
            firstMismatch = o.firstMismatch;
        literalMismatches += o.literalMismatches;
    }
};

// The top edge of the eccentricity label, which sizes the figure.
const float kLabelTop = twips::toCm(design::control("Label1").top);

// Thread i is started at firstK + i * stride and steps by stride * threadStride, so the threads
// interleave over every stride-th k without overlap. For example, with from 0, stride 2 and 4
// threads, thread 1 solves k = 2, 10, 18, and so on. A thread whose start lies beyond kEMax
// returns an empty Result.
void sweep(int firstK, int stride, int threadStride, bool compareLiteral, Result& out) {
    Result r;
    for (int k = firstK; k <= kEMax; k += stride * threadStride) {
        OrbitState o;
        // The ellipse is set up once per eccentricity and shared by all time values of that k.
        o.e = design::eccentricity(k);
        o.neueEllipse(kLabelTop);
        for (int v = 0; v <= kTMax; ++v) {
            KeplerTrace t;
            // The trace collects the Newton step count and the largest count of subtractions for
            // this frame.
            const FrameValues f = computeFrame(o, v, kTMax, &t);
            ++r.frames;
            if (t.steps > r.maxSteps) {
                r.maxSteps = t.steps;
                r.maxStepsAt = {k, v};
            }
            if (t.maxSubtractions > r.maxSubtractions) {
                r.maxSubtractions = t.maxSubtractions;
                r.maxSubtractionsAt = {k, v};
            }
            r.minE = std::min(r.minE, f.E);
            r.maxE = std::max(r.maxE, f.E);
            if (!std::isfinite(f.ny))
                ++r.nonFiniteNy;
            r.maxDx = std::max(r.maxDx, std::fabs(f.xP - f.xP2));
            // The expected y of the real planet from the ellipse's parametric form at the returned
            // E.
            r.maxDy = std::max(r.maxDy, std::fabs(f.yP - (o.my - o.b * std::sin(f.E))));
            if (compareLiteral) {
                const double literal = Kepler(f.M, o.e, nullptr, Reduction::Literal);
                const double fast = Kepler(f.M, o.e);
                // memcmp compares the bits themselves, so results that compare equal as doubles
                // but differ in bits, such as 0 and -0, still count as a mismatch.
                if (std::memcmp(&literal, &fast, sizeof literal) != 0) {
                    if (!r.literalMismatches)
                        r.firstMismatch = {k, v};
                    ++r.literalMismatches;
                }
            }
        }
    }
    // Each thread works on a local Result and writes its own slot once at the end.
    out = r;
}

bool check(bool ok, const char* claim) {
    // Pads the claim to a fixed width so the verdicts line up in one column.
    std::printf("  %-58s %s\n", claim, ok ? "ok" : "BROKEN");
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    bool compareLiteral = false;
    int stride = 1;
    int from = 0;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--compare-literal") == 0) {
            compareLiteral = true;
        } else if (std::strcmp(argv[i], "--e-stride") == 0 && i + 1 < argc) {
            // atoi returns 0 for text that is not a number, and max raises that to 1.
            stride = std::max(1, std::atoi(argv[++i]));
        } else if (std::strcmp(argv[i], "--e-from") == 0 && i + 1 < argc) {
            // Clamping keeps the starting k inside the bar's range, so thread 0 always solves at
            // least one eccentricity.
            from = std::clamp(std::atoi(argv[++i]), 0, kEMax);
        } else {
            std::fprintf(stderr, "usage: %s [--compare-literal] [--e-stride N] [--e-from K]\n",
                         argv[0]);
            return 2;
        }
    }

    const auto started = std::chrono::steady_clock::now();
#ifdef __EMSCRIPTEN__
    // Built without threads for Node.js.
    const int threads = 1;
    std::vector<Result> parts(1);
    sweep(from, stride, 1, compareLiteral, parts[0]);
#else
    // hardware_concurrency may report 0 when it cannot tell, so at least one thread is used.
    const int threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    // The vector is sized before any thread starts, so the references handed to the workers stay
    // valid.
    std::vector<Result> parts(static_cast<size_t>(threads));
    std::vector<std::thread> workers;
    for (int i = 0; i < threads; ++i)
        workers.emplace_back(sweep, from + i * stride, stride, threads, compareLiteral,
                             std::ref(parts[static_cast<size_t>(i)]));
    for (auto& w : workers)
        w.join();
#endif
    Result r;
    for (const auto& p : parts)
        r.merge(p);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    std::printf("frames solved:              %lld (e from %d, stride %d, %d threads)\n", r.frames,
                from, stride, threads);
    std::printf("most Newton steps:          %d at e = %d/10000, time %d\n", r.maxSteps,
                r.maxStepsAt.k, r.maxStepsAt.v);
    std::printf("most subtractions of 2pi:   %lld at e = %d/10000, time %d\n", r.maxSubtractions,
                r.maxSubtractionsAt.k, r.maxSubtractionsAt.v);
    std::printf("E returned:                 %.17g .. %.17g\n", r.minE, r.maxE);
    std::printf("frames with non-finite ny:  %lld\n", r.nonFiniteNy);
    std::printf("largest |xP - xP2|:         %.3g cm\n", r.maxDx);
    std::printf("largest |yP - (my-b sinE)|: %.3g cm\n", r.maxDy);
    if (compareLiteral)
        std::printf("fast vs literal reduction:  %lld mismatches%s\n", r.literalMismatches,
                    r.literalMismatches ? " (first shown below)" : "");
    std::printf("time taken:                 %.1f s\n", seconds);

    std::printf("claims:\n");
    bool ok = true;
    const std::string steps = "at most " + std::to_string(kMaxNewtonSteps) + " Newton steps";
    // Using &= instead of && evaluates and prints every claim, even after one has broken.
    ok &= check(r.maxSteps <= kMaxNewtonSteps, steps.c_str());
    ok &= check(r.minE >= 0 && r.maxE <= kTwoPi, "E within 0 .. 2pi");
    ok &= check(r.nonFiniteNy == 0, "ny finite everywhere");
    ok &= check(r.maxDx < 1e-13, "|xP - xP2| < 1e-13 cm");
    ok &= check(r.maxDy < 1e-9, "|yP - (my - b sin E)| < 1e-9 cm");
    if (compareLiteral) {
        ok &= check(r.literalMismatches == 0, "fast reduction bit-identical to the literal one");
        if (r.literalMismatches)
            std::printf("  first mismatch at e = %d/10000, time %d\n", r.firstMismatch.k,
                        r.firstMismatch.v);
    }
    return ok ? 0 : 1;
}

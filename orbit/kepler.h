#pragma once

#include "reduction.h"

// What one solve did, for the sweep tool and the tests.
struct KeplerTrace {
    int steps = 0;                 // Newton steps made
    long long maxSubtractions = 0; // most subtractions of 2π in one reduction
    double lowest = 0;             // smallest and largest iterate after a Newton step
    double highest = 0;
};

enum class Reduction { Fast, Literal };

// The most Newton steps a solve takes for any input the controls can give, as the sweep over
// all of them (tools/sweep) finds and checks: near e = 1 a step can overshoot by millions of
// turns, and after the reduction the iterates need a few dozen steps to settle. The loop does
// not stop at it; it is a bound to check, not a cap. The builds differ because sine and cosine
// come from different maths libraries (the system's C library natively, Emscripten's musl in
// WebAssembly), whose last bits differ; near e = 1 such a bit can cost a few more steps.
#ifdef __EMSCRIPTEN__
inline constexpr int kMaxNewtonSteps = 41;
#else
inline constexpr int kMaxNewtonSteps = 36;
#endif

// Solves E = M + e * sin(E) by Newton's method from the start value E = M, reducing every
// iterate above 2π by subtractions of 2π, until the residual is at most 1e-10.
// Both reductions give bit-identical results; Literal exists to prove that.
double Kepler(double M, double e, KeplerTrace* trace = nullptr,
              Reduction reduction = Reduction::Fast);

// Arc cosine as atan(-x / sqrt(1 - x²)) + 1.5707963267949, with exact 0 at 1 and π at -1;
// not a number beyond ±1.
double ACos(double x);

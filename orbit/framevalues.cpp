#include "framevalues.h"

#include "pi.h"

#include <cmath>

FrameValues computeFrame(const OrbitState& o, int value, int max, KeplerTrace* trace,
                         Reduction reduction) {
    FrameValues f;
    const double e = o.e, a = o.a, mx = o.mx, my = o.my;

    f.M = static_cast<double>(value) / static_cast<double>(max) * kPi * 2;
    f.E = Kepler(f.M, e, trace, reduction);
    f.r = (1 - e * std::cos(f.E)) * a;

    // The arc cosine covers 0..π only: fold the second half of the orbit onto the first.
    const bool folded = f.E > kPi;
    if (folded)
        f.E = kPi * 2 - f.E;
    f.ny = ACos(((std::cos(f.E) - e) * a) / f.r);
    if (std::fabs(f.E - kPi) < 1e-8) // opposite the perihelion the argument is -1: settle it
        f.ny = kPi;
    if (folded) {
        f.ny = kPi * 2 - f.ny;
        f.E = kPi * 2 - f.E;
    }

    f.xP1 = a * std::cos(f.M) + mx;
    f.yP1 = my - a * std::sin(f.M);
    f.xP2 = a * std::cos(f.E) + mx;
    f.yP2 = my - a * std::sin(f.E);
    f.xS = o.focusX();
    f.yS = my;
    f.xP = f.xS + f.r * std::cos(f.ny);
    f.yP = my - f.r * std::sin(f.ny);
    return f;
}

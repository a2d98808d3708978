#include "framevalues.h"

#include "pi.h"

#include <cmath>

Anomalies anomalies(double M, double e, double a, KeplerTrace* trace, Reduction reduction) {
    Anomalies n;
    n.E = Kepler(M, e, trace, reduction);
    n.r = (1 - e * std::cos(n.E)) * a;

    // The arc cosine covers 0..π only: fold the second half of the orbit onto the first.
    const bool folded = n.E > kPi;
    if (folded)
        n.E = kPi * 2 - n.E;
    n.ny = ACos(((std::cos(n.E) - e) * a) / n.r);
    if (std::fabs(n.E - kPi) < 1e-8) // opposite the perihelion the argument is -1: settle it
        n.ny = kPi;
    if (folded) {
        n.ny = kPi * 2 - n.ny;
        n.E = kPi * 2 - n.E;
    }
    return n;
}

FrameValues computeFrame(const OrbitState& o, int value, int max, KeplerTrace* trace,
                         Reduction reduction) {
    FrameValues f;
    const double a = o.a, mx = o.mx, my = o.my;

    f.M = static_cast<double>(value) / static_cast<double>(max) * kPi * 2;
    const Anomalies n = anomalies(f.M, o.e, a, trace, reduction);
    f.E = n.E;
    f.r = n.r;
    f.ny = n.ny;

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

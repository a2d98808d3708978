#pragma once

#include "kepler.h"
#include "orbitstate.h"

// The angles and positions of one moment, in radians and centimetres.
struct FrameValues {
    double M = 0, E = 0, r = 0, ny = 0;
    double xP1 = 0, yP1 = 0; // virtual planet 1, on the circle at angle M
    double xP2 = 0, yP2 = 0; // virtual planet 2, on the circle at angle E
    double xP = 0, yP = 0;   // the real planet, on the ellipse
    double xS = 0, yS = 0;   // the sun, in the right focus
};

// The eccentric anomaly, the radius and the true anomaly at mean anomaly M, for the orbit of
// eccentricity e and semi-major axis a, as the frame computes them.
struct Anomalies {
    double E = 0, r = 0, ny = 0;
};
Anomalies anomalies(double M, double e, double a, KeplerTrace* trace = nullptr,
                    Reduction reduction = Reduction::Fast);

// The frame for the time control at `value` of `max` (the two integers the control holds).
// `trace` and `reduction` are passed on to the solver.
FrameValues computeFrame(const OrbitState& orbit, int value, int max, KeplerTrace* trace = nullptr,
                         Reduction reduction = Reduction::Fast);

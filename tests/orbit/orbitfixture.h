#pragma once

#include "orbitstate.h"

// The window's eccentricity label stands 7530 twips below the top of the client area. Written
// out rather than read from the design: the orbit's tests stand below form/.
inline const float kLabelTopCm = static_cast<float>(7530 * 2.54 / 1440);

inline OrbitState orbitFor(int eccentricityPosition) {
    OrbitState o;
    o.e = eccentricityPosition / 10000.0;
    o.neueEllipse(kLabelTopCm);
    return o;
}

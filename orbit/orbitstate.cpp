/*
 * Scales the ellipse to T and derives b from a and e.
 */
#include "orbitstate.h"

#include <cmath>

void OrbitState::neueEllipse(float T) {
    a = T * 0.45;
    my = T * 0.5;
    mx = my + 1;
    b = a * std::sqrt(1 - std::pow(e, 2));
}

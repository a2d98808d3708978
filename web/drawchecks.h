#pragma once

// Stand-in for the core's shared argument checks of surfaces (render/): the same limits as the
// desktop surface. Replace with the core's helper once it lands, so that every surface
// rejects the same things.

#include "surface.h"

#include <cmath>

namespace webchecks {

// The float of 2π, slightly above the double, is a full turn.
inline constexpr float kTwoPi = static_cast<float>(6.28318530717958);
inline constexpr float kCoordinateLimit = 1e5f;
inline constexpr float kMaxPoints = 2048;

inline void requireCoordinate(float v) {
    if (!std::isfinite(v) || std::fabs(v) > kCoordinateLimit)
        throw DrawError("coordinate is not a finite number within the surface's reach");
}

inline void requireAngle(float v) {
    if (!std::isfinite(v) || std::fabs(v) > kTwoPi)
        throw DrawError("arc angle is not a finite number from -2pi to 2pi");
}

inline void requireAspect(float radius, float aspect) {
    if (!std::isfinite(aspect))
        throw DrawError("aspect is not a finite number");
    const double ry = std::fabs(static_cast<double>(radius) * static_cast<double>(aspect));
    if (!std::isfinite(ry) || ry > static_cast<double>(kCoordinateLimit))
        throw DrawError("ellipse is beyond the surface's reach");
}

inline void requireFontSize(float points) {
    if (!std::isfinite(points) || !(points > 0) || points > kMaxPoints)
        throw DrawError("font size out of range");
}

} // namespace webchecks

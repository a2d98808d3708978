#pragma once

// What the figure and the diagram draw alike, so that a planet and a point on a curve look the
// same.

// Radius of the planets and of the diagram's points, in centimetres.
inline constexpr float kPlanetRadius = 0.09f;

// Positions are worked out in double precision; the surface takes single precision.
inline float f32(double v) {
    return static_cast<float>(v);
}

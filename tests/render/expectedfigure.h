#pragma once

#include "framevalues.h"
#include "orbitstate.h"
#include "recordingsurface.h"

// The orbit at eccentricity `e` with the window's layout: the eccentricity label's top edge
// lies 7530 twips below the client area's top. Written out here rather than taken from the
// design table, so that the figures below do not follow a wrong entry there.
OrbitState orbitAt(double e);

// What each element of the figure asks of the surface, in the colours and places the figure
// prescribes, with the recording surface's text metrics for the letters.
namespace expect {
constexpr Rgb kGrey = rgb(100, 100, 100); // circle, virtual planet 1, the M mark
constexpr Rgb kTeal = rgb(75, 150, 150);  // virtual planet 2, the E mark
constexpr Rgb kNy = rgb(125, 110, 100);
constexpr Rgb kSun = rgb(250, 150, 50);

Primitives projection(const OrbitState& o, const FrameValues& f);
Primitives auxiliaryCircle(const OrbitState& o);
Primitives baseline(const OrbitState& o);
Primitives radialM(const OrbitState& o, const FrameValues& f);
Primitives arcAndLetterM(const OrbitState& o, const FrameValues& f);
Primitives markE(const OrbitState& o, const FrameValues& f, double labelRadius);
Primitives markNy(const OrbitState& o, const FrameValues& f);
Primitives orbitEllipse(const OrbitState& o);
Primitives planet1(const FrameValues& f);
Primitives planet2(const FrameValues& f);
Primitives planet(const FrameValues& f);
Primitives sun(const OrbitState& o);
// A letter in "Symbol" whose box is centred at distance R from (cx, cy) on the bisector of theta.
Primitive letter(const std::string& text, double points, double cx, double cy, double theta,
                 double R, Rgb color);
} // namespace expect

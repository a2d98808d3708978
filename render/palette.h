#pragma once

#include "surface.h"

// The colours of the figure, and the background the window and the surface share.
namespace palette {
inline constexpr Rgb kBackground = rgb(64, 0, 0);
inline constexpr Rgb kProjectionLine = rgb(80, 50, 20);
inline constexpr Rgb kProjectionSegment = rgb(110, 60, 20);
inline constexpr Rgb kCircle = rgb(100, 100, 100);
inline constexpr Rgb kEllipse = rgb(200, 180, 150);
inline constexpr Rgb kPlanet1 = rgb(100, 100, 100); // also the M mark
inline constexpr Rgb kPlanet2 = rgb(75, 150, 150);  // also the E mark
inline constexpr Rgb kPlanet = rgb(250, 220, 200);
inline constexpr Rgb kSun = rgb(250, 150, 50);
inline constexpr Rgb kNyMark = rgb(125, 110, 100);
} // namespace palette

#pragma once

#include "surface.h"

// The colours of the figure and of the window around it. The standard palette is the design's;
// the projector palette puts dark, saturated colours on a light background, so that every line
// and letter keeps a contrast of at least 4.5:1 in a lit room and M, E and ν stay apart for the
// common colour-vision deficiencies.
struct Palette {
    Rgb background; // the window and the surface
    Rgb text;       // labels and check boxes
    Rgb greyedText; // a disabled check box
    Rgb projectionLine;
    Rgb projectionSegment;
    Rgb circle;
    Rgb ellipse;
    Rgb planet1; // also the M mark
    Rgb planet2; // also the E mark
    Rgb planet;
    Rgb sun;
    Rgb nyMark;
};

namespace palette {
inline constexpr Palette kStandard{
    .background = rgb(64, 0, 0),
    .text = rgb(255, 255, 255),
    .greyedText = rgb(150, 150, 150),
    .projectionLine = rgb(80, 50, 20),
    .projectionSegment = rgb(110, 60, 20),
    .circle = rgb(100, 100, 100),
    .ellipse = rgb(200, 180, 150),
    .planet1 = rgb(100, 100, 100),
    .planet2 = rgb(75, 150, 150),
    .planet = rgb(250, 220, 200),
    .sun = rgb(250, 150, 50),
    .nyMark = rgb(125, 110, 100),
};

// The M mark stays the grey of the explanation's "grauer Planet" and the E mark a blue; the ν
// mark is a dark rust, apart from both in lightness as well as hue.
inline constexpr Palette kProjector{
    .background = rgb(255, 255, 255),
    .text = rgb(0, 0, 0),
    .greyedText = rgb(110, 110, 110),
    .projectionLine = rgb(125, 85, 45),
    .projectionSegment = rgb(160, 75, 0),
    .circle = rgb(100, 100, 100),
    .ellipse = rgb(50, 40, 30),
    .planet1 = rgb(100, 100, 100),
    .planet2 = rgb(0, 95, 190),
    .planet = rgb(110, 0, 50),
    .sun = rgb(185, 80, 0),
    .nyMark = rgb(150, 40, 0),
};
} // namespace palette

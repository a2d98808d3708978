#pragma once

#include "surface.h"

// The scroll bars as the page draws them, and the desktop too unless it keeps its platform's.
struct BarColours {
    Rgb face;  // behind the arrows
    Rgb frame; // around the whole bar
    Rgb trough;
    Rgb thumb;
    Rgb thumbEdge;
    Rgb arrow;
    Rgb focus; // the frame of the bar that has the keyboard
};

// The colours of the figure and of the window around it, its focus outlines, scroll bars and
// error note included. The standard palette is the design's; the projector palette puts dark,
// saturated colours on a light background, so that every line and letter keeps a contrast of at
// least 4.5:1 in a lit room (3:1 for thumbs against troughs and focus outlines against the
// window) and M, E and ν stay apart for the common colour-vision deficiencies.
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

    // The window's own parts around the figure.
    Rgb focus;            // the outline of the picture or a box that has the keyboard
    Rgb haltedBackground; // the veil over the window once the program has stopped on an error
    Rgb haltedText;       // the note on it
    BarColours bars;
    bool platformBars; // the desktop draws its platform's scroll bars, not `bars`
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
    .focus = rgb(255, 255, 255),
    .haltedBackground = rgb(0, 0, 0),
    .haltedText = rgb(255, 255, 255),
    .bars = {.face = rgb(240, 240, 240),
             .frame = rgb(176, 176, 176),
             .trough = rgb(226, 226, 226),
             .thumb = rgb(251, 251, 251),
             .thumbEdge = rgb(168, 168, 168),
             .arrow = rgb(64, 64, 64),
             .focus = rgb(61, 174, 233)},
    .platformBars = true,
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
    .focus = rgb(0, 0, 0),
    .haltedBackground = rgb(255, 255, 255),
    .haltedText = rgb(0, 0, 0),
    // A dark thumb on a light trough, at least 3:1 apart, and a dark blue focus frame.
    .bars = {.face = rgb(240, 240, 240),
             .frame = rgb(118, 118, 118),
             .trough = rgb(226, 226, 226),
             .thumb = rgb(100, 100, 100),
             .thumbEdge = rgb(60, 60, 60),
             .arrow = rgb(0, 0, 0),
             .focus = rgb(0, 80, 170)},
    .platformBars = false,
};
} // namespace palette

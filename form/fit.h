#pragma once

#include "design.h"

// The picture box's backing store: one device pixel per pixel it covers, whatever the scale, and
// the size it is shown at so that it shows exactly that.
struct CanvasFit {
    double devicePixelsPerPixel = 1; // device pixels per pixel of the design: the drawing's scale
    int width = 0, height = 0;       // the backing store, device pixels
    // Its size in pixels of the design; within a device pixel of the design's size.
    double cssWidth = 0, cssHeight = 0;
};

// Where the window stands in a browser's viewport: scaled uniformly to the largest size that
// fits, smaller or larger, and centred. The picture box's corner is moved onto a whole device
// pixel (by less than one), and its backing store's size rounded to whole device pixels.
struct WindowFit {
    double scale = 1;         // viewport pixels per pixel of the design
    double left = 0, top = 0; // the window's top-left corner in the viewport
    CanvasFit canvas;
    // The diagram's panel where it is open: right of the window, level with the picture box,
    // its top-left corner in the viewport on a whole device pixel, and its backing store.
    double diagramLeft = 0, diagramTop = 0;
    CanvasFit diagram;
};

// Between the window and the diagram's panel beside it, pixels of the design.
inline constexpr int kDiagramGap = 8;

// For a viewport of that size in its own pixels and that device pixel ratio; with `diagram` the
// window and the diagram's panel beside it are scaled and centred as one. A size or ratio that
// is not a positive finite number (a page not laid out yet, a broken report) is taken as the
// design's size and a ratio of 1.
WindowFit fitWindow(double viewportWidth, double viewportHeight, double devicePixelRatio,
                    bool diagram = false);

// A picture of that size in pixels of the design (the picture box's unless told) drawn at that
// many device pixels per pixel of the design; 1 for a number that is not positive and finite.
CanvasFit fitCanvas(double devicePixelsPerPixel, design::Size size = design::pictureSize());

// How the page lays the window out: the design's own places, scaled as a whole, or the compact
// layout's touch-sized column under or beside the figure.
enum class Arrangement { Design, Portrait, Landscape };

// The design while it fits at 0.8 of its size or more; below, the compact layout, across where
// the viewport is wider than tall. Each change needs the viewport to move past its boundary by a
// margin wider than a scroll bar, so that what a change does to the viewport (a scroll bar that
// comes or goes) cannot change it back. With `diagram` the design's scale is that of the window
// and the diagram's panel together. A size that is not a positive finite number keeps the
// arrangement as it is.
Arrangement chooseArrangement(double viewportWidth, double viewportHeight, Arrangement current,
                              bool diagram = false);

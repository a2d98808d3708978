#pragma once

// Where the window stands in a browser's viewport: scaled uniformly to the largest size that
// fits, smaller or larger, and centred. The picture box's backing store keeps one device pixel
// per pixel at every scale and device pixel ratio, so its corner is moved onto a whole device
// pixel (by less than one) and its size rounded to whole device pixels.
struct WindowFit {
    double scale = 1;         // viewport pixels per pixel of the design
    double left = 0, top = 0; // the window's top-left corner in the viewport
    double pixelRatio = 1;    // device pixels per viewport pixel, as used
    int canvasWidth = 0;      // the picture box's backing store, device pixels
    int canvasHeight = 0;

    // Device pixels per pixel of the design: what the picture box's drawing is scaled by.
    double devicePixelsPerPixel() const { return scale * pixelRatio; }
    // The picture box's size in pixels of the design, so that it shows its backing store
    // exactly; within a device pixel of the design's size.
    double canvasCssWidth() const { return canvasWidth / devicePixelsPerPixel(); }
    double canvasCssHeight() const { return canvasHeight / devicePixelsPerPixel(); }
};

// For a viewport of that size in its own pixels and that device pixel ratio. A size or ratio
// that is not a positive finite number (a page not laid out yet, a broken report) is taken as
// the design's size and a ratio of 1.
WindowFit fitWindow(double viewportWidth, double viewportHeight, double devicePixelRatio);

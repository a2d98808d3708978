#include "fit.h"

#include "design.h"
#include "twips.h"

#include <algorithm>
#include <cmath>

namespace {
bool usable(double v) {
    return std::isfinite(v) && v > 0;
}

// The smallest corner at or after `centred` that puts the picture box's edge, `offset` design
// pixels into the window, on a whole device pixel.
double aligned(double centred, double offset, double scale, double ratio) {
    const double edge = std::ceil((centred + offset * scale) * ratio - 1e-9) / ratio;
    return edge - offset * scale;
}

// Device pixels the corners of the window and the panel may each move by.
constexpr double kRoundingRoom = 3;

int pictureTop() {
    return twips::toPixels(design::control("P").top);
}

// What is fitted into the viewport, pixels of the design: the window, or the window and the
// diagram's panel beside it, level with the picture box.
design::Size fitted(bool diagram) {
    const design::Size window = design::windowSize();
    if (!diagram)
        return window;
    const design::Size panel = design::diagramSize();
    return {window.width + kDiagramGap + panel.width,
            std::max(window.height, pictureTop() + panel.height)};
}
} // namespace

WindowFit fitWindow(double viewportWidth, double viewportHeight, double devicePixelRatio,
                    bool diagram) {
    const design::Size all = fitted(diagram);
    const double width = all.width;
    const double height = all.height;
    if (!usable(viewportWidth) || !usable(viewportHeight)) {
        viewportWidth = width;
        viewportHeight = height;
    }
    const double ratio = usable(devicePixelRatio) ? devicePixelRatio : 1;

    WindowFit fit;
    fit.scale = std::min(viewportWidth / width, viewportHeight / height);
    // Beside the window the panel's corner is rounded onto a device pixel too: room for that,
    // so that it never reaches past the viewport.
    if (diagram)
        fit.scale = std::min(fit.scale, (viewportWidth - kRoundingRoom / ratio) / width);
    const design::Control& P = design::control("P");
    fit.left =
        aligned((viewportWidth - width * fit.scale) / 2, twips::toPixels(P.left), fit.scale, ratio);
    fit.top = aligned((viewportHeight - height * fit.scale) / 2, twips::toPixels(P.top), fit.scale,
                      ratio);
    fit.canvas = fitCanvas(fit.scale * ratio);
    if (diagram) {
        // Into the gap rather than past the viewport; the picture box's top edge is on a whole
        // device pixel already.
        const double left = fit.left + (design::windowSize().width + kDiagramGap) * fit.scale;
        fit.diagramLeft = std::floor(left * ratio + 1e-9) / ratio;
        fit.diagramTop = fit.top + pictureTop() * fit.scale;
        fit.diagram = fitCanvas(fit.scale * ratio, design::diagramSize());
    }
    return fit;
}

CanvasFit fitCanvas(double devicePixelsPerPixel, design::Size picture) {
    const double k = usable(devicePixelsPerPixel) ? devicePixelsPerPixel : 1;
    CanvasFit fit;
    fit.devicePixelsPerPixel = k;
    fit.width = std::max(1, static_cast<int>(std::lround(picture.width * k)));
    fit.height = std::max(1, static_cast<int>(std::lround(picture.height * k)));
    fit.cssWidth = fit.width / k;
    fit.cssHeight = fit.height / k;
    return fit;
}

namespace {
// Viewport pixels per pixel of the design below which the design's 11 px text and 16 px bars get
// too small for a finger, and the margin above it the design needs to come back.
constexpr double kCompactBelow = 0.8;
constexpr double kDesignFrom = 0.85;
// Width over height past which the compact layout puts the figure beside the controls, and the
// margin either side of it.
constexpr double kAcross = 1.0;
constexpr double kAcrossMargin = 0.05;
} // namespace

Arrangement chooseArrangement(double viewportWidth, double viewportHeight, Arrangement current,
                              bool diagram) {
    if (!usable(viewportWidth) || !usable(viewportHeight))
        return current;
    const design::Size window = fitted(diagram);
    const double scale = std::min(viewportWidth / window.width, viewportHeight / window.height);
    const double aspect = viewportWidth / viewportHeight;
    if (current == Arrangement::Design)
        return scale >= kCompactBelow ? Arrangement::Design
               : aspect > kAcross     ? Arrangement::Landscape
                                      : Arrangement::Portrait;
    if (scale >= kDesignFrom)
        return Arrangement::Design;
    if (current == Arrangement::Landscape)
        return aspect < kAcross - kAcrossMargin ? Arrangement::Portrait : Arrangement::Landscape;
    return aspect > kAcross + kAcrossMargin ? Arrangement::Landscape : Arrangement::Portrait;
}

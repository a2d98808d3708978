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
} // namespace

WindowFit fitWindow(double viewportWidth, double viewportHeight, double devicePixelRatio) {
    const design::Size window = design::windowSize();
    const double width = window.width;
    const double height = window.height;
    if (!usable(viewportWidth) || !usable(viewportHeight)) {
        viewportWidth = width;
        viewportHeight = height;
    }
    const double ratio = usable(devicePixelRatio) ? devicePixelRatio : 1;

    WindowFit fit;
    fit.scale = std::min(viewportWidth / width, viewportHeight / height);
    const design::Control& P = design::control("P");
    fit.left =
        aligned((viewportWidth - width * fit.scale) / 2, twips::toPixels(P.left), fit.scale, ratio);
    fit.top = aligned((viewportHeight - height * fit.scale) / 2, twips::toPixels(P.top), fit.scale,
                      ratio);
    fit.canvas = fitCanvas(fit.scale * ratio);
    return fit;
}

CanvasFit fitCanvas(double devicePixelsPerPixel) {
    const double k = usable(devicePixelsPerPixel) ? devicePixelsPerPixel : 1;
    const design::Size picture = design::pictureSize();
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

Arrangement chooseArrangement(double viewportWidth, double viewportHeight, Arrangement current) {
    if (!usable(viewportWidth) || !usable(viewportHeight))
        return current;
    const design::Size window = design::windowSize();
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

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

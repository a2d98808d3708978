#include "menubutton.h"

#include "design.h"
#include "twips.h"

#include <algorithm>

FreeCorner freeCorner() {
    // Below the time's label and the e label's bar, left of the animation box, to the window's
    // edges.
    const design::Control& above = design::control("Label3");
    const design::Control& right = design::control("Check1");
    const double top = twips::toPixels(above.top + above.height);
    return {0, top, static_cast<double>(twips::toPixels(right.left)),
            design::windowSize().height - top};
}

namespace {
// Right of the readout, between the explanation above it and the boxes' heading below, to the
// window's right edge: taller than the corner, for small fits.
FreeCorner besideReadout() {
    const design::Control& readout = design::control("Label10");
    const design::Control& above = design::control("Label9");
    const design::Control& below = design::control("Label6");
    const double left = twips::toPixels(readout.left + readout.width);
    const double top = twips::toPixels(above.top + above.height);
    return {left, top, design::windowSize().width - left,
            twips::toPixels(below.top) - top};
}

// The button centred in that free place of the window, if it takes it.
bool fits(const FreeCorner& free, const WindowFit& fit, double size, MenuButtonPlace& out) {
    const double width = free.width * fit.scale;
    const double height = free.height * fit.scale;
    if (width < size || height < size)
        return false;
    out = {fit.left + free.left * fit.scale + (std::min(width, height) - size) / 2,
           fit.top + free.top * fit.scale + (height - size) / 2, size};
    return true;
}

MenuButtonPlace placed(const WindowFit& fit, double viewportHeight) {
    const double size = kMinTouchTarget;
    MenuButtonPlace p;
    if (fits(freeCorner(), fit, size, p))
        return p;
    const double windowBottom =
        std::min(viewportHeight, fit.top + design::windowSize().height * fit.scale);
    const double below = viewportHeight - windowBottom;
    const double beside = fit.left;
    // Under the window's bottom-left corner, or left of it.
    if (below >= size)
        return {std::max(fit.left, 0.0), windowBottom + (std::min(below, 2 * size) - size) / 2,
                size};
    if (beside >= size)
        return {(std::min(beside, 2 * size) - size) / 2, windowBottom - size, size};
    if (fits(besideReadout(), fit, size, p))
        return p;
    // A tiny viewport: the corner, reaching into the surround under it.
    const FreeCorner corner = freeCorner();
    return {std::max(fit.left, 0.0),
            std::min(fit.top + corner.top * fit.scale, viewportHeight - size), size};
}
} // namespace

MenuButtonPlace menuButtonPlace(const WindowFit& fit, double viewportWidth,
                                double viewportHeight) {
    MenuButtonPlace p = placed(fit, viewportHeight);
    p.left = std::min(p.left, viewportWidth - p.size);
    return p;
}

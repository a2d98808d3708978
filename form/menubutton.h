#pragma once

#include "fit.h"

// Where the page's menu button stands: in the viewport's own pixels, never scaled below a
// finger's size. It takes the design's free corner at the bottom left (below the time's label,
// left of the animation box) while the fitted window leaves it a finger's size there, and
// otherwise the surround beside the window; it covers no control, text or figure.
struct MenuButtonPlace {
    double left = 0, top = 0; // viewport pixels
    double size = 0;          // square
};

// The smallest touch target, in viewport pixels.
inline constexpr double kMinTouchTarget = 44;

// The free corner of the design, in design pixels from the window's top-left corner.
struct FreeCorner {
    double left, top, width, height;
};
FreeCorner freeCorner();

MenuButtonPlace menuButtonPlace(const WindowFit& fit, double viewportWidth,
                                double viewportHeight);

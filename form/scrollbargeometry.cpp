/*
 * Lays out a scroll bar's arrows, trough and thumb in pixels from a Bar, and maps a pointer back
 * to a part or a value. measure derives every length along the bar, and each public function calls
 * it afresh, so parts, partAt, grabOffset and valueAt agree for the same Bar. stretch, along and
 * across swap the coordinates, so the same code serves both axes.
 */
#include "scrollbargeometry.h"

#include "twips.h"

#include <algorithm>
#include <cmath>

namespace scrollbargeometry {

namespace {
// The few numbers everything else follows from, all along the bar.
struct Along {
    int length;
    int arrow;
    int trough;
    long long range; // max - min, 0 for a bar with nothing to move through
    int thumbStart;  // from the trough's start
    int thumbLength;
};

Along measure(const Bar& bar) {
    Along a{};
    a.length = std::max(0, bar.length);
    // A bar 30 long with 20-pixel arrows gets arrows of 15 and a trough of 0.
    a.arrow = std::clamp(bar.arrowSize, 0, a.length / 2);
    a.trough = a.length - 2 * a.arrow;
    a.range = std::max(0LL, static_cast<long long>(bar.max) - bar.min);
    if (a.range == 0) {
        a.thumbLength = a.trough;
    } else {
        const long long page = std::max(0, bar.largeChange);
        // The thumb is to the trough as a page is to range plus page: trough 200, large change 10
        // and range 90 give 20, then raised to minThumb and capped at the trough; long long keeps
        // the product from overflowing.
        const long long proportional = a.trough * page / (a.range + page);
        a.thumbLength = static_cast<int>(
            std::min<long long>(a.trough, std::max<long long>(bar.minThumb, proportional)));
    }
    const double share =
        a.range > 0 ? std::clamp(static_cast<double>(static_cast<long long>(bar.value) - bar.min) /
                                     static_cast<double>(a.range),
                                 0.0, 1.0)
                    : 0;
    // A value outside min..max puts the thumb at an end; with no range the thumb starts at 0 and
    // fills the trough.
    a.thumbStart = static_cast<int>(std::lround(share * (a.trough - a.thumbLength)));
    return a;
}

// A stretch along the bar, across its whole thickness.
Rect stretch(const Bar& bar, int start, int length) {
    const int thickness = std::max(0, bar.thickness);
    if (bar.axis == Axis::Horizontal)
        return {start, 0, length, thickness};
    return {0, start, thickness, length};
}

double along(const Bar& bar, double x, double y) {
    return bar.axis == Axis::Horizontal ? x : y;
}

double across(const Bar& bar, double x, double y) {
    return bar.axis == Axis::Horizontal ? y : x;
}
} // namespace

Bar designBar(const design::Control& control) {
    const int height = twips::toPixels(control.height);
    return {.length = twips::toPixels(control.width),
            .thickness = height,
            .arrowSize = height,
            .minThumb = 26};
}

Parts parts(const Bar& bar) {
    const Along a = measure(bar);
    const int thumbAt = a.arrow + a.thumbStart;
    const int thumbEnd = thumbAt + a.thumbLength;
    Parts p;
    p.arrowBefore = stretch(bar, 0, a.arrow);
    p.trough = stretch(bar, a.arrow, a.trough);
    p.troughBefore = stretch(bar, a.arrow, a.thumbStart);
    p.thumb = stretch(bar, thumbAt, a.thumbLength);
    p.troughAfter = stretch(bar, thumbEnd, a.arrow + a.trough - thumbEnd);
    p.arrowAfter = stretch(bar, a.length - a.arrow, a.arrow);
    p.thumbStart = a.thumbStart;
    p.thumbLength = a.thumbLength;
    return p;
}

ScrollBar::Part partAt(const Bar& bar, double x, double y) {
    using Part = ScrollBar::Part;
    const Along a = measure(bar);
    const double s = along(bar, x, y);
    const double t = across(bar, x, y);
    // Written so that a point that is not a number lies outside.
    if (!(s >= 0 && s < a.length && t >= 0 && t < bar.thickness))
        return Part::None;
    if (s < a.arrow)
        return Part::LeftArrow;
    if (s >= a.length - a.arrow)
        return Part::RightArrow;
    const double inTrough = s - a.arrow;
    if (inTrough < a.thumbStart)
        return Part::LeftTrough;
    return inTrough < a.thumbStart + a.thumbLength ? Part::Thumb : Part::RightTrough;
}

double grabOffset(const Bar& bar, double x, double y) {
    const Along a = measure(bar);
    return along(bar, x, y) - a.arrow - a.thumbStart;
}

int valueAt(const Bar& bar, double x, double y, double grab) {
    const Along a = measure(bar);
    const int travel = a.trough - a.thumbLength;
    // A thumb that cannot travel, or a bar with no range, leaves no share to compute, so the value
    // stays.
    if (travel <= 0 || a.range == 0)
        return bar.value;
    // Arrow 17, grab 5, pointer at 77 and travel 110 give a share of 0.5; with min 0 and max 100
    // that is 50.
    const double share = (along(bar, x, y) - a.arrow - grab) / travel;
    // A pointer coordinate that is not a number gives a share that is not one, which std::clamp
    // would pass through to the rounding.
    if (std::isnan(share))
        return bar.value;
    const double position = std::clamp(share, 0.0, 1.0) * static_cast<double>(a.range) + bar.min;
    return static_cast<int>(std::lround(position));
}

} // namespace scrollbargeometry

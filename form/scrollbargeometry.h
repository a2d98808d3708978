#pragma once

#include "design.h"
#include "scrollbar.h"

// Where a scroll bar's parts lie, for a bar drawn by the front end itself: an arrow at each end,
// the trough between them and the thumb in it, sized in proportion to the large change as a page
// of a document is. Pixels throughout, from the bar's top-left corner; "before" is the left or
// top end, where the value is least. Pure arithmetic on integers, so that every front end and
// every layout, at any length and thickness, puts the parts on the same pixels.
namespace scrollbargeometry {

enum class Axis { Horizontal, Vertical };

struct Bar {
    int length = 0;    // along the bar, arrows included
    int thickness = 0; // across it
    int arrowSize = 0; // each arrow, along the bar; both shrink to half a bar too short for them
    int minThumb = 0;  // the thumb never gets shorter along the bar, unless the trough is
    int value = 0, min = 0, max = 0;
    int largeChange = 0;
    Axis axis = Axis::Horizontal;
};

struct Rect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const Rect&) const = default;
};

struct Parts {
    Rect arrowBefore, troughBefore, thumb, troughAfter, arrowAfter;
    Rect trough;         // between the arrows, the thumb in it
    int thumbStart = 0;  // from the trough's start, along the bar
    int thumbLength = 0; // along the bar
};

Parts parts(const Bar& bar);

// A bar of the design at its designed size: square arrows as tall as the bar, a thumb of at least
// 26 pixels; its value and range are left for the caller.
Bar designBar(const design::Control& control);

// The part under a point; None outside the bar.
ScrollBar::Part partAt(const Bar& bar, double x, double y);

// How far along the thumb a point lies, taken when the thumb is picked up so that it does not
// jump to the pointer.
double grabOffset(const Bar& bar, double x, double y);

// The value the thumb stands for when the pointer is at (x, y) and holds it `grab` along from its
// start: to the nearest whole value, Min and Max beyond the ends. A bar whose thumb cannot move
// keeps its value.
int valueAt(const Bar& bar, double x, double y, double grab);

} // namespace scrollbargeometry

#pragma once

#include "displayoptions.h"
#include "framevalues.h"

// Which elements of the figure a redraw draws, for the display options and the frame values of
// one moment. The redraw draws by it and the spoken description names by it, so that what is
// said is what is drawn. The sun is always drawn.
struct Visibility {
    bool projection = false; // the projection lines and the major axis
    bool circle = false;     // the auxiliary circle
    bool baseline = false;   // the common baseline of the M and E marks
    bool mRadial = false;    // the radial line of M; at M = 0 it lies on the baseline
    bool mArc = false;       // the arc and letter of M
    bool eMark = false;      // the radial line, arc and letter of E
    bool nyMark = false;     // the radial line, reference lines, arc and letter of ν
    bool ellipse = false;
    bool planet1 = false;
    bool planet2 = false;
    bool planet = false;
};

Visibility visibleElements(const DisplayOptions& options, const FrameValues& frame);

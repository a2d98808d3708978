#pragma once

// One display option as the redraw tests it: checked (1) or not (0), and whether its control
// takes input. Some elements ignore the second.
struct Toggle {
    int value = 0;
    bool enabled = true;
};

// What the figure shows, handed in by the window for one redraw.
struct DisplayOptions {
    Toggle planet;     // the real planet; brings up the ellipse
    Toggle nyAngle;    // the mark of ν at the sun; brings up the ellipse
    Toggle circle;     // the auxiliary circle
    Toggle planet1;    // virtual planet 1
    Toggle mAngle;     // the mark of M
    Toggle planet2;    // virtual planet 2
    Toggle eAngle;     // the mark of E
    Toggle projection; // the projection lines; brings up the ellipse, enabled or not
};

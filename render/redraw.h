#pragma once

#include "framevalues.h"
#include "orbitstate.h"
#include "surface.h"

#include <string>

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

// The one redraw of the figure: frame values, orbit figure, angle marks and readout.
class Redraw {
public:
    // `decimalSeparator` is the user's, for the readout.
    Redraw(Surface& P, const OrbitState& orbit, std::string decimalSeparator);

    // Computes the frame for the time control at `timeValue` of `timeMax`, draws it and
    // returns the readout text.
    std::string zeichnen(int timeValue, int timeMax, const DisplayOptions& options);
    // Everything after the frame computation: clears, draws, shows and returns the readout.
    // Public so that tests can hand in frame values the controls never produce.
    std::string drawFrame(const FrameValues& f, const DisplayOptions& options);

private:
    void EllipseZeichnen();
    void angleMarks(const FrameValues& f, const DisplayOptions& options);
    // Centres `letter` on the bisector of `theta` at distance R from (cx, cy), in `color`,
    // in the font set beforehand.
    void placeLetter(const std::string& letter, double cx, double cy, double theta, double R,
                     Rgb color);

    Surface& P;
    const OrbitState& orbit;
    const std::string decimalSeparator;
};

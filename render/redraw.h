#pragma once

#include "displayoptions.h"
#include "framevalues.h"
#include "orbitstate.h"
#include "palette.h"
#include "readout.h"
#include "surface.h"
#include "visibility.h"

#include <string>

// The one redraw of the figure: frame values, orbit figure, angle marks and readout.
class Redraw {
public:
    // `decimalSeparator` is the user's, for the readout.
    Redraw(Surface& P, const OrbitState& orbit, std::string decimalSeparator,
           const Palette& colours = palette::kStandard);

    // Computes the frame for the time control at `timeValue` of `timeMax`, draws it and
    // returns the readout's angles.
    Readout zeichnen(int timeValue, int timeMax, const DisplayOptions& options);
    // Everything after the frame computation: clears, draws, shows and returns the readout.
    // For a caller that needs the frame for more than the figure, and for tests that hand in
    // frame values the controls never produce.
    Readout drawFrame(const FrameValues& f, const DisplayOptions& options);

private:
    void EllipseZeichnen();
    void angleMarks(const FrameValues& f, const Visibility& visible);
    // Centres `letter` on the bisector of `theta` at distance R from (cx, cy), in `color`,
    // in the font set beforehand.
    void placeLetter(const std::string& letter, double cx, double cy, double theta, double R,
                     Rgb color);

    Surface& P;
    const OrbitState& orbit;
    const std::string decimalSeparator;
    const Palette colours;
};

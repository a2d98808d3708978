#pragma once

#include "framevalues.h"
#include "orbitstate.h"
#include "redrawhost.h"
#include "surface.h"

// The one redraw of the figure: frame values, orbit figure, angle marks and readout.
class Redraw {
public:
    Redraw(Surface& P, RedrawHost& host, const OrbitState& orbit);

    // Computes the frame for the time control's position, then draws it.
    void zeichnen();
    // Everything after the frame computation: clears, draws, shows and writes the readout.
    // Public so that tests can hand in frame values the controls never produce.
    void drawFrame(const FrameValues& f);

private:
    void EllipseZeichnen();
    // ... further private members are the implementer's
    Surface& P;
    RedrawHost& host;
    const OrbitState& orbit;
};

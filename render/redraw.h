#pragma once

#include "framevalues.h"
#include "orbitstate.h"
#include "redrawhost.h"
#include "surface.h"

#include <QString>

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
    void angleMarks(const FrameValues& f);
    // Centres `letter` on the bisector of `theta` at distance R from (cx, cy), in `color`,
    // in the font set beforehand.
    void placeLetter(const QString& letter, double cx, double cy, double theta, double R,
                     QRgb color);

    Surface& P;
    RedrawHost& host;
    const OrbitState& orbit;
    // The readout follows the locale the program was started with; asking the system locale
    // for it costs a lookup on every frame.
    const QString decimalPoint;
};

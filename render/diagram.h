#pragma once

#include "framevalues.h"
#include "palette.h"
#include "surface.h"

#include <limits>
#include <vector>

// Where the diagram's axes lie on its surface, in centimetres: M from 0 at `left` to 2π at
// `left + width`; the angles from 0 at `bottom` up to 2π at `bottom - height`.
struct PlotArea {
    double left = 0, bottom = 0, width = 0, height = 0;

    double x(double M) const;
    double y(double angle) const;
};

// One corner of a drawn curve, in centimetres on the surface.
struct CurvePoint {
    float x = 0, y = 0;
};
using Polyline = std::vector<CurvePoint>;

// The second redraw: E and ν against M over one orbit, with E = M as the reference, and the
// moment of the figure as points on both curves. The curves depend only on e and the size, so
// they are sampled once per e. The axes and curves are kept on the surface (Surface::Keep) once
// drawn; a redraw at the same e puts them back and draws only the points, where the surface
// can. The diagram takes the surface's one kept image as its own: nothing else on the surface
// keeps one.
class Diagram {
public:
    // No line of a curve strays further from the true curve than this, in logical pixels (half
    // a pixel, and a margin for the corners between the points the sampling checks).
    static constexpr double kTolerance = 0.2;

    // `width` and `height`: the surface's size in centimetres.
    Diagram(Surface& P, float width, float height, const Palette& colours = palette::kStandard);

    // Draws the diagram for eccentricity `e` with the moment `f` (its M, E and ν) on the
    // curves, and shows it: everything where e changed or the surface kept nothing, else the
    // points on the kept image.
    void zeichnen(double e, const FrameValues& f);

    const PlotArea& plot() const { return area; }
    // The curves for `e`, sampled where they bend; kept until another e is asked for.
    const Polyline& curveE(double e);
    const Polyline& curveNy(double e);
    // How often the curves have been sampled, for the tests of the cache.
    int samplings() const { return samplings_; }

private:
    void sample(double e);
    // Clears and draws all but the moment for `e`, and keeps that.
    void background(double e);
    void axes();
    void curve(const Polyline& line, Rgb color);
    void moment(const FrameValues& f);
    // `text` in the current font with its centre at (x, y).
    void centred(const std::string& text, double x, double y, Rgb color);

    Surface& P;
    const Palette colours;
    PlotArea area;
    double sampledE = std::numeric_limits<double>::quiet_NaN();
    // The e of the image the surface keeps; not a number while it keeps none of this diagram.
    double keptE = std::numeric_limits<double>::quiet_NaN();
    Polyline lineE, lineNy;
    int samplings_ = 0;
};

/*
 * Draws one frame of the orbit figure on a Surface and returns the readout. zeichnen works out the
 * frame values and hands them to drawFrame. drawFrame clears the surface, draws the projection,
 * circle, angle marks, ellipse, planets and sun in that order, refreshes the screen and builds the
 * readout. Every surface call runs inside step, so a call that throws, such as a DrawError for a
 * non-finite value, drops only itself, and the rest of the frame and the readout still follow.
 */
#include "redraw.h"

#include "figuresizes.h"
#include "fonts.h"
#include "palette.h"
#include "readout.h"
#include "stepguard.h"
#include "visibility.h"

#include <cmath>
#include <utility>

namespace {
constexpr float kSunRadius = 0.2f;
constexpr float kArcM = 0.9f;
constexpr float kArcE = 1.5f;
constexpr float kArcNy = 1.0f;
} // namespace

// P and orbit are kept as references and must outlive the Redraw; the palette is copied into
// `colours`, so a temporary palette argument is enough.
Redraw::Redraw(Surface& P_, const OrbitState& orbit_, std::string decimalSeparator_,
               const Palette& colours_)
    : P(P_), orbit(orbit_), decimalSeparator(std::move(decimalSeparator_)), colours(colours_) {}

Readout Redraw::zeichnen(int timeValue, int timeMax, const DisplayOptions& options) {
    return drawFrame(computeFrame(orbit, timeValue, timeMax), options);
}

Readout Redraw::drawFrame(const FrameValues& f, const DisplayOptions& o) {
    const double a = orbit.a, mx = orbit.mx, my = orbit.my;
    const Visibility v = visibleElements(o, f);

    // The order of the steps sets the stacking. Later shapes paint over earlier ones, so the
    // planet and sun discs cover the ends of the lines that run to their centres.
    step([&] { P.Cls(); });

    if (v.projection) {
        step([&] { P.Line(f32(f.xP), f32(my), f32(f.xP2), f32(f.yP2), colours.projectionLine); });
        step([&] {
            P.Line(f32(f.xP), f32(f.yP), f32(f.xP2), f32(f.yP2), colours.projectionSegment);
        });
        step([&] { P.Line(f32(mx - a), f32(my), f32(mx + a), f32(my), colours.projectionLine); });
    }

    if (v.circle)
        step([&] { P.Circle(f32(mx), f32(my), f32(a), colours.circle); });

    angleMarks(f, v);

    if (v.ellipse)
        step([&] { EllipseZeichnen(); });

    step([&] { P.FillStyle(Surface::kSolid); });

    if (v.planet1) {
        // A solid circle is filled with the fill colour rather than with its outline colour
        // argument, so the fill colour is set before each disc.
        step([&] { P.FillColor(colours.planet1); });
        step([&] { P.Circle(f32(f.xP1), f32(f.yP1), kPlanetRadius, colours.planet1); });
    }
    if (v.planet2) {
        step([&] { P.FillColor(colours.planet2); });
        step([&] { P.Circle(f32(f.xP2), f32(f.yP2), kPlanetRadius, colours.planet2); });
    }
    if (v.planet) {
        step([&] { P.FillColor(colours.planet); });
        step([&] { P.Circle(f32(f.xP), f32(f.yP), kPlanetRadius, colours.planet); });
    }

    // No option hides the sun.
    step([&] { P.FillColor(colours.sun); });
    step([&] { P.Circle(f32(f.xS), f32(f.yS), kSunRadius, colours.sun); });

    // The fill style persists between calls. Without this reset, the next frame's orbit circle and
    // ellipse would be drawn filled with the sun's colour.
    step([&] { P.FillStyle(Surface::kTransparent); });
    step([&] { P.Refresh(); });

    Readout readout;
    // This is also a step: if it throws, the readout stays empty and the drawn frame is still
    // shown.
    step([&] { readout = readoutOf(f.M, f.E, f.ny, decimalSeparator); });
    return readout;
}

void Redraw::EllipseZeichnen() {
    // The vertical semi-axis is a * (b / a) = b. For example, a = 4 and b = 3 give an aspect of
    // 0.75 and a 3 cm vertical semi-axis.
    P.Circle(f32(orbit.mx), f32(orbit.my), f32(orbit.a), colours.ellipse,
             Aspect{f32(orbit.b / orbit.a)});
}

void Redraw::angleMarks(const FrameValues& f, const Visibility& v) {
    const double a = orbit.a, mx = orbit.mx, my = orbit.my;

    if (v.baseline)
        step([&] { P.Line(f32(mx), f32(my), f32(mx + a), f32(my), colours.planet1); });

    if (v.mRadial)
        step([&] { P.Line(f32(mx), f32(my), f32(f.xP1), f32(f.yP1), colours.planet1); });

    if (v.mArc) {
        step([&] { P.Circle(f32(mx), f32(my), kArcM, colours.planet1, 0.0f, f32(f.M)); });
        // The font is set before placeLetter because it measures the letter in the current font.
        step([&] { P.FontName(std::string(fonts::kSymbolName)); });
        step([&] { P.FontSize(10); });
        placeLetter("M", mx, my, f.M, 0.5, colours.planet1);
    }

    if (v.eMark) {
        step([&] { P.Line(f32(mx), f32(my), f32(f.xP2), f32(f.yP2), colours.planet2); });
        step([&] { P.Circle(f32(mx), f32(my), kArcE, colours.planet2, 0.0f, f32(f.E)); });
        step([&] { P.FontSize(10); });
        step([&] { P.FontName(std::string(fonts::kSymbolName)); });
        // With the M arc shown, the letter stands between the M arc and the E arc.
        const double R = v.mArc ? 1.2 : 0.85;
        placeLetter("E", mx, my, f.E, R, colours.planet2);
    }

    if (v.nyMark) {
        const double xS = f.xS, yS = f.yS;
        const Rgb c = colours.nyMark;
        step([&] { P.Line(f32(xS), f32(yS), f32(f.xP), f32(f.yP), c); });
        // Two reference lines: together they reach the vertex or 1.1 cm, whichever is further.
        step([&] { P.Line(f32(xS), f32(yS), f32(xS + 1.1), f32(yS), c); });
        step([&] { P.Line(f32(xS), f32(yS), f32(mx + a), f32(yS), c); });
        step([&] { P.Circle(f32(xS), f32(yS), kArcNy, c, 0.0f, f32(f.ny)); });
        step([&] { P.FontName(std::string(fonts::kSymbolName)); });
        step([&] { P.FontSize(12); });
        // In the symbol font, "n" is drawn as ν.
        placeLetter("n", xS, yS, f.ny, 0.65, c);
        step([&] { P.FontName(std::string(fonts::kStartName)); });
    }
}

// The letter's centre lies at angle theta/2 and distance R. The y offset is subtracted because y
// runs downwards while angles turn counterclockwise on screen. Example: theta = π/2 and R = 1 give
// an offset of (0.707, −0.707) cm, and half the text size is taken off to reach the top-left
// corner. Each coordinate has its own step, so a failed measurement leaves only that coordinate as
// it was.
void Redraw::placeLetter(const std::string& letter, double cx, double cy, double theta, double R,
                         Rgb color) {
    step([&] {
        const double w = P.TextWidth(letter);
        P.CurrentX(f32(cx + R * std::cos(theta / 2) - w / 2));
    });
    step([&] {
        const double h = P.TextHeight(letter);
        P.CurrentY(f32(cy - R * std::sin(theta / 2) - h / 2));
    });
    step([&] { P.ForeColor(color); });
    step([&] { P.Print(letter); });
}

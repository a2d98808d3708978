#include "diagram.h"

#include "figuresizes.h"
#include "fonts.h"
#include "pi.h"
#include "pixels.h"
#include "stepguard.h"

#include <cmath>
#include <string>

namespace {
// Room around the axes for the tick labels and the letters, in centimetres: on the right half
// the last label and a margin. On a square surface the axes come out the same length.
constexpr double kLeft = 1.5;
constexpr double kRight = 0.7;
constexpr double kTop = 0.9;
constexpr double kBottom = 1.3;
constexpr double kTick = 0.15;
constexpr float kLabelPoints = 8;
constexpr float kLetterPoints = 10;

// The curves bend only near M = 0, π and 2π, where they also turn from convex to concave; a
// start grid with those at its corners leaves every interval bent one way.
constexpr int kStartIntervals = 16;
// A rising curve lies within any line across an interval narrower than the tolerance, so at any
// size a window can have the halving stops long before this; the bound only guards the recursion.
constexpr int kMaxDepth = 32;

struct Sample {
    double M;
    float xCm, yCm; // as drawn
    double x, y;    // the same in logical pixels
};

// Distance of p from the line segment a–b, in pixels; not a number for a point that is not one.
double deviation(const Sample& p, const Sample& a, const Sample& b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double lengthSquared = dx * dx + dy * dy;
    double t = lengthSquared > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / lengthSquared : 0;
    t = std::fmin(1.0, std::fmax(0.0, t));
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

template <typename AngleAt> class Sampler {
public:
    Sampler(const PlotArea& area_, AngleAt angleAt_) : area(area_), angleAt(angleAt_) {}

    Polyline run() {
        Sample a = at(0);
        keep(a);
        for (int i = 1; i <= kStartIntervals; ++i) {
            const Sample b = at(kTwoPi * i / kStartIntervals);
            refine(a, at((a.M + b.M) / 2), b, 0);
            a = b;
        }
        return std::move(out);
    }

private:
    Sample at(double M) const {
        const float x = f32(area.x(M)), y = f32(area.y(angleAt(M)));
        return {M, x, y, px(x), px(y)};
    }

    // A point the solver gives no number for is left out; the line joins its neighbours.
    void keep(const Sample& s) {
        if (std::isfinite(s.yCm))
            out.push_back({s.xCm, s.yCm});
    }

    // The curve from a to b, whose middle is m: one line where the quarter points and the
    // middle lie on it, else both halves.
    void refine(const Sample& a, const Sample& m, const Sample& b, int depth) {
        const Sample q1 = at((a.M + m.M) / 2);
        const Sample q3 = at((m.M + b.M) / 2);
        const bool bent = deviation(m, a, b) > Diagram::kTolerance ||
                          deviation(q1, a, b) > Diagram::kTolerance ||
                          deviation(q3, a, b) > Diagram::kTolerance;
        if (!bent || depth == kMaxDepth) {
            keep(b);
            return;
        }
        refine(a, q1, m, depth + 1);
        refine(m, q3, b, depth + 1);
    }

    const PlotArea& area;
    AngleAt angleAt;
    Polyline out;
};

template <typename AngleAt> Polyline sampled(const PlotArea& area, AngleAt angleAt) {
    return Sampler<AngleAt>(area, angleAt).run();
}

const char* const kTickLabels[] = {"0°", "90°", "180°", "270°", "360°"};
} // namespace

double PlotArea::x(double M) const {
    return left + M / kTwoPi * width;
}

double PlotArea::y(double angle) const {
    return bottom - angle / kTwoPi * height;
}

Diagram::Diagram(Surface& P_, float width, float height, const Palette& colours_)
    : P(P_), colours(colours_) {
    area.left = kLeft;
    area.bottom = height - kBottom;
    area.width = std::fmax(0.0, width - kLeft - kRight);
    area.height = std::fmax(0.0, height - kTop - kBottom);
}

const Polyline& Diagram::curveE(double e) {
    sample(e);
    return lineE;
}

const Polyline& Diagram::curveNy(double e) {
    sample(e);
    return lineNy;
}

void Diagram::sample(double e) {
    if (e == sampledE)
        return;
    // The same numbers as the figure's; a = 1, as the angles do not depend on it.
    lineE = sampled(area, [e](double M) { return anomalies(M, e, 1).E; });
    lineNy = sampled(area, [e](double M) { return anomalies(M, e, 1).ny; });
    sampledE = e;
    ++samplings_;
}

void Diagram::zeichnen(double e, const FrameValues& f) {
    bool restored = false;
    if (e == keptE)
        step([&] { restored = P.Restore(); });
    if (!restored)
        background(e);
    moment(f);
    step([&] { P.Refresh(); });
}

void Diagram::background(double e) {
    keptE = std::numeric_limits<double>::quiet_NaN();
    sample(e);
    step([&] { P.Cls(); });
    axes();
    // The reference first, so that the curves lie on it where they meet it.
    step([&] {
        P.Line(f32(area.x(0)), f32(area.y(0)), f32(area.x(kTwoPi)), f32(area.y(kTwoPi)),
               colours.planet1);
    });
    curve(lineE, colours.planet2);
    curve(lineNy, colours.nyMark);
    if (step([&] { P.Keep(); }))
        keptE = e;
}

void Diagram::axes() {
    const Rgb c = colours.text;
    const double left = area.x(0), right = area.x(kTwoPi);
    const double bottom = area.y(0), top = area.y(kTwoPi);
    step([&] { P.Line(f32(left), f32(bottom), f32(right), f32(bottom), c); });
    step([&] { P.Line(f32(left), f32(bottom), f32(left), f32(top), c); });

    step([&] { P.FontName(std::string(fonts::kStartName)); });
    step([&] { P.FontSize(kLabelPoints); });
    for (int k = 0; k <= 4; ++k) {
        const double angle = kPi / 2 * k;
        const std::string label = kTickLabels[k];
        const double x = area.x(angle), y = area.y(angle);
        step([&] { P.Line(f32(x), f32(bottom), f32(x), f32(bottom + kTick), c); });
        step([&] { P.Line(f32(left - kTick), f32(y), f32(left), f32(y), c); });
        step([&] {
            centred(label, x, bottom + kTick + 0.05 + P.TextHeight(label) / 2, c);
        });
        step([&] {
            const double w = P.TextWidth(label);
            centred(label, left - kTick - 0.08 - w / 2, y, c);
        });
    }

    // The axes' letters in the figure's font for angles: M below, E and ν above, each in the
    // colour of its curve.
    step([&] { P.FontName(std::string(fonts::kSymbolName)); });
    step([&] { P.FontSize(kLetterPoints); });
    step([&] { centred("M", (left + right) / 2, bottom + 0.95, c); });
    step([&] { centred("E", left - 0.15, top - 0.5, colours.planet2); });
    step([&] { centred("n", left + 0.2, top - 0.5, colours.nyMark); });
    step([&] { P.FontName(std::string(fonts::kStartName)); });
}

void Diagram::curve(const Polyline& line, Rgb color) {
    for (std::size_t i = 1; i < line.size(); ++i) {
        const CurvePoint a = line[i - 1], b = line[i];
        step([&] { P.Line(a.x, a.y, b.x, b.y, color); });
    }
}

void Diagram::moment(const FrameValues& f) {
    const float x = f32(area.x(f.M));
    step([&] { P.FillStyle(Surface::kSolid); });
    step([&] { P.FillColor(colours.planet2); });
    step([&] { P.Circle(x, f32(area.y(f.E)), kPlanetRadius, colours.planet2); });
    step([&] { P.FillColor(colours.nyMark); });
    step([&] { P.Circle(x, f32(area.y(f.ny)), kPlanetRadius, colours.nyMark); });
    step([&] { P.FillStyle(Surface::kTransparent); });
}

void Diagram::centred(const std::string& text, double x, double y, Rgb color) {
    const double w = P.TextWidth(text), h = P.TextHeight(text);
    P.CurrentX(f32(x - w / 2));
    P.CurrentY(f32(y - h / 2));
    P.ForeColor(color);
    P.Print(text);
}

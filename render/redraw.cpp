#include "redraw.h"

#include "readout.h"
#include "stepguard.h"

#include <QLocale>

#include <cmath>

namespace {
constexpr QRgb kProjectionLine = qRgb(80, 50, 20);
constexpr QRgb kProjectionSegment = qRgb(110, 60, 20);
constexpr QRgb kCircle = qRgb(100, 100, 100);
constexpr QRgb kEllipse = qRgb(200, 180, 150);
constexpr QRgb kPlanet1 = qRgb(100, 100, 100); // also the M mark
constexpr QRgb kPlanet2 = qRgb(75, 150, 150);  // also the E mark
constexpr QRgb kPlanet = qRgb(250, 220, 200);
constexpr QRgb kSun = qRgb(250, 150, 50);
constexpr QRgb kNyMark = qRgb(125, 110, 100);

constexpr float kPlanetRadius = 0.09f;
constexpr float kSunRadius = 0.2f;
constexpr float kArcM = 0.9f;
constexpr float kArcE = 1.5f;
constexpr float kArcNy = 1.0f;

constexpr int kSolid = 0;
constexpr int kTransparent = 1;

// Positions are worked out in double precision; the surface takes single precision.
float f32(double v) {
    return static_cast<float>(v);
}
} // namespace

Redraw::Redraw(Surface& P_, RedrawHost& host_, const OrbitState& orbit_)
    : P(P_), host(host_), orbit(orbit_), decimalPoint(QLocale::system().decimalPoint()) {}

void Redraw::zeichnen() {
    // A time control that cannot be read leaves M at 0: the frame of time 0.
    int value = 0;
    int max = 1;
    step([&] {
        const int v = host.timeValue();
        const int m = host.timeMax();
        value = v;
        max = m;
    });
    drawFrame(computeFrame(orbit, value, max));
}

void Redraw::drawFrame(const FrameValues& f) {
    const double e = orbit.e, a = orbit.a, mx = orbit.mx, my = orbit.my;

    step([&] { P.Cls(); });

    if (holds([&] {
            const bool checked = host.value(Option::cPrj) == 1;
            const bool enabled = host.enabled(Option::cPrj);
            return checked && enabled;
        })) {
        step([&] { P.Line(f32(f.xP), f32(my), f32(f.xP2), f32(f.yP2), kProjectionLine); });
        step([&] { P.Line(f32(f.xP), f32(f.yP), f32(f.xP2), f32(f.yP2), kProjectionSegment); });
        step([&] { P.Line(f32(mx - a), f32(my), f32(mx + a), f32(my), kProjectionLine); });
    }

    // The circle's own box is tested without its Enabled state.
    if (holds([&] { return host.value(Option::cKB) == 1; }))
        step([&] { P.Circle(f32(mx), f32(my), f32(a), kCircle); });

    angleMarks(f);

    // The ellipse comes with the planet, its angle, or the projection, enabled or not.
    if (holds([&] {
            const int p = host.value(Option::cP);
            const int ny = host.value(Option::cWny);
            const int prj = host.value(Option::cPrj);
            return p + ny > 0 || prj != 0;
        }))
        step([&] { EllipseZeichnen(); });

    step([&] { P.FillStyle(kSolid); });

    if (holds([&] {
            const bool checked = host.value(Option::cP1) == 1;
            const bool enabled = host.enabled(Option::cP1);
            return checked && enabled;
        })) {
        step([&] { P.FillColor(kPlanet1); });
        step([&] { P.Circle(f32(f.xP1), f32(f.yP1), kPlanetRadius, kPlanet1); });
    }
    if (holds([&] {
            const bool checked = host.value(Option::cP2) == 1;
            const bool enabled = host.enabled(Option::cP2);
            return checked && enabled;
        })) {
        step([&] { P.FillColor(kPlanet2); });
        step([&] { P.Circle(f32(f.xP2), f32(f.yP2), kPlanetRadius, kPlanet2); });
    }
    if (holds([&] { return host.value(Option::cP) == 1; })) {
        step([&] { P.FillColor(kPlanet); });
        step([&] { P.Circle(f32(f.xP), f32(f.yP), kPlanetRadius, kPlanet); });
    }

    // No option hides the sun.
    step([&] { P.FillColor(kSun); });
    step([&] { P.Circle(f32(mx + e * a), f32(my), kSunRadius, kSun); });

    step([&] { P.FillStyle(kTransparent); });
    step([&] { P.Refresh(); });

    QString text;
    step([&] { text = readoutText(f.M, f.E, f.ny, decimalPoint); });
    step([&] { host.setReadout(text); });
    step([&] { host.refreshReadout(); });
}

void Redraw::EllipseZeichnen() {
    P.Circle(f32(orbit.mx), f32(orbit.my), f32(orbit.a), kEllipse, Aspect{f32(orbit.b / orbit.a)});
}

void Redraw::angleMarks(const FrameValues& f) {
    const double e = orbit.e, a = orbit.a, mx = orbit.mx, my = orbit.my;
    // Every operand of a test is read, in order, so that a control failing anywhere in it
    // makes the whole test count as held.
    auto markM = [&] {
        const bool checked = host.value(Option::cWM) > 0;
        const bool enabled = host.enabled(Option::cWM);
        const bool positive = f.M > 0;
        return checked && enabled && positive;
    };
    QString letter;

    if (holds([&] {
            const int wm = host.value(Option::cWM);
            const int we = host.value(Option::cWE);
            const bool wmEnabled = host.enabled(Option::cWM);
            const bool weEnabled = host.enabled(Option::cWE);
            return wm + we > 0 && (wmEnabled || weEnabled);
        }))
        step([&] { P.Line(f32(mx), f32(my), f32(mx + a), f32(my), kPlanet1); });

    // The radial line of M needs no angle: at M = 0 it lies on the baseline.
    if (holds([&] {
            const bool checked = host.value(Option::cWM) > 0;
            const bool enabled = host.enabled(Option::cWM);
            return checked && enabled;
        }))
        step([&] { P.Line(f32(mx), f32(my), f32(f.xP1), f32(f.yP1), kPlanet1); });

    if (holds(markM)) {
        step([&] { P.Circle(f32(mx), f32(my), kArcM, kPlanet1, 0.0f, f32(f.M)); });
        step([&] { P.FontName(QStringLiteral("Symbol")); });
        step([&] { letter = QStringLiteral("M"); });
        step([&] { P.FontSize(10); });
        placeLetter(letter, mx, my, f.M, 0.5, kPlanet1);
    }

    if (holds([&] {
            const bool checked = host.value(Option::cWE) > 0;
            const bool enabled = host.enabled(Option::cWE);
            const bool positive = f.E > 0;
            return checked && enabled && positive;
        })) {
        step([&] { P.Line(f32(mx), f32(my), f32(f.xP2), f32(f.yP2), kPlanet2); });
        step([&] { P.Circle(f32(mx), f32(my), kArcE, kPlanet2, 0.0f, f32(f.E)); });
        step([&] { P.FontSize(10); });
        step([&] { P.FontName(QStringLiteral("Symbol")); });
        step([&] { letter = QStringLiteral("E"); });
        // With the M arc shown, the letter stands between the M arc and the E arc.
        double R = 0.85;
        if (holds(markM))
            R = 1.2;
        placeLetter(letter, mx, my, f.E, R, kPlanet2);
    }

    if (holds([&] {
            const bool checked = host.value(Option::cWny) > 0;
            const bool positive = f.ny > 0;
            return checked && positive;
        })) {
        const double focusX = mx + a * e;
        const QRgb c = kNyMark;
        step([&] { P.Line(f32(focusX), f32(my), f32(f.xP), f32(f.yP), c); });
        // Two reference lines: together they reach the vertex or 1.1 cm, whichever is further.
        step([&] { P.Line(f32(focusX), f32(my), f32(mx + a * e + 1.1), f32(my), c); });
        step([&] { P.Line(f32(focusX), f32(my), f32(mx + a), f32(my), c); });
        step([&] { P.Circle(f32(focusX), f32(my), kArcNy, c, 0.0f, f32(f.ny)); });
        step([&] { P.FontName(QStringLiteral("Symbol")); });
        step([&] { letter = QStringLiteral("n"); });
        step([&] { P.FontSize(12); });
        placeLetter(letter, focusX, my, f.ny, 0.65, c);
        step([&] { P.FontName(QStringLiteral("Verdana")); });
    }
}

void Redraw::placeLetter(const QString& letter, double cx, double cy, double theta, double R,
                         QRgb color) {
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

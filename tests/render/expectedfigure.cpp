/*
 * Builds the primitives each element of the figure is expected to send to the recording surface,
 * taking every point straight from OrbitState and FrameValues fields. Each element returns its own
 * short list, so a test can compare one element at a time.
 */
#include "expectedfigure.h"

#include <cmath>

OrbitState orbitAt(double e) {
    OrbitState o;
    o.e = e;
    // The 7530-twip offset in centimetres, at 1440 twips to the inch: 7530 × 2.54 / 1440 ≈ 13.28.
    o.neueEllipse(static_cast<float>(7530 * 2.54 / 1440));
    return o;
}

namespace expect {
Primitives projection(const OrbitState& o, const FrameValues& f) {
    return {line(f.xP, o.my, f.xP2, f.yP2, rgb(80, 50, 20)),
            line(f.xP, f.yP, f.xP2, f.yP2, rgb(110, 60, 20)),
            line(o.mx - o.a, o.my, o.mx + o.a, o.my, rgb(80, 50, 20))};
}

Primitives auxiliaryCircle(const OrbitState& o) {
    return {circle(o.mx, o.my, o.a, kGrey)};
}

Primitives baseline(const OrbitState& o) {
    return {line(o.mx, o.my, o.mx + o.a, o.my, kGrey)};
}

Primitives radialM(const OrbitState& o, const FrameValues& f) {
    return {line(o.mx, o.my, f.xP1, f.yP1, kGrey)};
}

// The top-left corner is shifted by half the box so that its centre lies at distance R along theta
// / 2, with y subtracted; for theta = π and R = 0.5 the centre is (cx, cy − 0.5). The width is
// taken from the character count.
Primitive letter(const std::string& text, double points, double cx, double cy, double theta,
                 double R, Rgb color) {
    const std::string font = "Symbol";
    const double w = RecordingSurface::textWidth(font, points, text.size());
    const double h = RecordingSurface::textHeight(points);
    return print(text, font, points, cx + R * std::cos(theta / 2) - w / 2,
                 cy - R * std::sin(theta / 2) - h / 2, color);
}

Primitives arcAndLetterM(const OrbitState& o, const FrameValues& f) {
    return {arc(o.mx, o.my, 0.9, 0, f.M, kGrey), letter("M", 10, o.mx, o.my, f.M, 0.5, kGrey)};
}

Primitives markE(const OrbitState& o, const FrameValues& f, double labelRadius) {
    return {line(o.mx, o.my, f.xP2, f.yP2, kTeal), arc(o.mx, o.my, 1.5, 0, f.E, kTeal),
            letter("E", 10, o.mx, o.my, f.E, labelRadius, kTeal)};
}

Primitives markNy(const OrbitState& o, const FrameValues& f) {
    // F is the point where the sun disc is drawn, so every ny line and the arc start at the sun.
    const double F = o.mx + o.a * o.e;
    return {line(F, o.my, f.xP, f.yP, kNy), line(F, o.my, F + 1.1, o.my, kNy),
            line(F, o.my, o.mx + o.a, o.my, kNy), arc(F, o.my, 1.0, 0, f.ny, kNy),
            letter("n", 12, F, o.my, f.ny, 0.65, kNy)};
}

Primitives orbitEllipse(const OrbitState& o) {
    return {ellipse(o.mx, o.my, o.a, o.b / o.a, rgb(200, 180, 150))};
}

Primitives planet1(const FrameValues& f) {
    return {disc(f.xP1, f.yP1, 0.09, kGrey)};
}

Primitives planet2(const FrameValues& f) {
    return {disc(f.xP2, f.yP2, 0.09, kTeal)};
}

Primitives planet(const FrameValues& f) {
    return {disc(f.xP, f.yP, 0.09, rgb(250, 220, 200))};
}

Primitives sun(const OrbitState& o) {
    return {disc(o.mx + o.e * o.a, o.my, 0.2, kSun)};
}
} // namespace expect

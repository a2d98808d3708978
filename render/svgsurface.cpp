#include "svgsurface.h"

#include "fonts.h"
#include "join.h"
#include "machinenumber.h"
#include "pi.h"
#include "pixels.h"
#include "surfacechecks.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// DejaVu Sans, which stands in for Verdana and carries the Greek letters, rises this part of its
// line height above the baseline.
constexpr double kAscentOfHeight = 0.928 / 1.164;

// A thousandth of a pixel is finer than any renderer draws.
std::string number(double v) {
    return machineNumber(v, 3);
}

// The document's size in centimetres, rounded down to a ten-thousandth: a renderer that rounds
// it up to whole pixels then comes out at our size, not a column more.
std::string centimetres(int pixels) {
    return machineNumber(std::floor(pixels / kPixelsPerCm * 1e4) / 1e4, 4);
}

std::string colour(Rgb c) {
    char text[8];
    std::snprintf(text, sizeof text, "#%06x", static_cast<unsigned>(c & 0xffffff));
    return text;
}

std::string escaped(const std::string& text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default:
            // XML has no place for control characters.
            if (static_cast<unsigned char>(c) >= 0x20 || c == '\t')
                out += c;
        }
    }
    return out;
}

// The point at `angle` on a circle, in the document's units.
std::string pointOn(double cx, double cy, double r, double angle) {
    return join(number(cx + r * std::cos(angle)), " ", number(cy - r * std::sin(angle)));
}

} // namespace

SvgSurface::SvgSurface(int width, int height, Surface& measure, Rgb background)
    : width_(width), height_(height), measure_(measure), background_(background) {}

void SvgSurface::Cls() {
    body_ = join("<rect width=\"100%\" height=\"100%\" fill=\"", colour(background_),
                 "\"/>\n");
}

void SvgSurface::Line(float x1, float y1, float x2, float y2, Rgb color) {
    for (const float v : {x1, y1, x2, y2})
        surfacechecks::coordinate(v);
    body_ += join("<line x1=\"", number(pixelCentre(x1)), "\" y1=\"", number(pixelCentre(y1)),
                  "\" x2=\"", number(pixelCentre(x2)), "\" y2=\"", number(pixelCentre(y2)),
                  "\" stroke=\"", colour(color), "\" stroke-linecap=\"square\"/>\n");
}

void SvgSurface::outline(float x, float y, float radius, Rgb color, float aspect) {
    surfacechecks::ellipse(x, y, radius, aspect);
    const double rx = std::fabs(px(radius));
    const double ry = rx * std::fabs(static_cast<double>(aspect));
    const std::string fill = filled() ? colour(fillColor()) : "none";
    const std::string centre =
        join("cx=\"", number(pixelCentre(x)), "\" cy=\"", number(pixelCentre(y)), "\" ");
    if (rx == ry)
        body_ += join("<circle ", centre, "r=\"", number(rx), "\"");
    else
        body_ += join("<ellipse ", centre, "rx=\"", number(rx), "\" ry=\"", number(ry), "\"");
    body_ += join(" fill=\"", fill, "\" stroke=\"", colour(color), "\"/>\n");
}

void SvgSurface::Circle(float x, float y, float radius, Rgb color) {
    outline(x, y, radius, color, 1.0f);
}

void SvgSurface::Circle(float x, float y, float radius, Rgb color, Aspect aspect) {
    outline(x, y, radius, color, aspect.value);
}

void SvgSurface::Circle(float x, float y, float radius, Rgb color, float start, float end) {
    const double span = surfacechecks::arcSpan(x, y, radius, start, end);
    if (span == 0)
        return;
    const double cx = pixelCentre(x);
    const double cy = pixelCentre(y);
    const double r = std::fabs(px(radius));
    const double from = static_cast<double>(start);
    // Counterclockwise on the screen is SVG's negative sweep. A full turn takes two halves,
    // as one arc command cannot end where it starts.
    const int pieces = span > kPi ? 2 : 1;
    std::string d = "M";
    d += pointOn(cx, cy, r, from);
    for (int i = 1; i <= pieces; ++i) {
        d += " A";
        d += number(r);
        d += ' ';
        d += number(r);
        d += " 0 0 0 ";
        d += pointOn(cx, cy, r, from + span * i / pieces);
    }
    body_ += join("<path d=\"", d, "\" fill=\"none\" stroke=\"", colour(color), "\"/>\n");
}

void SvgSurface::measuring() {
    measure_.FontName(fontName());
    measure_.FontSize(fontPoints());
}

float SvgSurface::TextWidth(const std::string& text) {
    measuring();
    return measure_.TextWidth(text);
}

float SvgSurface::TextHeight(const std::string& text) {
    measuring();
    return measure_.TextHeight(text);
}

double SvgSurface::printText(const std::string& text) {
    const fonts::Choice font = fonts::choice(fontName());
    const double height = static_cast<double>(TextHeight("M"));
    const double baseline =
        pixelCentre(currentY()) + px(static_cast<float>(height)) * kAscentOfHeight;
    const std::string family = escaped(fonts::families(fontName()));
    body_ += join("<text x=\"", number(pixelCentre(currentX())), "\" y=\"", number(baseline),
                  "\" font-family=\"", family, "\" font-size=\"",
                  number(static_cast<double>(fontPoints()) * kPixelsPerPoint), "\" fill=\"",
                  colour(foreColor()), "\">", escaped(font.greek ? symbolToGreek(text) : text),
                  "</text>\n");
    return height;
}

void SvgSurface::Refresh() {
    document_ = join("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                     "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"",
                     centimetres(width_), "cm\" height=\"", centimetres(height_),
                     "cm\" viewBox=\"0 0 ", std::to_string(width_), " ", std::to_string(height_),
                     "\">\n", body_, "</svg>\n");
}

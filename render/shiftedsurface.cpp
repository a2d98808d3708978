/*
 * Forwards every Surface call to the inner surface and adds dx and dy to each position: line ends,
 * circle centres and the text position. Radii, arc angles, aspect, colours, fonts and text sizes
 * pass through unchanged, because a shift does not alter them. Keep and Restore keep the base
 * behaviour, so Keep does nothing and Restore returns false.
 */
#include "shiftedsurface.h"

ShiftedSurface::ShiftedSurface(Surface& inner_, float dx_, float dy_)
    : inner(inner_), dx(dx_), dy(dy_) {}

void ShiftedSurface::Cls() {}

void ShiftedSurface::Line(float x1, float y1, float x2, float y2, Rgb color) {
    inner.Line(x1 + dx, y1 + dy, x2 + dx, y2 + dy, color);
}

void ShiftedSurface::Circle(float x, float y, float radius, Rgb color) {
    inner.Circle(x + dx, y + dy, radius, color);
}

void ShiftedSurface::Circle(float x, float y, float radius, Rgb color, float start, float end) {
    inner.Circle(x + dx, y + dy, radius, color, start, end);
}

void ShiftedSurface::Circle(float x, float y, float radius, Rgb color, Aspect aspect) {
    inner.Circle(x + dx, y + dy, radius, color, aspect);
}

void ShiftedSurface::FillStyle(int style) {
    inner.FillStyle(style);
}

void ShiftedSurface::FillColor(Rgb color) {
    inner.FillColor(color);
}

void ShiftedSurface::ForeColor(Rgb color) {
    inner.ForeColor(color);
}

void ShiftedSurface::FontName(const std::string& name) {
    inner.FontName(name);
}

void ShiftedSurface::FontSize(float points) {
    inner.FontSize(points);
}

// Text measurements pass through unshifted because they are sizes, not positions.
float ShiftedSurface::TextWidth(const std::string& text) {
    return inner.TextWidth(text);
}

float ShiftedSurface::TextHeight(const std::string& text) {
    return inner.TextHeight(text);
}

void ShiftedSurface::CurrentX(float x) {
    inner.CurrentX(x + dx);
}

void ShiftedSurface::CurrentY(float y) {
    inner.CurrentY(y + dy);
}

void ShiftedSurface::Print(const std::string& text) {
    inner.Print(text);
}

void ShiftedSurface::Refresh() {
    inner.Refresh();
}

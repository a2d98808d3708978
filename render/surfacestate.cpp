/*
 * Keeps the drawing state shared by all surfaces. Setters that need a range check run it before
 * storing, so a DrawError leaves the state unchanged. Font changes reach fontChanged only when the
 * name or size actually differs. Print draws through printText and only then moves the text
 * position.
 */
#include "surfacestate.h"

#include "fonts.h"
#include "surfacechecks.h"

SurfaceState::SurfaceState() : fontName_(fonts::kStartName), fontPoints_(fonts::kStartPoints) {}

void SurfaceState::FillStyle(int style) {
    fillStyle_ = style;
}

void SurfaceState::FillColor(Rgb color) {
    fillColor_ = color;
}

void SurfaceState::ForeColor(Rgb color) {
    foreColor_ = color;
}

void SurfaceState::FontName(const std::string& name) {
    if (name == fontName_)
        return;
    fontName_ = name;
    symbol_ = fonts::choice(name).greek;
    fontChanged();
}

void SurfaceState::FontSize(float points) {
    surfacechecks::fontSize(points);
    if (points == fontPoints_)
        return;
    fontPoints_ = points;
    fontChanged();
}

void SurfaceState::CurrentX(float x) {
    surfacechecks::coordinate(x);
    currentX_ = x;
}

void SurfaceState::CurrentY(float y) {
    surfacechecks::coordinate(y);
    currentY_ = y;
}

void SurfaceState::Print(const std::string& text) {
    // Print's walk down the surface bypasses CurrentY's check, so the position is checked again
    // here.
    surfacechecks::coordinate(currentY_); // successive prints walk down the surface
    const double lineHeight = printText(text);
    // These updates run only after printText returns, so a throwing print leaves the position
    // where it was.
    currentX_ = 0;
    currentY_ = static_cast<float>(static_cast<double>(currentY_) + lineHeight);
}

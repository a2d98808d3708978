#pragma once

#include "palette.h"
#include "surfacestate.h"

#include <string>

// A drawing surface that writes the figure as an SVG document: real lines, circles, arcs,
// ellipses, discs and texts, so that it prints sharp at any size. The document is the picture
// box's size in centimetres; inside, one user unit is one of the window's logical pixels, so
// that the vector figure lies exactly over the window's picture.
//
// An SVG file cannot measure text, so the widths and heights come from another surface that
// draws the same fonts (the window's own, on the desktop). Texts are placed with their top
// edge at the text position as there; the baseline sits the fonts' ascent below it.
class SvgSurface : public SurfaceState {
public:
    // `width` and `height`: the picture's size in logical pixels, 96 to the inch. `measure`
    // answers TextWidth and TextHeight.
    SvgSurface(int width, int height, Surface& measure,
               Rgb background = palette::kStandard.background);

    // The document of the picture finished by the last Refresh; empty before the first.
    const std::string& document() const { return document_; }

    void Cls() override;
    void Line(float x1, float y1, float x2, float y2, Rgb color) override;
    void Circle(float x, float y, float radius, Rgb color) override;
    void Circle(float x, float y, float radius, Rgb color, float start, float end) override;
    void Circle(float x, float y, float radius, Rgb color, Aspect aspect) override;
    float TextWidth(const std::string& text) override;
    float TextHeight(const std::string& text) override;
    void Refresh() override;

private:
    double printText(const std::string& text) override;
    void outline(float x, float y, float radius, Rgb color, float aspect);
    void measuring();

    int width_, height_;
    Surface& measure_;
    Rgb background_;
    std::string body_;
    std::string document_;
};

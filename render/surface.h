#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

// A colour as 0xRRGGBB.
using Rgb = std::uint32_t;

constexpr Rgb rgb(int red, int green, int blue) {
    return static_cast<Rgb>((red & 0xff) << 16 | (green & 0xff) << 8 | (blue & 0xff));
}

// Thrown by a surface operation that was handed something it cannot draw: a value that is
// not a finite number, or an arc angle beyond ±2π. The operation has drawn nothing and
// changed no state.
class DrawError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Vertical / horizontal radius of an ellipse drawn with Circle.
struct Aspect {
    float value;
};

// The drawing surface the redraw paints on. Centimetres, origin top-left, y downwards; angles
// in radians, counterclockwise on the screen from the positive x axis. State kept between
// calls: fore and fill colour, fill style (kSolid or kTransparent; kTransparent at start), font
// name and size, and the text position. Texts are UTF-8.
class Surface {
public:
    // The fill styles FillStyle takes.
    static constexpr int kSolid = 0;
    static constexpr int kTransparent = 1;

    virtual ~Surface() = default;

    virtual void Cls() = 0;
    virtual void Line(float x1, float y1, float x2, float y2, Rgb color) = 0;
    // A circle outline, filled with the fill colour while the fill style is solid.
    virtual void Circle(float x, float y, float radius, Rgb color) = 0;
    // An arc from `start` to `end`, never filled.
    virtual void Circle(float x, float y, float radius, Rgb color, float start, float end) = 0;
    // An ellipse with horizontal semi-axis `radius` and vertical semi-axis radius * aspect.
    virtual void Circle(float x, float y, float radius, Rgb color, Aspect aspect) = 0;

    virtual void FillStyle(int style) = 0;
    virtual void FillColor(Rgb color) = 0;
    virtual void ForeColor(Rgb color) = 0;
    virtual void FontName(const std::string& name) = 0; // "Verdana" or "Symbol"
    virtual void FontSize(float points) = 0;
    virtual float TextWidth(const std::string& text) = 0; // centimetres, current font
    virtual float TextHeight(const std::string& text) = 0;
    virtual void CurrentX(float x) = 0; // top-left corner of the next printed text
    virtual void CurrentY(float y) = 0;
    virtual void Print(const std::string& text) = 0;
    // Puts the finished image on the screen at once.
    virtual void Refresh() = 0;

    // Keeps the image drawn so far, so that Restore can start a later picture from it instead
    // of from a clear surface. One image is kept, the last; a surface that keeps nothing
    // ignores it. The drawing state is not part of it.
    virtual void Keep() {}
    // Puts the kept image back in place of Cls. False where there is none (nothing kept, or the
    // surface changed size or scale since); the caller then draws everything.
    virtual bool Restore() { return false; }
};

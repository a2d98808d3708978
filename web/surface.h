#pragma once

// Stand-in for render/surface.h of the toolkit-free core: a copy of its interface, so the
// browser surface can be built before the core lands. Delete it and include the core's
// header once render/ builds without Qt.

#include <cstdint>
#include <stdexcept>
#include <string>

using Rgb = std::uint32_t; // 0xRRGGBB

class DrawError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Vertical / horizontal radius of an ellipse drawn with Circle.
struct Aspect {
    float value;
};

// Centimetres, origin top-left, y downwards; angles in radians, counterclockwise on the screen.
class Surface {
public:
    virtual ~Surface() = default;
    virtual void Cls() = 0;
    virtual void Line(float x1, float y1, float x2, float y2, Rgb color) = 0;
    virtual void Circle(float x, float y, float radius, Rgb color) = 0;
    virtual void Circle(float x, float y, float radius, Rgb color, float start, float end) = 0;
    virtual void Circle(float x, float y, float radius, Rgb color, Aspect aspect) = 0;
    virtual void FillStyle(int style) = 0;
    virtual void FillColor(Rgb color) = 0;
    virtual void ForeColor(Rgb color) = 0;
    virtual void FontName(const std::string& name) = 0;
    virtual void FontSize(float points) = 0;
    virtual float TextWidth(const std::string& utf8) = 0;
    virtual float TextHeight(const std::string& utf8) = 0;
    virtual void CurrentX(float x) = 0;
    virtual void CurrentY(float y) = 0;
    virtual void Print(const std::string& utf8) = 0;
    virtual void Refresh() = 0;
};

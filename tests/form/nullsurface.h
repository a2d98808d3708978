#pragma once

#include "surface.h"

// A surface that draws nothing and counts the finished pictures: the window's logic needs one,
// and its tests look at what the handlers do, not at the figure.
class NullSurface : public Surface {
public:
    int refreshes = 0;

    void Cls() override {}
    void Line(float, float, float, float, Rgb) override {}
    void Circle(float, float, float, Rgb) override {}
    void Circle(float, float, float, Rgb, float, float) override {}
    void Circle(float, float, float, Rgb, Aspect) override {}
    void FillStyle(int) override {}
    void FillColor(Rgb) override {}
    void ForeColor(Rgb) override {}
    void FontName(const std::string&) override {}
    void FontSize(float) override {}
    float TextWidth(const std::string&) override { return 0.2f; }
    float TextHeight(const std::string&) override { return 0.4f; }
    void CurrentX(float) override {}
    void CurrentY(float) override {}
    void Print(const std::string&) override {}
    void Refresh() override { ++refreshes; }
};

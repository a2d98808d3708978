#pragma once

#include "surface.h"

// Another surface seen from a point inside it: what is drawn here lands `dx`, `dy` centimetres
// further right and down there. For pictures of several parts side by side on one surface; the
// surface behind is cleared as a whole, so Cls here clears nothing. Nor does it keep anything:
// the image behind holds the other parts too, and restoring it would bring back their old
// picture, so Restore refuses and the part drawn here is drawn whole each time.
class ShiftedSurface : public Surface {
public:
    ShiftedSurface(Surface& inner, float dx, float dy);

    void Cls() override;
    void Line(float x1, float y1, float x2, float y2, Rgb color) override;
    void Circle(float x, float y, float radius, Rgb color) override;
    void Circle(float x, float y, float radius, Rgb color, float start, float end) override;
    void Circle(float x, float y, float radius, Rgb color, Aspect aspect) override;
    void FillStyle(int style) override;
    void FillColor(Rgb color) override;
    void ForeColor(Rgb color) override;
    void FontName(const std::string& name) override;
    void FontSize(float points) override;
    float TextWidth(const std::string& text) override;
    float TextHeight(const std::string& text) override;
    void CurrentX(float x) override;
    void CurrentY(float y) override;
    void Print(const std::string& text) override;
    void Refresh() override;

private:
    Surface& inner;
    const float dx, dy;
};

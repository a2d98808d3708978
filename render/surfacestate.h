#pragma once

#include "surface.h"

#include <string>

// What every drawing surface keeps between calls, with the checks on it: the colours, the fill
// style, the font, and the text position with Print's walk down the surface, all as a surface
// starts. A surface adds its raster calls: the shapes, measuring text, and drawing one printed
// text.
class SurfaceState : public Surface {
public:
    void FillStyle(int style) override;
    void FillColor(Rgb color) override;
    void ForeColor(Rgb color) override;
    void FontName(const std::string& name) override;
    void FontSize(float points) override;
    void CurrentX(float x) override;
    void CurrentY(float y) override;
    // Draws the text at the text position; then, like a print statement, the next text starts
    // at the left edge, one line further down.
    void Print(const std::string& text) override;

    int fillStyle() const { return fillStyle_; }
    // Whether outlines are filled with the fill colour.
    bool filled() const { return fillStyle_ == kSolid; }
    Rgb fillColor() const { return fillColor_; }
    Rgb foreColor() const { return foreColor_; }
    const std::string& fontName() const { return fontName_; }
    float fontPoints() const { return fontPoints_; }
    // "Symbol", drawn with Greek letters.
    bool symbolFont() const { return symbol_; }
    float currentX() const { return currentX_; }
    float currentY() const { return currentY_; }

protected:
    SurfaceState();

    // Draws `text` with its top-left corner at the text position, in the current font and fore
    // colour, and returns the height of one line in centimetres. Throws DrawError, having
    // drawn nothing, for what it cannot draw.
    virtual double printText(const std::string& text) = 0;
    // The font's name or size has changed.
    virtual void fontChanged() {}

private:
    Rgb foreColor_ = 0;
    Rgb fillColor_ = 0;
    int fillStyle_ = kTransparent;
    std::string fontName_;
    float fontPoints_;
    bool symbol_ = false;
    float currentX_ = 0;
    float currentY_ = 0;
};

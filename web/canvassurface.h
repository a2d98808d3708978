#pragma once

#include "fit.h"
#include "palette.h"
#include "surfacestate.h"

#include <string>
#include <vector>

// The drawing surface over an HTML canvas's 2D context.
//
// Centimetres map to pixels of the design at 96 per inch, with pixel centres where the desktop
// surface has them, so both draw the same pixels at scale 1. The page scales the whole window to
// its viewport; the canvas's backing store then holds one pixel per device pixel it covers, and
// the context is scaled by device pixels per design pixel, so lines and letters stay crisp.
// Font sizes are points of 96/72 CSS pixels; "Verdana" falls back as the window's fonts do; "Symbol" is drawn with Unicode Greek letters (Print "M" shows Μ, "E" Ε, "n" ν).
//
// Drawing goes straight to the visible canvas. A redraw, Cls to Refresh, runs within one task of
// the browser's event loop (WebAssembly cannot yield inside it), and the browser shows a canvas
// only between tasks, so each redraw appears in one piece.
//
// Every operation checks its arguments before it draws or changes state and throws DrawError,
// with the same limits as every other surface.
class CanvasSurface : public SurfaceState {
public:
    // Binds to the <canvas> element with this id, at the picture box's size and one device pixel
    // per design pixel until resized.
    explicit CanvasSurface(const std::string& canvasId,
                           Rgb background = palette::kStandard.background);
    ~CanvasSurface() override;
    CanvasSurface(const CanvasSurface&) = delete;
    CanvasSurface& operator=(const CanvasSurface&) = delete;

    // Gives the canvas that backing store, shown at its size in pixels of the design, while the
    // context draws at its device pixels per pixel. Returns whether anything changed: the canvas
    // is then cleared and the figure must be drawn again.
    bool resize(const CanvasFit& fit);

    void Cls() override;
    void Line(float x1, float y1, float x2, float y2, Rgb color) override;
    void Circle(float x, float y, float radius, Rgb color) override;
    void Circle(float x, float y, float radius, Rgb color, float start, float end) override;
    void Circle(float x, float y, float radius, Rgb color, Aspect aspect) override;

    float TextWidth(const std::string& utf8) override;
    float TextHeight(const std::string& utf8) override;
    void Refresh() override;
    // The image is kept on a second canvas of the same backing store, off the page; a new
    // backing store forgets it. Restore copies back only what was drawn on since Keep or the
    // last Restore, so that a tick of the diagram moves a few hundred pixels, not the panel.
    void Keep() override;
    bool Restore() override;

    // Device pixels per pixel of the design it draws at now.
    double scale() const { return scale_; }

private:
    double printText(const std::string& utf8) override;
    void fontChanged() override;

    struct FontMetrics {
        float points;
        double ascentPx;
        double heightPx;
    };

    void useStroke(Rgb color);
    void useFill(Rgb color);
    const FontMetrics& font();
    std::string shown(const std::string& utf8) const;
    void outline(float x, float y, float radius, Rgb color, float aspect);
    void forgetContextState();
    // The box from (left, top) to (right, bottom), in pixels of the design, has been drawn on;
    // with the width of the pen round it.
    void changed(double left, double top, double right, double bottom);
    void changedAll();

    int handle_ = -1;
    Rgb background_;
    double scale_ = 1;
    int width_ = 0;
    int height_ = 0;
    int frames_ = 0;
    bool kept_ = false;
    // Drawn on since Keep or Restore, in pixels of the design; empty while left > right.
    double changedLeft_ = 0, changedTop_ = 0, changedRight_ = -1, changedBottom_ = -1;

    // What the context holds, to skip assignments that change nothing; -1 unknown.
    long strokeInContext_ = -1;
    long fillInContext_ = -1;
    int fontInContext_ = -1;
    int font_ = -1; // entry of the current size in fonts_, found when first needed
    std::vector<FontMetrics> fonts_;
};

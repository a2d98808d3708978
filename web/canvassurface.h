#pragma once

#include "surfacestate.h"

#include <functional>
#include <string>
#include <vector>

// The drawing surface over an HTML canvas's 2D context.
//
// Centimetres map to CSS pixels at 96 per inch, with pixel centres where the desktop surface has
// them, so both draw the same pixels. The canvas's backing store is its CSS size times the
// device pixel ratio and the context is scaled by the ratio: lines one CSS pixel wide stay crisp.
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
    // The picture box's size in the design, in CSS pixels.
    static const int kWidth;
    static const int kHeight;

    // Binds to the <canvas> element with this id, sized for the current device pixel ratio.
    explicit CanvasSurface(const std::string& canvasId);
    ~CanvasSurface() override;
    CanvasSurface(const CanvasSurface&) = delete;
    CanvasSurface& operator=(const CanvasSurface&) = delete;

    // Called when the device pixel ratio has changed (browser zoom, another screen); the canvas
    // then has a new, cleared backing store and the handler should draw the figure again.
    void setRatioChangeHandler(std::function<void()> handler);

    void Cls() override;
    void Line(float x1, float y1, float x2, float y2, Rgb color) override;
    void Circle(float x, float y, float radius, Rgb color) override;
    void Circle(float x, float y, float radius, Rgb color, float start, float end) override;
    void Circle(float x, float y, float radius, Rgb color, Aspect aspect) override;

    float TextWidth(const std::string& utf8) override;
    float TextHeight(const std::string& utf8) override;
    void Refresh() override;

    // Entry from the page's script when the device pixel ratio may have changed.
    void ratioMayHaveChanged();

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

    int handle_ = -1;
    double ratio_ = 1;
    int frames_ = 0;
    std::function<void()> ratioChanged_;

    // What the context holds, to skip assignments that change nothing; -1 unknown.
    long strokeInContext_ = -1;
    long fillInContext_ = -1;
    int fontInContext_ = -1;
    int font_ = -1; // entry of the current size in fonts_, found when first needed
    std::vector<FontMetrics> fonts_;
};

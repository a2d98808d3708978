#include "canvassurface.h"

#include "design.h"
#include "palette.h"
#include "pixels.h"
#include "surfacechecks.h"
#include "twips.h"

#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>

#include <cmath>

// The canvas side: each function does one thing to the context of canvas `h`.
// clang-format off
EM_JS(int, kc_open, (const char* id), {
    var canvas = document.getElementById(UTF8ToString(id));
    var surfaces = Module["kc"] || (Module["kc"] = []);
    surfaces.push({canvas: canvas, ctx: canvas.getContext("2d", {alpha: false})});
    var h = surfaces.length - 1;
    // Fires once when the window leaves the current ratio; watch the new one afterwards.
    function watch() {
        matchMedia("(resolution: " + (window.devicePixelRatio || 1) + "dppx)")
            .addEventListener("change", function() { _kepler_canvas_ratio(h); watch(); }, {once: true});
    }
    watch();
    return h;
});
EM_JS(void, kc_close, (int h), { Module["kc"][h] = null; });
EM_JS(double, kc_ratio, (void), { return window.devicePixelRatio || 1; });
EM_JS(void, kc_size, (int h, int width, int height, double ratio), {
    var s = Module["kc"][h];
    s.canvas.style.width = width + "px";
    s.canvas.style.height = height + "px";
    s.canvas.width = Math.round(width * ratio);
    s.canvas.height = Math.round(height * ratio);
    // A new backing store also resets the context's state.
    s.ctx.setTransform(ratio, 0, 0, ratio, 0, 0);
    s.ctx.lineWidth = 1;
    s.ctx.lineCap = "square";
    s.ctx.textBaseline = "alphabetic";
});
EM_JS(void, kc_clear, (int h, int rgb), {
    var s = Module["kc"][h];
    s.ctx.save();
    s.ctx.setTransform(1, 0, 0, 1, 0, 0);
    s.ctx.fillStyle = "#" + (0x1000000 + rgb).toString(16).slice(1);
    s.ctx.fillRect(0, 0, s.canvas.width, s.canvas.height);
    s.ctx.restore();
});
EM_JS(void, kc_stroke, (int h, int rgb), {
    Module["kc"][h].ctx.strokeStyle = "#" + (0x1000000 + rgb).toString(16).slice(1);
});
EM_JS(void, kc_fill, (int h, int rgb), {
    Module["kc"][h].ctx.fillStyle = "#" + (0x1000000 + rgb).toString(16).slice(1);
});
EM_JS(void, kc_line, (int h, double x1, double y1, double x2, double y2), {
    var c = Module["kc"][h].ctx;
    c.beginPath();
    c.moveTo(x1, y1);
    c.lineTo(x2, y2);
    c.stroke();
});
EM_JS(void, kc_ellipse, (int h, double x, double y, double rx, double ry, int filled), {
    var c = Module["kc"][h].ctx;
    c.beginPath();
    c.ellipse(x, y, rx, ry, 0, 0, 2 * Math.PI);
    if (filled) c.fill();
    c.stroke();
});
// Canvas angles run clockwise on the screen: from -start, counterclockwise by span.
EM_JS(void, kc_arc, (int h, double x, double y, double r, double start, double span), {
    var c = Module["kc"][h].ctx;
    c.beginPath();
    c.arc(x, y, r, -start, -start - span, true);
    c.stroke();
});
EM_JS(void, kc_font, (int h, double px), {
    Module["kc"][h].ctx.font = px + "px Verdana, 'DejaVu Sans', sans-serif";
});
EM_JS(double, kc_ascent, (int h), {
    return Module["kc"][h].ctx.measureText("").fontBoundingBoxAscent;
});
EM_JS(double, kc_descent, (int h), {
    return Module["kc"][h].ctx.measureText("").fontBoundingBoxDescent;
});
EM_JS(double, kc_width, (int h, const char* text), {
    return Module["kc"][h].ctx.measureText(UTF8ToString(text)).width;
});
EM_JS(void, kc_text, (int h, const char* text, double x, double y), {
    Module["kc"][h].ctx.fillText(UTF8ToString(text), x, y);
});
EM_JS(void, kc_frame, (int h, int frames), {
    Module["kc"][h].canvas.setAttribute("data-frames", frames);
});
// clang-format on

namespace {
std::vector<CanvasSurface*>& surfaces() {
    static std::vector<CanvasSurface*> all;
    return all;
}

constexpr std::size_t kMaxFonts = 32;
} // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void kepler_canvas_ratio(int handle) {
    auto& all = surfaces();
    if (handle >= 0 && static_cast<std::size_t>(handle) < all.size() && all[handle])
        all[handle]->ratioMayHaveChanged();
}

const int CanvasSurface::kWidth = twips::toPixels(design::control("P").width);
const int CanvasSurface::kHeight = twips::toPixels(design::control("P").height);

CanvasSurface::CanvasSurface(const std::string& canvasId)
    : handle_(kc_open(canvasId.c_str())), ratio_(kc_ratio()) {
    auto& all = surfaces();
    if (all.size() <= static_cast<std::size_t>(handle_))
        all.resize(static_cast<std::size_t>(handle_) + 1, nullptr);
    all[handle_] = this;
    kc_size(handle_, kWidth, kHeight, ratio_);
    kc_clear(handle_, static_cast<int>(palette::kBackground));
}

CanvasSurface::~CanvasSurface() {
    surfaces()[handle_] = nullptr;
    kc_close(handle_);
}

void CanvasSurface::setRatioChangeHandler(std::function<void()> handler) {
    ratioChanged_ = std::move(handler);
}

void CanvasSurface::ratioMayHaveChanged() {
    const double ratio = kc_ratio();
    if (ratio == ratio_)
        return;
    ratio_ = ratio;
    kc_size(handle_, kWidth, kHeight, ratio_);
    kc_clear(handle_, static_cast<int>(palette::kBackground));
    forgetContextState();
    if (ratioChanged_)
        ratioChanged_();
}

void CanvasSurface::forgetContextState() {
    strokeInContext_ = -1;
    fillInContext_ = -1;
    fontInContext_ = -1;
}

void CanvasSurface::useStroke(Rgb color) {
    if (strokeInContext_ == static_cast<long>(color))
        return;
    kc_stroke(handle_, static_cast<int>(color));
    strokeInContext_ = static_cast<long>(color);
}

void CanvasSurface::useFill(Rgb color) {
    if (fillInContext_ == static_cast<long>(color))
        return;
    kc_fill(handle_, static_cast<int>(color));
    fillInContext_ = static_cast<long>(color);
}

void CanvasSurface::Cls() {
    kc_clear(handle_, static_cast<int>(palette::kBackground));
}

void CanvasSurface::Line(float x1, float y1, float x2, float y2, Rgb color) {
    surfacechecks::coordinate(x1);
    surfacechecks::coordinate(y1);
    surfacechecks::coordinate(x2);
    surfacechecks::coordinate(y2);
    useStroke(color);
    kc_line(handle_, pixelCentre(x1), pixelCentre(y1), pixelCentre(x2), pixelCentre(y2));
}

void CanvasSurface::outline(float x, float y, float radius, Rgb color, float aspect) {
    surfacechecks::ellipse(x, y, radius, aspect);
    const double rx = std::fabs(px(radius));
    const double ry = rx * std::fabs(static_cast<double>(aspect));
    useStroke(color);
    const bool filled = fillStyle_ == 0;
    if (filled)
        useFill(fillColor_);
    kc_ellipse(handle_, pixelCentre(x), pixelCentre(y), rx, ry, filled ? 1 : 0);
}

void CanvasSurface::Circle(float x, float y, float radius, Rgb color) {
    outline(x, y, radius, color, 1.0f);
}

void CanvasSurface::Circle(float x, float y, float radius, Rgb color, Aspect aspect) {
    outline(x, y, radius, color, aspect.value);
}

void CanvasSurface::Circle(float x, float y, float radius, Rgb color, float start, float end) {
    // Counterclockwise from start to end; from 0 to a full turn is the whole circle.
    const double span = surfacechecks::arcSpan(x, y, radius, start, end);
    if (span == 0)
        return;
    useStroke(color);
    kc_arc(handle_, pixelCentre(x), pixelCentre(y), std::fabs(px(radius)),
           static_cast<double>(start), span);
}

void CanvasSurface::FillStyle(int style) {
    fillStyle_ = style;
}

void CanvasSurface::FillColor(Rgb color) {
    fillColor_ = color;
}

void CanvasSurface::ForeColor(Rgb color) {
    foreColor_ = color;
}

void CanvasSurface::FontName(const std::string& name) {
    symbol_ = isSymbolFont(name);
}

void CanvasSurface::FontSize(float points) {
    surfacechecks::fontSize(points);
    if (points == points_)
        return;
    points_ = points;
    font_ = -1;
}

const CanvasSurface::FontMetrics& CanvasSurface::font() {
    if (font_ < 0) {
        for (std::size_t i = 0; i < fonts_.size(); ++i) {
            if (fonts_[i].points == points_)
                font_ = static_cast<int>(i);
        }
    }
    if (font_ < 0) {
        if (fonts_.size() >= kMaxFonts) {
            fonts_.clear();
            fontInContext_ = -1;
        }
        kc_font(handle_, static_cast<double>(points_) * kPixelsPerPoint);
        const double ascent = kc_ascent(handle_);
        fonts_.push_back({points_, ascent, ascent + kc_descent(handle_)});
        font_ = static_cast<int>(fonts_.size() - 1);
        fontInContext_ = font_;
    }
    if (fontInContext_ != font_) {
        kc_font(handle_, static_cast<double>(points_) * kPixelsPerPoint);
        fontInContext_ = font_;
    }
    return fonts_[static_cast<std::size_t>(font_)];
}

std::string CanvasSurface::shown(const std::string& utf8) const {
    return symbol_ ? symbolToGreek(utf8) : utf8;
}

float CanvasSurface::TextWidth(const std::string& utf8) {
    font();
    return static_cast<float>(kc_width(handle_, shown(utf8).c_str()) / kPixelsPerCm);
}

float CanvasSurface::TextHeight(const std::string& utf8) {
    std::size_t lines = 1;
    for (const char c : utf8)
        lines += c == '\n' ? 1 : 0;
    return static_cast<float>(font().heightPx * static_cast<double>(lines) / kPixelsPerCm);
}

void CanvasSurface::CurrentX(float x) {
    surfacechecks::coordinate(x);
    currentX_ = x;
}

void CanvasSurface::CurrentY(float y) {
    surfacechecks::coordinate(y);
    currentY_ = y;
}

void CanvasSurface::Print(const std::string& utf8) {
    surfacechecks::coordinate(currentY_); // successive prints walk down the surface
    const FontMetrics& f = font();
    useFill(foreColor_);
    const std::string text = shown(utf8);
    // The text's top-left corner at the current position; each line below the one before.
    double baseline = pixelCentre(currentY_) + f.ascentPx;
    std::size_t begin = 0;
    while (true) {
        const std::size_t end = text.find('\n', begin);
        const std::string line = text.substr(begin, end == std::string::npos ? end : end - begin);
        kc_text(handle_, line.c_str(), pixelCentre(currentX_), baseline);
        if (end == std::string::npos)
            break;
        begin = end + 1;
        baseline += f.heightPx;
    }
    // Like a print statement: the next text starts at the left edge, one line further down.
    currentX_ = 0;
    currentY_ = static_cast<float>(static_cast<double>(currentY_) + f.heightPx / kPixelsPerCm);
}

void CanvasSurface::Refresh() {
    kc_frame(handle_, ++frames_);
}

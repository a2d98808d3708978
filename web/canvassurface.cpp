/*
 * Draws on a browser canvas by calling page functions through a handle that the constructor opens
 * and the destructor closes. Centimetre coordinates become design pixels through pixelCentre and
 * px, and the context scales them by the device-pixel scale that resize sets. The stroke colour,
 * fill colour and font last sent to the context are cached to skip calls that change nothing, and
 * font metrics are cached for each point size. Each drawing call widens a changed box in design
 * pixels. Restore uses that box to copy back only that area of the image saved by Keep.
 */
#include "canvassurface.h"

#include "fonts.h"
#include "palette.h"
#include "pixels.h"
#include "surfacechecks.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cmath>

// The canvas side, in library.js: each function does one thing to the context of canvas `h`.
extern "C" {
int kc_open(const char* id);
void kc_close(int h);
void kc_size(int h, int width, int height, double cssWidth, double cssHeight, double scale);
void kc_clear(int h, int rgb);
void kc_stroke(int h, int rgb);
void kc_fill(int h, int rgb);
void kc_line(int h, double x1, double y1, double x2, double y2);
void kc_ellipse(int h, double x, double y, double rx, double ry, int filled);
void kc_arc(int h, double x, double y, double r, double start, double span);
void kc_font(int h, double px, const char* family);
double kc_ascent(int h);
double kc_descent(int h);
double kc_width(int h, const char* text);
void kc_text(int h, const char* text, double x, double y);
void kc_frame(int h, int frames);
void kc_keep(int h);
void kc_restore(int h, int x, int y, int width, int height);
}

namespace {
// The most font sizes cached before the cache is emptied; each distinct point size takes one
// entry.
constexpr std::size_t kMaxFonts = 32;
// Round what a line or an outline covers: half its width, the anti-aliasing beside it, and a
// pixel for the rounding to device pixels.
constexpr double kPenMargin = 2;

// Every text is set in the start font's families: "Symbol" only changes the letters, and the
// fallback has the Greek ones.
const std::string& fontFamily() {
    // Computed once on first use and shared by every surface.
    static const std::string family = fonts::families(fonts::kStartName);
    return family;
}
} // namespace

CanvasSurface::CanvasSurface(const std::string& canvasId, Rgb background)
    : handle_(kc_open(canvasId.c_str())), background_(background) {
    // Starts at one device pixel per design pixel; resize sizes the canvas and clears it.
    resize(fitCanvas(1));
}

CanvasSurface::~CanvasSurface() {
    kc_close(handle_);
}

bool CanvasSurface::resize(const CanvasFit& fit) {
    // With the same scale and size the backing store and its kept image stay, and the caller need
    // not redraw.
    if (fit.devicePixelsPerPixel == scale_ && fit.width == width_ && fit.height == height_)
        return false;
    scale_ = fit.devicePixelsPerPixel;
    width_ = fit.width;
    height_ = fit.height;
    kc_size(handle_, width_, height_, fit.cssWidth, fit.cssHeight, scale_);
    kc_clear(handle_, static_cast<int>(background_));
    // After a new backing store, nothing cached about the context is assumed to still hold, and
    // Restore has nothing to copy until the next Keep.
    forgetContextState();
    kept_ = false;
    return true;
}

void CanvasSurface::forgetContextState() {
    // -1 marks each as unknown, so the next use sends its value to the context again.
    strokeInContext_ = -1;
    fillInContext_ = -1;
    fontInContext_ = -1;
}

void CanvasSurface::useStroke(Rgb color) {
    // Line, outline and arc all set their colour here, so a run of strokes in one colour makes
    // only one call.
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

void CanvasSurface::changed(double left, double top, double right, double bottom) {
    // An empty box, with left greater than right as after Keep or Restore, is replaced by the new
    // one; otherwise the union is kept. For example, empty then (10,10,20,20) then (5,15,12,30)
    // gives (5,10,20,30).
    if (changedLeft_ > changedRight_) {
        changedLeft_ = left;
        changedTop_ = top;
        changedRight_ = right;
        changedBottom_ = bottom;
    } else {
        changedLeft_ = std::fmin(changedLeft_, left);
        changedTop_ = std::fmin(changedTop_, top);
        changedRight_ = std::fmax(changedRight_, right);
        changedBottom_ = std::fmax(changedBottom_, bottom);
    }
}

void CanvasSurface::changedAll() {
    // The whole canvas in design pixels plus the pen margin: 800 device pixels wide at scale 2
    // gives a right edge of 400 + 2 = 402.
    changed(-kPenMargin, -kPenMargin, width_ / scale_ + kPenMargin, height_ / scale_ + kPenMargin);
}

void CanvasSurface::Cls() {
    kc_clear(handle_, static_cast<int>(background_));
    changedAll();
}

void CanvasSurface::Line(float x1, float y1, float x2, float y2, Rgb color) {
    // All four are checked before the stroke colour or the changed box is touched, so a DrawError
    // leaves both as they were.
    surfacechecks::coordinate(x1);
    surfacechecks::coordinate(y1);
    surfacechecks::coordinate(x2);
    surfacechecks::coordinate(y2);
    useStroke(color);
    const double ax = pixelCentre(x1), ay = pixelCentre(y1);
    const double bx = pixelCentre(x2), by = pixelCentre(y2);
    kc_line(handle_, ax, ay, bx, by);
    // The two ends' box, widened by kPenMargin on every side: a line from (10,20) to (30,5) marks
    // (8,3) to (32,22).
    changed(std::fmin(ax, bx) - kPenMargin, std::fmin(ay, by) - kPenMargin,
            std::fmax(ax, bx) + kPenMargin, std::fmax(ay, by) + kPenMargin);
}

void CanvasSurface::outline(float x, float y, float radius, Rgb color, float aspect) {
    surfacechecks::ellipse(x, y, radius, aspect);
    // The horizontal radius is the absolute radius in design pixels, and the vertical one scales
    // it by |aspect|: 50 px with aspect 0.5 gives rx 50 and ry 25.
    const double rx = std::fabs(px(radius));
    const double ry = rx * std::fabs(static_cast<double>(aspect));
    useStroke(color);
    // The fill colour is sent only when the surface fills, and kc_ellipse is told the same through
    // its last argument.
    if (filled())
        useFill(fillColor());
    const double cx = pixelCentre(x), cy = pixelCentre(y);
    kc_ellipse(handle_, cx, cy, rx, ry, filled() ? 1 : 0);
    changed(cx - rx - kPenMargin, cy - ry - kPenMargin, cx + rx + kPenMargin, cy + ry + kPenMargin);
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
    // arcSpan checks the arguments and returns the span; a span of 0 draws nothing and leaves the
    // changed box unchanged.
    if (span == 0)
        return;
    useStroke(color);
    const double cx = pixelCentre(x), cy = pixelCentre(y), r = std::fabs(px(radius));
    kc_arc(handle_, cx, cy, r, static_cast<double>(start), span);
    // The box of the whole circle is marked, even for a short arc.
    changed(cx - r - kPenMargin, cy - r - kPenMargin, cx + r + kPenMargin, cy + r + kPenMargin);
}

void CanvasSurface::fontChanged() {
    // The next font() looks up the new size in fonts_ again.
    font_ = -1;
}

const CanvasSurface::FontMetrics& CanvasSurface::font() {
    // The cache is searched only while the current entry is unknown; a size is added only when it
    // is not found.
    if (font_ < 0) {
        for (std::size_t i = 0; i < fonts_.size(); ++i) {
            if (fonts_[i].points == fontPoints())
                font_ = static_cast<int>(i);
        }
    }
    if (font_ < 0) {
        // When the cache is full it is emptied first, and fontInContext_ is reset because its
        // index no longer points into fonts_.
        if (fonts_.size() >= kMaxFonts) {
            fonts_.clear();
            fontInContext_ = -1;
        }
        // The font is set before it is measured: ascent and descent are read from the context
        // right after, and the stored height is their sum.
        kc_font(handle_, static_cast<double>(fontPoints()) * kPixelsPerPoint, fontFamily().c_str());
        const double ascent = kc_ascent(handle_);
        fonts_.push_back({fontPoints(), ascent, ascent + kc_descent(handle_)});
        font_ = static_cast<int>(fonts_.size() - 1);
        // The context now holds this font, so the check below does not set it a second time.
        fontInContext_ = font_;
    }
    // Switching back to a size that is already cached costs one call and no new measurement.
    if (fontInContext_ != font_) {
        kc_font(handle_, static_cast<double>(fontPoints()) * kPixelsPerPoint, fontFamily().c_str());
        fontInContext_ = font_;
    }
    return fonts_[static_cast<std::size_t>(font_)];
}

std::string CanvasSurface::shown(const std::string& utf8) const {
    // With the Symbol font the letters are swapped for Greek ones before they are measured or
    // drawn.
    return symbolFont() ? symbolToGreek(utf8) : utf8;
}

float CanvasSurface::TextWidth(const std::string& utf8) {
    // Called for its effect: the context then measures with the current size.
    font();
    return static_cast<float>(kc_width(handle_, shown(utf8).c_str()) / kPixelsPerCm);
}

float CanvasSurface::TextHeight(const std::string& utf8) {
    // One line plus one for each newline, so "a\nb" counts 2 and its height is twice the line
    // height, in centimetres.
    std::size_t lines = 1;
    for (const char c : utf8)
        lines += c == '\n' ? 1 : 0;
    return static_cast<float>(font().heightPx * static_cast<double>(lines) / kPixelsPerCm);
}

double CanvasSurface::printText(const std::string& utf8) {
    // A text is seldom drawn between ticks; its box is not worth measuring.
    changedAll();
    const FontMetrics& f = font();
    useFill(foreColor());
    const std::string text = shown(utf8);
    // The text's top-left corner at the current position; each line below the one before.
    double baseline = pixelCentre(currentY()) + f.ascentPx;
    std::size_t begin = 0;
    // Each piece between newlines is drawn at the same x, one line height lower than the one
    // before; a trailing newline draws an empty last line.
    while (true) {
        const std::size_t end = text.find('\n', begin);
        const std::string line = text.substr(begin, end == std::string::npos ? end : end - begin);
        kc_text(handle_, line.c_str(), pixelCentre(currentX()), baseline);
        if (end == std::string::npos)
            break;
        begin = end + 1;
        baseline += f.heightPx;
    }
    // Returns the height of one line in centimetres, whatever the number of lines.
    return f.heightPx / kPixelsPerCm;
}

void CanvasSurface::Refresh() {
    // Each Refresh passes the page the next frame number.
    kc_frame(handle_, ++frames_);
}

void CanvasSurface::Keep() {
    kc_keep(handle_);
    kept_ = true;
    // Starts an empty changed box, so the next Restore copies back only what is drawn after this.
    changedRight_ = changedLeft_ - 1;
}

bool CanvasSurface::Restore() {
    // With no kept image, because none was kept or a resize dropped it, nothing is copied and the
    // caller gets false.
    if (!kept_)
        return false;
    if (changedLeft_ <= changedRight_) {
        // In whole device pixels, outwards, within the backing store.
        const int left = std::max(0, static_cast<int>(std::floor(changedLeft_ * scale_)));
        const int top = std::max(0, static_cast<int>(std::floor(changedTop_ * scale_)));
        const int right = std::min(width_, static_cast<int>(std::ceil(changedRight_ * scale_)));
        const int bottom = std::min(height_, static_cast<int>(std::ceil(changedBottom_ * scale_)));
        // A box lying wholly outside the canvas clips to nothing and is not copied.
        if (right > left && bottom > top)
            kc_restore(handle_, left, top, right - left, bottom - top);
    }
    // Emptied after every Restore, so the next one copies only what is drawn after this one.
    changedRight_ = changedLeft_ - 1;
    return true;
}

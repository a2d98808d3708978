/*
 * Draws onto an in-memory image at a chosen device pixel ratio and tracks the device pixels each
 * operation touches. Drawing calls open one shared painter lazily and record a padded bounding box
 * in changed_ (since Keep or Restore) and unshown_ (since Refresh). They also skip any pen, brush
 * or font setting the painter already has. Refresh closes the painter and reports unshown_ in
 * logical pixels, while Restore copies back only the rectangle inside changed_.
 */
#include "imagesurface.h"

#include "design.h"
#include "fonts.h"
#include "palette.h"
#include "pi.h"
#include "pixels.h"
#include "surfacechecks.h"
#include "twips.h"

#include <QPen>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {
// Qt takes arc angles in sixteenths of a degree, so radians times this gives its units; a start of
// π/2 becomes 1440.
constexpr double kRadToDeg16 = 180 / kPi * 16;
// Fonts, texts and colours are few in practice; past these counts the oldest entry makes room.
constexpr std::size_t kMaxFonts = 32;
constexpr std::size_t kMaxTexts = 64;
constexpr std::size_t kMaxColours = 32;

QPointF pixelCentre(float x, float y) {
    return {::pixelCentre(x), ::pixelCentre(y)};
}

// The family list comes from the fonts choice for the name and is tried in order, with a
// sans-serif hint for whatever none of them matches.
QFont makeFont(const std::string& name, float points) {
    QFont font;
    QStringList families;
    for (const std::string& family : fonts::choice(name).families)
        families << QString::fromStdString(family);
    font.setFamilies(families);
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(static_cast<qreal>(points));
    return font;
}

QImage makeCanvas(QSize size, qreal dpr, Rgb background) {
    // Sized in device pixels: 500 by 300 logical at a ratio of 1.5 gives 750 by 450.
    QImage image(qRound(size.width() * dpr), qRound(size.height() * dpr), QImage::Format_RGB32);
    // 96 dpi, so that a point is 96/72 logical pixels on every platform.
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    image.setDevicePixelRatio(dpr);
    image.fill(QColor::fromRgb(background));
    return image;
}
} // namespace

const int ImageSurface::kWidth = design::pictureSize().width;
const int ImageSurface::kHeight = design::pictureSize().height;

ImageSurface::ImageSurface(qreal devicePixelRatio, Rgb background, QSize size)
    : background_(background), size_(size.isEmpty() ? QSize(kWidth, kHeight) : size) {
    setDevicePixelRatio(devicePixelRatio);
}

ImageSurface::~ImageSurface() {
    finishPainting();
}

void ImageSurface::setDevicePixelRatio(qreal devicePixelRatio) {
    // Zero, negative, NaN or infinite ratios fall back to 1; NaN fails the comparison, so the
    // negated test catches it.
    if (!(devicePixelRatio > 0) || !std::isfinite(devicePixelRatio))
        devicePixelRatio = 1;
    // The open painter points at the old canvas, so it must end before the canvas is replaced.
    finishPainting();
    canvas_ = makeCanvas(size_, devicePixelRatio, background_);
    // The kept copy no longer matches the new raster; dropping it makes Restore return false until
    // the next Keep.
    kept_ = QImage();
    unshown_ = canvas_.rect();
}

void ImageSurface::setRefreshHandler(RefreshHandler handler) {
    refreshHandler_ = std::move(handler);
}

QPainter& ImageSurface::painter() {
    // After Refresh or a new canvas the painter is reopened, and the cached pen, brush and font
    // states are reset to unknown because begin starts from defaults.
    if (!painter_.isActive()) {
        painter_.begin(&canvas_);
        painter_.setRenderHint(QPainter::Antialiasing);
        painter_.setRenderHint(QPainter::TextAntialiasing);
        penState_ = 0;
        brushState_ = -1;
        painterFont_ = nullptr;
    }
    return painter_;
}

void ImageSurface::finishPainting() {
    if (painter_.isActive())
        painter_.end();
}

const QPen& ImageSurface::penFor(Rgb color, bool hairline) {
    for (const PenEntry& entry : pens_) {
        if (entry.color == color && entry.hairline == hairline)
            return entry.pen;
    }
    if (pens_.size() >= kMaxColours)
        pens_.erase(pens_.begin());
    // A hairline is one device pixel wide whatever the pixel ratio.
    QPen pen(QColor::fromRgb(color), 1.0, Qt::SolidLine, Qt::SquareCap);
    pen.setCosmetic(hairline);
    pens_.push_back({color, hairline, pen});
    return pens_.back().pen;
}

const QBrush& ImageSurface::brushFor(Rgb color) {
    for (const auto& [c, brush] : brushes_) {
        if (c == color)
            return brush;
    }
    if (brushes_.size() >= kMaxColours)
        brushes_.erase(brushes_.begin());
    brushes_.emplace_back(color, QBrush(QColor::fromRgb(color)));
    return brushes_.back().second;
}

void ImageSurface::usePen(Rgb color, bool hairline) {
    if (penState_ == (hairline ? 2 : 1) && penColor_ == color)
        return;
    painter_.setPen(penFor(color, hairline));
    penColor_ = color;
    penState_ = hairline ? 2 : 1;
}

int ImageSurface::hairlines() const {
    // Spread evenly with the outer ones half a device pixel inside the edges of the logical
    // pixel, these counts cover 0.9 to 1.13 of the wide pen's width at every sub-pixel phase
    // (summed coverage across the stroke). Above a ratio of 2 hairlines fall short of it
    // (0.84 at 3), and the wide pen stays.
    const qreal dpr = canvas_.devicePixelRatio();
    // Ratio 1.25 gives 2 hairlines, 1.5 and 2 give 3, and 1 or 2.5 give 0, so the wide pen is
    // used.
    if (dpr <= 1 || dpr > 2)
        return 0;
    return dpr <= 1.25 ? 2 : 3;
}

qreal ImageSurface::hairlineOffset(int i) const {
    const int n = hairlines();
    const qreal dpr = canvas_.devicePixelRatio();
    // Spreads the n lines evenly over dpr − 1 device pixels centred on zero, then converts to
    // logical pixels; at ratio 2 with 3 lines the offsets are −0.25, 0 and 0.25. Needs n of at
    // least 2, so it is only called when hairlines() is non-zero.
    return ((dpr - 1) * i / (n - 1) - (dpr - 1) / 2) / dpr;
}

void ImageSurface::useBrush(bool filled) {
    if (!filled) {
        if (brushState_ != 0)
            painter_.setBrush(Qt::NoBrush);
        brushState_ = 0;
        return;
    }
    if (brushState_ != 1 || brushColor_ != fillColor())
        painter_.setBrush(brushFor(fillColor()));
    brushState_ = 1;
    brushColor_ = fillColor();
}

void ImageSurface::Cls() {
    QPainter& p = painter();
    // The whole canvas counts as changed, so a following Restore copies all of it back.
    changedAll();
    p.fillRect(QRectF(QPointF(0, 0), canvas_.deviceIndependentSize()),
               QColor::fromRgb(background_));
}

void ImageSurface::Line(float x1, float y1, float x2, float y2, Rgb color) {
    surfacechecks::coordinate(x1);
    surfacechecks::coordinate(y1);
    surfacechecks::coordinate(x2);
    surfacechecks::coordinate(y2);
    painter();
    const QLineF line(pixelCentre(x1, y1), pixelCentre(x2, y2));
    changed(QRectF(line.p1(), line.p2()).normalized());
    usePen(color);
    painter_.drawLine(line);
}

void ImageSurface::outline(float x, float y, float radius, Rgb color, float aspect) {
    surfacechecks::ellipse(x, y, radius, aspect);
    // A negative radius or aspect is drawn at its magnitude; aspect scales the vertical radius, so
    // 2 makes an ellipse twice as tall as wide.
    const qreal rx = std::fabs(px(radius));
    const qreal ry = rx * std::fabs(static_cast<qreal>(aspect));
    painter();
    const QPointF c = pixelCentre(x, y);
    changed(QRectF(c.x() - rx, c.y() - ry, 2 * rx, 2 * ry));
    const int n = hairlines();
    // Where hairlines() is 0, the ordinary one-logical-pixel pen and the current fill draw the
    // ellipse in one call.
    if (n == 0) {
        usePen(color);
        useBrush(filled());
        painter_.drawEllipse(c, rx, ry);
        return;
    }
    // As drawEllipse does it: the fill first, then the outline over it.
    if (filled()) {
        painter_.setPen(Qt::NoPen);
        penState_ = 0;
        useBrush(true);
        painter_.drawEllipse(c, rx, ry);
    }
    usePen(color, true);
    useBrush(false);
    for (int i = 0; i < n; ++i) {
        const qreal d = hairlineOffset(i);
        // Inner hairlines of a circle smaller than the offset are clamped to radius 0 rather than
        // turned inside out.
        painter_.drawEllipse(c, std::max(rx + d, 0.0), std::max(ry + d, 0.0));
    }
}

void ImageSurface::Circle(float x, float y, float radius, Rgb color) {
    outline(x, y, radius, color, 1.0f);
}

void ImageSurface::Circle(float x, float y, float radius, Rgb color, Aspect aspect) {
    outline(x, y, radius, color, aspect.value);
}

void ImageSurface::Circle(float x, float y, float radius, Rgb color, float start, float end) {
    // Counterclockwise from start to end; from 0 to a full turn is the whole circle.
    const double span = surfacechecks::arcSpan(x, y, radius, start, end);
    // A zero span draws nothing and marks nothing changed.
    if (span == 0)
        return;
    const int start16 = static_cast<int>(std::lround(static_cast<double>(start) * kRadToDeg16));
    const int span16 = static_cast<int>(std::lround(span * kRadToDeg16));
    const qreal r = std::fabs(px(radius));
    const QPointF c = pixelCentre(x, y);
    painter();
    // The whole circle's box is marked, not just the arc's, which may over-report the changed
    // area.
    changed(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r));
    const int n = hairlines();
    if (n == 0) {
        usePen(color);
        painter_.drawArc(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), start16, span16);
        return;
    }
    usePen(color, true);
    for (int i = 0; i < n; ++i) {
        const qreal ri = std::max(r + hairlineOffset(i), 0.0);
        painter_.drawArc(QRectF(c.x() - ri, c.y() - ri, 2 * ri, 2 * ri), start16, span16);
    }
}

void ImageSurface::fontChanged() {
    // Only forgets the lookup; the entry stays cached and is found again by name and size.
    font_ = nullptr;
}

ImageSurface::FontEntry& ImageSurface::currentFont() {
    if (font_)
        return *font_;
    for (const auto& entry : fonts_) {
        // Matched on size and name only; the Greek flag comes from symbolFont() when the entry is
        // made.
        if (entry->points == fontPoints() && entry->name == fontName())
            return *(font_ = entry.get());
    }
    const bool greek = symbolFont();
    QFont font = makeFont(fontName(), fontPoints());
    auto entry = std::make_unique<FontEntry>(
        FontEntry{fontName(), fontPoints(), greek, font, QFontMetricsF(font, &canvas_), {}});
    if (fonts_.size() >= kMaxFonts)
        fonts_.erase(fonts_.begin());
    painterFont_ = nullptr; // the erased entry may have been the painter's
    fonts_.push_back(std::move(entry));
    return *(font_ = fonts_.back().get());
}

const ImageSurface::ShapedText& ImageSurface::shaped(FontEntry& font, const std::string& text) {
    for (const ShapedText& t : font.texts) {
        if (t.source == text)
            return t;
    }
    // For the symbol font the text is first mapped to Greek letters; the cache still keys on the
    // source text.
    const QString shown = QString::fromStdString(font.greek ? symbolToGreek(text) : text);
    QStaticText glyphs(shown);
    glyphs.setTextFormat(Qt::PlainText);
    glyphs.setPerformanceHint(QStaticText::AggressiveCaching);
    const double width = font.metrics.horizontalAdvance(shown) / kPixelsPerCm;
    if (font.texts.size() >= kMaxTexts)
        font.texts.erase(font.texts.begin());
    font.texts.push_back({text, glyphs, width});
    return font.texts.back();
}

float ImageSurface::TextWidth(const std::string& text) {
    FontEntry& font = currentFont();
    return static_cast<float>(shaped(font, text).widthCm);
}

float ImageSurface::TextHeight(const std::string& text) {
    // One line plus one per newline: "a\nb" counts 2, an empty string 1.
    const auto lines = std::count(text.begin(), text.end(), '\n') + 1;
    return static_cast<float>(currentFont().metrics.height() * static_cast<double>(lines) /
                              kPixelsPerCm);
}

double ImageSurface::printText(const std::string& text) {
    FontEntry& font = currentFont();
    const ShapedText& t = shaped(font, text);
    painter();
    // Glyphs may reach beyond their advance and line; texts are rare after Keep.
    changedAll();
    usePen(foreColor());
    if (painterFont_ != &font) {
        painter_.setFont(font.font);
        painterFont_ = &font;
    }
    painter_.drawStaticText(pixelCentre(currentX(), currentY()), t.glyphs);
    // Whatever the text's line count, the result is a single line's height in centimetres.
    return font.metrics.height() / kPixelsPerCm;
}

void ImageSurface::Refresh() {
    finishPainting();
    const QRect area = unshownLogical();
    // Cleared before the handler runs, so anything drawn from then on counts towards the next
    // Refresh.
    unshown_ = QRect();
    if (refreshHandler_)
        refreshHandler_(area);
}

QRect ImageSurface::unshownLogical() const {
    if (unshown_.isEmpty())
        return {};
    const qreal dpr = canvas_.devicePixelRatio();
    // Device pixels map to logical ones by dividing and rounding outward: device columns 3 to 7 at
    // ratio 1.5 give logical columns 2 to 5.
    const int left = static_cast<int>(std::floor(unshown_.left() / dpr));
    const int top = static_cast<int>(std::floor(unshown_.top() / dpr));
    const int right = static_cast<int>(std::ceil((unshown_.right() + 1) / dpr));
    const int bottom = static_cast<int>(std::ceil((unshown_.bottom() + 1) / dpr));
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)) & QRect(QPoint(), size_);
}

namespace {
bool sameRaster(const QImage& a, const QImage& b) {
    return a.size() == b.size() && a.format() == b.format() &&
           a.devicePixelRatio() == b.devicePixelRatio() && a.bytesPerLine() == b.bytesPerLine();
}
} // namespace

void ImageSurface::changed(const QRectF& shape) {
    // Beyond the shape: half the one-pixel pen, its square caps and the anti-aliasing's pixel.
    constexpr qreal kReach = 2;
    const qreal dpr = canvas_.devicePixelRatio();
    const QRectF area = shape.adjusted(-kReach, -kReach, kReach, kReach);
    // Scaled to device pixels, then toAlignedRect rounds outward and the result is clipped to the
    // canvas.
    const QRectF device(area.topLeft() * dpr, area.bottomRight() * dpr);
    const QRect pixels = device.toAlignedRect() & canvas_.rect();
    changed_ |= pixels;
    unshown_ |= pixels;
}

void ImageSurface::changedAll() {
    changed_ = canvas_.rect();
    unshown_ = canvas_.rect();
}

void ImageSurface::Keep() {
    // Into the kept image's own memory where it fits, so that keeping allocates once.
    if (sameRaster(kept_, canvas_))
        std::memcpy(kept_.bits(), canvas_.constBits(),
                    static_cast<std::size_t>(canvas_.sizeInBytes()));
    else
        kept_ = canvas_.copy();
    changed_ = QRect();
}

bool ImageSurface::Restore() {
    // With nothing kept, or with a canvas remade at another ratio since, this returns false and
    // leaves the canvas as it is.
    if (kept_.isNull() || !sameRaster(kept_, canvas_))
        return false;
    // scanLine() may copy an image that is shared, which an open painter would not follow.
    finishPainting();
    // Only what was drawn since: a tick of the diagram changes a few hundred of its pixels.
    if (!changed_.isEmpty()) {
        // RGB32 has 32 bits per pixel, so 4 bytes; a changed area starting at column 10 and 5 wide
        // copies bytes 40 to 59 of each row.
        const int bytesPerPixel = canvas_.depth() / 8;
        const auto offset = static_cast<std::size_t>(changed_.left() * bytesPerPixel);
        const auto length = static_cast<std::size_t>(changed_.width() * bytesPerPixel);
        for (int y = changed_.top(); y <= changed_.bottom(); ++y)
            std::memcpy(canvas_.scanLine(y) + offset, kept_.constScanLine(y) + offset, length);
    }
    // Pixels put back differ from what was last shown, so they join the area the next Refresh
    // reports.
    unshown_ |= changed_;
    changed_ = QRect();
    return true;
}

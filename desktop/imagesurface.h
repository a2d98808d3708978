#pragma once

#include "palette.h"
#include "surfacestate.h"

#include <QString>

#include <QBrush>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QRect>
#include <QSize>
#include <QStaticText>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

// The drawing surface over a persistent QImage, usable without a window.
//
// Centimetres map to logical pixels at 96 dpi, pixel centres at whole multiples of a pixel: a
// coordinate x lies in the pixel round(x * px/cm), so a horizontal or vertical one-pixel line at a
// whole pixel covers exactly one row or column. The image is made at a
// device pixel ratio, lines are one logical pixel wide and anti-aliased. Font sizes are in points
// of 96/72 logical pixels whatever the platform's DPI. "Verdana" falls back as the window's fonts do;
// "Symbol" is drawn with Unicode Greek letters (Print "M" shows Μ, "E" Ε, "n" ν).
//
// One painter stays open from the first drawing operation until Refresh, which ends it and hands
// the refresh handler the part of the image changed since the last Refresh, so that only that is
// shown anew. Fonts, metrics and laid-out texts are cached per font name and size.
// Keep copies the image aside; Restore copies back what was drawn since, while the image has
// the same size and pixel ratio.
//
// Every operation checks its arguments with the shared surface checks before it draws or changes
// state, and throws DrawError for what they refuse.
class ImageSurface : public SurfaceState {
public:
    // The picture box's size in logical pixels, the size a surface is made at unless told.
    static const int kWidth;
    static const int kHeight;

    // `size` in logical pixels; empty for the picture box's.
    explicit ImageSurface(qreal devicePixelRatio = 1.0,
                          Rgb background = palette::kStandard.background, QSize size = {});
    ~ImageSurface() override;
    ImageSurface(const ImageSurface&) = delete;
    ImageSurface& operator=(const ImageSurface&) = delete;

    const QImage& image() const { return canvas_; }
    // The image's size in logical pixels.
    QSize size() const { return size_; }
    // Makes a new, cleared image for another pixel ratio; the drawing state is kept.
    void setDevicePixelRatio(qreal devicePixelRatio);
    // Called by Refresh once the image is complete, with the rectangle in logical pixels, rounded
    // outward, that holds every pixel changed since the last Refresh (or since the image was
    // made); empty where nothing changed.
    using RefreshHandler = std::function<void(const QRect& changed)>;
    void setRefreshHandler(RefreshHandler handler);

    void Cls() override;
    void Line(float x1, float y1, float x2, float y2, Rgb color) override;
    void Circle(float x, float y, float radius, Rgb color) override;
    void Circle(float x, float y, float radius, Rgb color, float start, float end) override;
    void Circle(float x, float y, float radius, Rgb color, Aspect aspect) override;

    float TextWidth(const std::string& text) override;
    float TextHeight(const std::string& text) override;
    void Refresh() override;
    void Keep() override;
    bool Restore() override;

private:
    double printText(const std::string& text) override;
    void fontChanged() override;

    struct ShapedText {
        std::string source;
        QStaticText glyphs;
        double widthCm;
    };
    struct FontEntry {
        std::string name;
        float points;
        bool greek;
        QFont font;
        QFontMetricsF metrics;
        std::vector<ShapedText> texts;
    };

    QPainter& painter();
    void finishPainting();
    const QPen& penFor(Rgb color, bool hairline);
    const QBrush& brushFor(Rgb color);
    void usePen(Rgb color, bool hairline = false);
    // Above one device pixel per logical pixel the raster engine strokes a curve by outlining
    // the wide pen and filling that outline, several times slower than its one-pixel stroker.
    // Curves are then drawn as this many hairlines side by side, spread across the logical
    // pixel; 0 where the one-pixel pen is already that fast, or hairlines would look thinner.
    int hairlines() const;
    // Offset in logical pixels of hairline i from the curve's centre line.
    qreal hairlineOffset(int i) const;
    void useBrush(bool filled);
    // `shape`, in logical pixels, or all of the image has been drawn on, or put back.
    void changed(const QRectF& shape);
    void changedAll();
    // The device rectangle `unshown_` in logical pixels, rounded outward.
    QRect unshownLogical() const;
    void outline(float x, float y, float radius, Rgb color, float aspect);
    FontEntry& currentFont();
    const ShapedText& shaped(FontEntry& font, const std::string& text);

    const Rgb background_;
    const QSize size_;
    QImage canvas_;
    QImage kept_; // null while nothing is kept
    // Device pixels drawn on since Keep or Restore.
    QRect changed_;
    // Device pixels changed since the last Refresh: drawn on or put back.
    QRect unshown_;
    QPainter painter_;
    RefreshHandler refreshHandler_;

    // What the open painter is set to, so that unchanged settings are not passed again.
    Rgb penColor_ = 0;
    int penState_ = 0;    // 0 unknown or none, 1 one logical pixel, 2 hairline
    int brushState_ = -1; // -1 unknown, 0 none, 1 fill colour
    Rgb brushColor_ = 0;
    const FontEntry* painterFont_ = nullptr;

    // Pens and brushes by colour, made once: a new QPen or QBrush allocates, and a redraw
    // changes colour a dozen times.
    struct PenEntry {
        Rgb color;
        bool hairline;
        QPen pen;
    };
    std::vector<PenEntry> pens_;
    std::vector<std::pair<Rgb, QBrush>> brushes_;

    std::vector<std::unique_ptr<FontEntry>> fonts_;
    FontEntry* font_ = nullptr; // entry of the current font, found when first needed
};

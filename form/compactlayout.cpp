#include "compactlayout.h"

#include "design.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace compactlayout {

// The design's controls from top to bottom as the eye reads them on a phone: the readout and e
// under the figure, each bar under its caption, the boxes as the design pairs them (each object
// beside its angle), the explanations and the credit line last; the menu button before them.
constexpr std::array<Row, 18> kRows = {{
    {.first = kMenu, .target = true},
    {.first = "Label1", .second = "Label10", .split = 0.4},
    {.first = "Label2"},
    {.first = "HScroll1", .target = true},
    {.first = "Label3"},
    {.first = "HScroll2", .target = true},
    {.first = "Check1", .second = "Label4", .target = true},
    {.first = "HScroll3", .target = true},
    {.first = "Label6"},
    {.first = "cP", .second = "cWny", .beside = "Label5", .target = true},
    {.first = "cKB", .second = "cPrj", .target = true},
    {.first = "cP1", .second = "cWM", .target = true},
    {.first = "cP2", .second = "cWE", .target = true},
    {.first = kExplanations, .target = true},
    {.first = "Label7", .explanation = true},
    {.first = "Label8", .explanation = true},
    {.first = "Label9", .explanation = true},
    {.first = "Label11"},
}};

namespace {
// The row the diagram's panel comes before: after the e bar, so that the page opens with the
// figure, the readout and the control that has the focus in view, as without it.
constexpr std::string_view kDiagramBefore = "Label3";

bool usable(double v) {
    return std::isfinite(v) && v > 0;
}

bool isBar(std::string_view name) {
    return name != kExplanations && name != kMenu && name != kDiagram &&
           design::control(name).kind == design::Kind::ScrollBar;
}

int fontOf(std::string_view name) {
    return name == "Label11" ? kSmallTextPx : kTextPx;
}

// Lays the cells of one line of the column out from `top`; returns its height.
double line(Layout& out, std::string_view a, double aWidth, std::string_view b, double bWidth,
            std::string_view beside, bool target, bool shown, double left, double top,
            const Measure& measure) {
    struct Cell {
        std::string_view name;
        double left, width, height;
    };
    std::vector<Cell> cells;
    const auto add = [&](std::string_view name, double at, double width) {
        if (name == kMenu) {
            // A square at the line's end: the rest of the line stays empty.
            cells.push_back({name, at + width - kTarget, kTarget, kTarget});
            return;
        }
        double height = 0;
        if (isBar(name))
            height = kBarThickness;
        else if (shown)
            height = std::ceil(measure(name, width, fontOf(name)).height);
        if (target)
            height = std::max(height, kTarget);
        cells.push_back({name, at, width, height});
    };
    if (!a.empty())
        add(a, left, aWidth);
    const double bLeft = a.empty() ? left : left + aWidth + kGap;
    if (!b.empty()) {
        if (beside.empty()) {
            add(b, bLeft, bWidth);
        } else {
            // As wide as its text, so that the mark after it covers none of it.
            const double text = std::ceil(measure(b, 0, fontOf(b)).width);
            add(b, bLeft, std::clamp(text, kTarget, bWidth));
            const Cell& box = cells.back();
            // A space apart, as "Winkel ν" reads.
            const double space = std::floor(kTextPx / 4.0);
            const double room = bWidth - box.width - space;
            add(beside, box.left + box.width + space, std::max(0.0, room));
        }
    }
    double height = 0;
    for (const Cell& c : cells)
        height = std::max(height, c.height);
    for (const Cell& c : cells) {
        // Text beside a taller control stands at its middle.
        const double down = std::floor((height - c.height) / 2);
        const double h = target && !isBar(c.name) ? height : c.height;
        out.places.push_back({.name = c.name,
                              .box = {c.left, top + (h == height ? 0 : down), c.width, h},
                              .fontPx = fontOf(c.name),
                              .shown = shown});
    }
    return shown ? height : 0;
}

// The diagram's panel with its corner at or after (left, top), on whole device pixels, at most
// `side` CSS pixels square; returns its height.
double panel(Layout& out, double left, double top, double side, double ratio) {
    const design::Size size = design::diagramSize();
    const double k = std::max(std::floor(side * ratio + 1e-9) / size.width, 1.0 / size.width);
    out.diagram = fitCanvas(k, size);
    out.diagram.cssWidth = out.diagram.width / ratio;
    out.diagram.cssHeight = out.diagram.height / ratio;
    out.places.push_back({.name = kDiagram,
                          .box = {std::ceil(left * ratio - 1e-9) / ratio,
                                  std::ceil(top * ratio - 1e-9) / ratio, out.diagram.cssWidth,
                                  out.diagram.cssHeight}});
    return out.places.back().box.top + out.diagram.cssHeight - top;
}
} // namespace

Layout arrange(Arrangement arrangement, double viewportWidth, double viewportHeight,
               double devicePixelRatio, bool explanationsOpen, const Measure& measure,
               bool diagram) {
    if (!usable(viewportWidth) || !usable(viewportHeight)) {
        viewportWidth = 390;
        viewportHeight = 844;
    }
    const double ratio = usable(devicePixelRatio) ? devicePixelRatio : 1;
    const design::Size picture = design::pictureSize();
    const bool across = arrangement == Arrangement::Landscape;

    // The figure at its full width, or at its full height beside a column it leaves room for;
    // the canvas on whole device pixels from the page's corner.
    // Device pixels per pixel of the design, so that the backing store's whole device pixels
    // stay within the room.
    double k = std::floor(viewportWidth * ratio + 1e-9) / picture.width;
    if (across)
        k = std::min(std::floor(viewportHeight * ratio + 1e-9) / picture.height,
                     std::floor((viewportWidth - kMinColumn - 2 * kMargin) * ratio) /
                         picture.width);
    k = std::max(k, 1.0 / picture.width);
    Layout out;
    out.width = viewportWidth;
    out.figureFixed = across;
    out.canvas = fitCanvas(k);
    out.canvas.cssWidth = out.canvas.width / ratio;
    out.canvas.cssHeight = out.canvas.height / ratio;
    out.places.push_back({.name = "P", .box = {0, 0, out.canvas.cssWidth, out.canvas.cssHeight}});

    const double left = across ? out.canvas.cssWidth + kMargin : kMargin;
    const double width = std::max(kTarget, viewportWidth - left - kMargin);
    double top = across ? kMargin : out.canvas.cssHeight + kMargin;
    const bool pairs = width >= 2 * kMinCell + kGap;
    for (const Row& r : kRows) {
        if (diagram && r.first == kDiagramBefore) {
            // Upright across the full width, as the figure; across as wide as the column and
            // no taller than the viewport, so that it scrolls into view whole.
            top += across ? panel(out, left, top,
                                  std::min(width, viewportHeight - 2 * kMargin), ratio)
                          : panel(out, 0, top, viewportWidth, ratio);
            top += kGap;
        }
        const bool shown = !r.explanation || explanationsOpen;
        if (r.second.empty()) {
            top += line(out, r.first, width, {}, 0, {}, r.target, shown, left, top, measure);
        } else if (pairs) {
            const double a = std::floor((width - kGap) * r.split);
            top += line(out, r.first, a, r.second, width - kGap - a, r.beside, r.target, shown,
                        left, top, measure);
        } else {
            top += line(out, r.first, width, {}, 0, {}, r.target, shown, left, top, measure);
            if (shown)
                top += kGap;
            top += line(out, {}, 0, r.second, width, r.beside, r.target, shown, left, top,
                        measure);
        }
        if (shown)
            top += kGap;
    }
    out.height = std::max(viewportHeight, top - kGap + kMargin);
    return out;
}

scrollbargeometry::Bar bar(const Place& place) {
    const int finger = static_cast<int>(kTarget);
    return {.length = static_cast<int>(std::lround(place.box.width)),
            .thickness = static_cast<int>(std::lround(place.box.height)),
            .arrowSize = finger,
            .minThumb = finger};
}

const Place& placeOf(const Layout& layout, std::string_view name) {
    for (const Place& p : layout.places) {
        if (p.name == name)
            return p;
    }
    std::abort();
}

} // namespace compactlayout

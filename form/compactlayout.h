#pragma once

#include "fit.h"
#include "scrollbargeometry.h"

#include <array>
#include <functional>
#include <string_view>
#include <vector>

// The window's second layout, for a phone: the same controls in a column a finger can work,
// under the figure (Portrait) or beside it (Landscape); only places and sizes differ from the
// design, so every control keeps its order, model and name. CSS pixels from the page's top-left
// corner.
namespace compactlayout {

inline constexpr double kTarget = 44;    // the least width and height of what a finger works
inline constexpr int kTextPx = 16;       // every text but the credit line
inline constexpr int kSmallTextPx = 14;  // the credit line
inline constexpr double kMargin = 12;    // round the column
inline constexpr double kGap = 8;        // between rows and between the cells of a row
// A row of two controls is split into two rows where its cells would be narrower.
inline constexpr double kMinCell = 160;
// Across, the controls' column never gets narrower; the figure gives way.
inline constexpr double kMinColumn = 240;

// What the compact layout adds to the design: the button that opens and closes the
// explanations, standing before them.
inline constexpr std::string_view kExplanations = "Explanations";
// And the page's menu button, a finger's square at the column's end, first in the column so
// that it is in reach as the page opens and covers no control.
inline constexpr std::string_view kMenu = "Menu";
// And the diagram's panel while it is open, in the column under the e bar: upright across the
// full width as the figure; across as wide as the column and no taller than the viewport.
inline constexpr std::string_view kDiagram = "Diagram";

struct Box {
    double left = 0, top = 0, width = 0, height = 0;
};

// A row of the column: one control, or two side by side, the first taking `split` of the width.
// `beside` stands right after the second control's text, as the ν after "Winkel".
struct Row {
    std::string_view first;
    std::string_view second = {};
    double split = 0.5;
    std::string_view beside = {};
    bool target = false;      // worked by a finger: at least kTarget tall
    bool explanation = false; // in the section that opens and closes
};

extern const std::array<Row, 18> kRows;

struct Place {
    std::string_view name; // design name, kExplanations, kMenu or kDiagram
    Box box;
    int fontPx = kTextPx;
    bool shown = true; // false for the explanations while closed
};

struct Layout {
    double width = 0, height = 0; // the page's content: never wider than the viewport
    bool figureFixed = false;     // the figure stays while the column scrolls past it
    CanvasFit canvas;             // the picture box's backing store; its CSS size in CSS pixels
    CanvasFit diagram;            // the diagram's, where it is open
    // The picture box and every row's controls, in the table's order.
    std::vector<Place> places;
};

// How large a control's text makes it, at that font and width; a width of 0 asks for the size
// its text takes on one line.
struct Size {
    double width = 0, height = 0;
};
using Measure = std::function<Size(std::string_view name, double width, int fontPx)>;

// The places for a viewport of that size in CSS pixels and that device pixel ratio; a size or
// ratio that is not a positive finite number is taken as a 390 x 844 phone at ratio 1.
// `Arrangement::Design` is laid out as Portrait. With `diagram` the diagram's panel is placed too.
Layout arrange(Arrangement arrangement, double viewportWidth, double viewportHeight,
               double devicePixelRatio, bool explanationsOpen, const Measure& measure,
               bool diagram = false);

// A bar as thick as a fingertip, with arrows and a thumb as long; its value and range are left
// for the caller.
inline constexpr double kBarThickness = kTarget;
scrollbargeometry::Bar bar(const Place& place);

// The place of that control; the program's own names only (an unknown name is a programming
// error and ends the program).
const Place& placeOf(const Layout& layout, std::string_view name);

} // namespace compactlayout

/*
 * Holds the window's design as constant data, one Control per row, and answers questions about it.
 * Lookups by name scan kControls, and the start value, focus rules and sizes are read off the row
 * found. Sizes in twips pass through twips::toPixels. pictureSize and diagramSize both come from
 * the row named "P", so resizing that row changes every drawing surface and the diagram's square
 * together.
 */
#include "design.h"

#include "barunits.h"
#include "lookupfailed.h"
#include "twips.h"

#include <cmath>
#include <cstdlib>

namespace design {

namespace {
// The labels Label7 to Label10 use kTextFont; the check boxes other than Check1, plus Label5 and
// Label11, use kOptionFont; rows that name no font keep kWindowFont.
constexpr Font kTextFont{fonts::kStartName, 9};
constexpr Font kOptionFont{fonts::kStartName, 8.25};
} // namespace

// Client area in twips, the unit windowSize converts.
constexpr Window kWindow{.width = 11625, .height = 9210, .font = kWindowFont};

// tabIndex runs 0 to 23 in row order, so scanning the array visits controls in tab order, which
// firstFocus relies on; the timer's -1 puts it outside that order.
constexpr std::array<Control, 25> kControls = {{
    {.name = "HScroll1", .kind = Kind::ScrollBar, .left = 2310, .top = 7875, .width = 8475,
     .height = 240, .tabIndex = 0, .loaded = 6000, .min = 0, .max = 9999, .smallChange = 1,
     .largeChange = 100, .enabled = true},
    // Its top edge sizes the figure.
    {.name = "Label1", .left = 2325, .top = 7530, .width = 525, .height = 240,
     .tabIndex = 1, .enabled = true, .autoSize = true},
    {.name = "HScroll2", .kind = Kind::ScrollBar, .left = 2310, .top = 8175, .width = 8475,
     .height = 240, .tabIndex = 2, .loaded = 1000, .min = 0, .max = 10000, .smallChange = 1,
     .largeChange = 100, .enabled = true},
    {.name = "Check1", .kind = Kind::CheckBox, .left = 2355, .top = 8670,
     .width = 1515, .height = 285, .tabIndex = 3, .value = 0, .min = 0, .max = 1,
     .enabled = true},
    {.name = "HScroll3", .kind = Kind::ScrollBar, .left = 6105, .top = 8685, .width = 2625,
     .height = 255, .tabIndex = 4, .value = 100, .min = 1, .max = 250, .smallChange = 1,
     .largeChange = 1, .enabled = true},
    {.name = "Label2", .left = 225, .top = 7875, .width = 1875,
     .height = 240, .tabIndex = 5, .enabled = true, .autoSize = true},
    {.name = "Label3", .left = 1065, .top = 8160, .width = 1035,
     .height = 240, .tabIndex = 6, .enabled = true, .autoSize = true},
    {.name = "Label4", .left = 4260, .top = 8685, .width = 1665,
     .height = 240, .tabIndex = 7, .enabled = true, .autoSize = true},
    {.name = "cKB", .kind = Kind::CheckBox, .left = 9150, .top = 5595,
     .width = 1260, .height = 285, .font = kOptionFont, .tabIndex = 8, .value = 1, .min = 0,
     .max = 1, .enabled = true},
    {.name = "cP1", .kind = Kind::CheckBox, .left = 9375,
     .top = 5895, .width = 1440, .height = 285, .font = kOptionFont, .tabIndex = 9, .value = 1,
     .min = 0, .max = 1, .enabled = true},
    {.name = "cP2", .kind = Kind::CheckBox, .left = 9375,
     .top = 6615, .width = 1425, .height = 285, .font = kOptionFont, .tabIndex = 10, .value = 1,
     .min = 0, .max = 1, .enabled = true},
    {.name = "cWM", .kind = Kind::CheckBox, .left = 9585, .top = 6165,
     .width = 1125, .height = 285, .font = kOptionFont, .tabIndex = 11, .value = 1, .min = 0,
     .max = 1, .enabled = true},
    {.name = "cWE", .kind = Kind::CheckBox, .left = 9600, .top = 6870,
     .width = 1095, .height = 285, .font = kOptionFont, .tabIndex = 12, .value = 1, .min = 0,
     .max = 1, .enabled = true},
    // Label5 stands beside it, so that the pair reads as an angle and ν.
    {.name = "cWny", .kind = Kind::CheckBox, .left = 9390, .top = 5235,
     .width = 885, .height = 285, .font = kOptionFont, .tabIndex = 13, .value = 1, .min = 0,
     .max = 1, .enabled = true},
    {.name = "Label5", .left = 10320, .top = 5265, .width = 90, .height = 195,
     .font = kOptionFont, .tabIndex = 14, .enabled = true, .autoSize = true},
    {.name = "Label6", .left = 8790, .top = 4590, .width = 975,
     .height = 240, .tabIndex = 15, .enabled = true, .autoSize = true},
    {.name = "P", .kind = Kind::PictureBox, .left = 45, .top = 30, .width = 8685, .height = 7410,
     .tabIndex = 16, .enabled = true},
    {.name = "Label7",
     .left = 8730, .top = 120, .width = 2625, .height = 840, .font = kTextFont, .tabIndex = 17,
     .enabled = true, .autoSize = true, .wordWrap = true},
    {.name = "Label8",
     .left = 8730, .top = 1245, .width = 2580, .height = 1095, .font = kTextFont, .tabIndex = 18,
     .enabled = true, .wordWrap = true},
    {.name = "Label9",
     .left = 8730, .top = 2130, .width = 2655, .height = 1395, .font = kTextFont, .tabIndex = 19,
     .enabled = true, .wordWrap = true},
    {.name = "Label10", .left = 8730, .top = 3540, .width = 1395, .height = 615,
     .font = kTextFont, .tabIndex = 20, .enabled = true, .wordWrap = true, .centred = true},
    {.name = "Label11", .left = 9525, .top = 8970,
     .width = 2055, .height = 195, .font = kOptionFont, .tabIndex = 21, .enabled = true,
     .autoSize = true},
    {.name = "cP", .kind = Kind::CheckBox, .left = 9165, .top = 4935,
     .width = 885, .height = 285, .font = kOptionFont, .tabIndex = 22, .value = 1, .min = 0,
     .max = 1, .enabled = true},
    {.name = "cPrj", .kind = Kind::CheckBox, .left = 9375, .top = 7230,
     .width = 1350, .height = 285, .font = kOptionFont, .tabIndex = 23, .value = 0, .min = 0,
     .max = 1, .enabled = true},
    {.name = "Timer1", .kind = Kind::Timer, .tabIndex = -1, .interval = 25},
}};

// A linear scan in which the first match wins; an unknown name falls through to lookupFailed with
// "control" and the name.
const Control& control(std::string_view name) {
    for (const Control& c : kControls) {
        if (c.name == name)
            return c;
    }
    lookupFailed("control", name);
}

// HScroll1 starts at 6000 and HScroll2 at 1000 from loaded, while HScroll3, which has none, starts
// at its value of 100; check boxes start at their value.
int startValue(const Control& c) {
    return c.loaded.value_or(c.value);
}

bool takesFocus(const Control& c) {
    return c.kind == Kind::ScrollBar || c.kind == Kind::CheckBox || c.kind == Kind::PictureBox;
}

// Scans in table order, so with this table it returns HScroll1; the abort is reached only by a
// table with no scroll bar, check box or picture box.
const Control& firstFocus() {
    for (const Control& c : kControls) {
        if (takesFocus(c))
            return c;
    }
    std::abort();
}

// Differs from takesFocus only in leaving out the picture box.
bool takesFocusOnClick(const Control& c) {
    return c.kind == Kind::ScrollBar || c.kind == Kind::CheckBox;
}

// Points to pixels at 96 per inch over 72 points per inch, rounded to nearest: 9 points give
// exactly 12 and 8.25 give exactly 11.
int pixelSize(const Font& font) {
    return static_cast<int>(std::lround(font.points * 96 / 72));
}

Size windowSize() {
    return {twips::toPixels(kWindow.width), twips::toPixels(kWindow.height)};
}

// Read from P's own row, so that row's size sets the size of every drawing surface.
Size pictureSize() {
    const Control& p = control("P");
    return {twips::toPixels(p.width), twips::toPixels(p.height)};
}

// Both sides are the picture's height, so the diagram standing beside the picture is exactly as
// tall.
Size diagramSize() {
    const Size picture = pictureSize();
    return {picture.height, picture.height};
}

// How a position maps to a value is kept in the bar units registered under HScroll1's name.
double eccentricity(int position) {
    return bars::value(bars::unit("HScroll1"), position);
}

} // namespace design

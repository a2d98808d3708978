#pragma once

#include "compactlayout.h"
#include "design.h"
#include "dom.h"
#include "surface.h"

#include <string>

// CSS for the design's places, fonts and colours, at 96 CSS pixels per inch.
namespace layout {

std::string px(int pixels);
std::string px(double pixels);
// A number as CSS reads it, to the precision that matters on a screen.
std::string number(double value);
std::string cssColour(Rgb colour);
// The design's font, else the fallback, else any sans-serif; in whole CSS pixels.
std::string cssFont(const design::Font& font);

// Gives the element the control's id, place and font. With `sized` false only the top-left
// corner is set and the element takes the size of its content.
void place(dom::Element element, const design::Control& control, bool sized = true);

// Gives the element a place of the compact layout, at that font size in the control's family;
// hidden while the place is.
void place(dom::Element element, const compactlayout::Place& place, const design::Font& font);
// Takes the element's size from its content, for measuring it at `width` (0: its text's own
// width) and `fontPx` in the family of `font`.
void measureAt(dom::Element element, double width, int fontPx, const design::Font& font);

} // namespace layout

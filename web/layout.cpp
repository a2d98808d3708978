/*
 * Turns design twips, compact-layout boxes, fonts and colours into CSS strings and writes them to
 * elements' inline styles. Design placement converts twips to whole pixels. Compact placement and
 * measuring take fractional pixels as given.
 */
#include "layout.h"

#include "fonts.h"
#include "machinenumber.h"
#include "twips.h"

#include <string>

namespace layout {

std::string px(int pixels) {
    return std::to_string(pixels) + "px";
}

std::string number(double value) {
    return machineNumber(value, 6);
}

std::string px(double pixels) {
    return number(pixels) + "px";
}

// Red sits in bits 16 to 23, green in 8 to 15, blue in 0 to 7: 0x336699 gives "rgb(51, 102, 153)".
std::string cssColour(Rgb c) {
    return "rgb(" + std::to_string(c >> 16 & 0xff) + ", " + std::to_string(c >> 8 & 0xff) + ", " +
           std::to_string(c & 0xff) + ")";
}

std::string cssFont(const design::Font& f) {
    return px(design::pixelSize(f)) + " " + fonts::families(f.name);
}

void place(dom::Element element, const design::Control& c, bool sized) {
    element.set("id", c.name);
    // Resets display, which compact placement sets to none for hidden places.
    element.style("display", "");
    element.style("left", px(twips::toPixels(c.left)));
    element.style("top", px(twips::toPixels(c.top)));
    if (sized) {
        element.style("width", px(twips::toPixels(c.width)));
        element.style("height", px(twips::toPixels(c.height)));
    } else {
        // Clears a size left by an earlier sized placement, so the content sizes the element.
        element.style("width", "");
        element.style("height", "");
    }
    element.style("font", cssFont(c.font));
}

void place(dom::Element element, const compactlayout::Place& p, const design::Font& font) {
    element.style("display", p.shown ? "" : "none");
    element.style("left", px(p.box.left));
    element.style("top", px(p.box.top));
    element.style("width", px(p.box.width));
    element.style("height", px(p.box.height));
    element.style("font", px(p.fontPx) + " " + fonts::families(font.name));
}

void measureAt(dom::Element element, double width, int fontPx, const design::Font& font) {
    element.style("display", "");
    // max-content gives the text its unwrapped width; auto height lets size() report the content's
    // height.
    element.style("width", width > 0 ? px(width) : "max-content");
    element.style("height", "auto");
    element.style("font", px(fontPx) + " " + fonts::families(font.name));
}

} // namespace layout

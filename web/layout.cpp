#include "layout.h"

#include "twips.h"

#include <cmath>

namespace layout {

std::string px(int pixels) {
    return std::to_string(pixels) + "px";
}

std::string cssColour(Rgb c) {
    return "rgb(" + std::to_string(c >> 16 & 0xff) + ", " + std::to_string(c >> 8 & 0xff) + ", " +
           std::to_string(c & 0xff) + ")";
}

std::string cssFont(const design::Font& f) {
    // Whole pixels, as the desktop sizes its fonts.
    const long size = std::lround(f.points * 96 / 72);
    return std::to_string(size) + "px " + std::string(f.name) + ", 'DejaVu Sans', sans-serif";
}

void place(dom::Element element, const design::Control& c, bool sized) {
    element.set("id", c.name);
    element.style("left", px(twips::toPixels(c.left)));
    element.style("top", px(twips::toPixels(c.top)));
    if (sized) {
        element.style("width", px(twips::toPixels(c.width)));
        element.style("height", px(twips::toPixels(c.height)));
    }
    element.style("font", cssFont(c.font));
}

} // namespace layout

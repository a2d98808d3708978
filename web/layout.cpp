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

std::string cssColour(Rgb c) {
    return "rgb(" + std::to_string(c >> 16 & 0xff) + ", " + std::to_string(c >> 8 & 0xff) + ", " +
           std::to_string(c & 0xff) + ")";
}

std::string cssFont(const design::Font& f) {
    return px(design::pixelSize(f)) + " " + fonts::families(f.name);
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

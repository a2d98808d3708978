#include "layout.h"

#include "twips.h"

namespace layout {

std::string px(int pixels) {
    return std::to_string(pixels) + "px";
}

std::string cssColour(Rgb c) {
    return "rgb(" + std::to_string(c >> 16 & 0xff) + ", " + std::to_string(c >> 8 & 0xff) + ", " +
           std::to_string(c & 0xff) + ")";
}

std::string cssFont(const design::Font& f) {
    return px(design::pixelSize(f)) + " " + cssFamily(f.name);
}

std::string cssFamily(std::string_view name) {
    // Any sans-serif is better than the browser's serif default.
    return std::string(name) + ", '" + std::string(design::kFallbackFont) + "', sans-serif";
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

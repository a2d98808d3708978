/*
 * Turns a font name into the families a surface asks for, best first, and into a CSS or SVG family
 * list that ends in sans-serif.
 */
#include "fonts.h"

#include "surfacechecks.h"

namespace fonts {

Choice choice(std::string_view name) {
    if (isSymbolFont(name))
        return {{std::string(kFallback)}, true};
    if (name == kFallback)
        return {{std::string(kFallback)}, false};
    return {{std::string(name), std::string(kFallback)}, false};
}

std::string families(std::string_view name) {
    std::string list;
    for (const std::string& family : choice(name).families)
        list += family + ", ";
    return list + "sans-serif";
}

} // namespace fonts

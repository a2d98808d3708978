#pragma once

#include <string>
#include <string_view>
#include <vector>

// The fonts every surface and both front ends agree on.
namespace fonts {

// What a surface starts in: the window's own font, which the picture box inherits.
inline constexpr std::string_view kStartName = "Verdana";
inline constexpr float kStartPoints = 9.75f;

// The font of the angles' letters: its Latin letters stand for Greek ones ("M" Μ, "E" Ε,
// "n" ν).
inline constexpr std::string_view kSymbolName = "Symbol";

// Stands in where a named font is missing: close to Verdana in its metrics, and it has the
// Greek letters that "Symbol" is drawn with.
inline constexpr std::string_view kFallback = "DejaVu Sans";

// How a text in the font `name` is set: the families to ask for, best first, and whether its
// Latin letters are drawn as the Greek ones they stand for. "Symbol" (in any case) is set in
// the fallback alone; any other name in itself, then the fallback.
struct Choice {
    std::vector<std::string> families;
    bool greek = false;
};
Choice choice(std::string_view name);

// A CSS or SVG font-family list for the font `name`: its choice's families, then any
// sans-serif, which is better than a viewer's serif default.
std::string families(std::string_view name);

} // namespace fonts

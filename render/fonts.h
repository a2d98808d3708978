#pragma once

#include <string>
#include <string_view>

// The fonts every surface and both front ends agree on.
namespace fonts {

// What a surface starts in: the window's own font, which the picture box inherits.
inline constexpr std::string_view kStartName = "Verdana";
inline constexpr float kStartPoints = 9.75f;

// Stands in where a named font is missing: close to Verdana in its metrics, and it has the
// Greek letters that "Symbol" is drawn with.
inline constexpr std::string_view kFallback = "DejaVu Sans";

// A CSS or SVG font-family list: `name`, then the fallback, then any sans-serif, which is better
// than a viewer's serif default.
std::string families(std::string_view name);

} // namespace fonts

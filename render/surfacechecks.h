#pragma once

#include <string>
#include <string_view>

// What every surface refuses, in one place, so that a value one surface rejects is rejected by
// all of them. Each check throws DrawError.
namespace surfacechecks {

// Far beyond the surface, yet well inside what raster engines' fixed-point coordinates hold.
inline constexpr float kCoordinateLimit = 1e5f;
inline constexpr float kMaxPoints = 2048;

void coordinate(float v);
// Angles arrive in single precision: the float of 2π, slightly above the double, is a full
// turn and is accepted.
void angle(float v);
void aspect(float v);
void fontSize(float points);

// A circle or ellipse: finite centre and radius within reach, and a vertical radius
// (radius * aspect) a raster engine can still hold.
void ellipse(float x, float y, float radius, float aspect);
// An arc: the centre and radius as above, both angles within ±2π. Returns the span drawn
// counterclockwise from start to end, in radians, from 0 to a full turn; 0 where it rounds to
// nothing at the 1/16 degree raster engines count arcs in.
double arcSpan(float x, float y, float radius, float start, float end);

} // namespace surfacechecks

// Whether `name` is the font "Symbol", in any case.
bool isSymbolFont(std::string_view name);

// The font "Symbol" shows Latin letters as Greek ones ("M" Μ, "E" Ε, "n" ν): `text` with its
// ASCII letters replaced by the Greek letters they stand for, as UTF-8.
std::string symbolToGreek(std::string_view text);

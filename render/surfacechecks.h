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

} // namespace surfacechecks

// The font "Symbol" shows Latin letters as Greek ones ("M" Μ, "E" Ε, "n" ν): `text` with its
// ASCII letters replaced by the Greek letters they stand for, as UTF-8.
std::string symbolToGreek(std::string_view text);

/*
 * Holds the range checks shared by all surfaces. Each check throws DrawError before anything is
 * drawn, and ellipse and arcSpan combine the single checks. The file also holds the
 * case-insensitive test for the Symbol font name and the mapping of that font's letters to Greek.
 */
#include "surfacechecks.h"

#include "fonts.h"
#include "pi.h"
#include "pixels.h"
#include "surface.h"

#include <cmath>

namespace surfacechecks {

void coordinate(float v) {
    // isfinite must come first: fabs(NaN) > limit is false, so the limit alone would let NaN
    // through.
    if (!std::isfinite(v) || std::fabs(v) > kCoordinateLimit)
        throw DrawError("coordinate is not a finite number within the surface's reach");
}

void angle(float v) {
    if (!std::isfinite(v) || std::fabs(v) > static_cast<float>(kTwoPi))
        throw DrawError("arc angle is not a finite number from -2pi to 2pi");
}

void aspect(float v) {
    if (!std::isfinite(v))
        throw DrawError("aspect is not a finite number");
}

void fontSize(float points) {
    // !(points > 0) rejects zero and negative sizes.
    if (!std::isfinite(points) || !(points > 0) || points > kMaxPoints)
        throw DrawError("font size out of range");
}

void ellipse(float x, float y, float radius, float aspectRatio) {
    coordinate(x);
    coordinate(y);
    coordinate(radius);
    aspect(aspectRatio);
    // Both sides are in pixels and in double. Example: a 1 cm radius is about 37.8 px, and an
    // aspect of 1e6 gives about 3.78e7 px, which exceeds px(1e5) ≈ 3.78e6 and throws.
    const double ry = std::fabs(px(radius)) * std::fabs(static_cast<double>(aspectRatio));
    if (!std::isfinite(ry) || ry > px(kCoordinateLimit))
        throw DrawError("ellipse is beyond the surface's reach");
}

double arcSpan(float x, float y, float radius, float start, float end) {
    coordinate(x);
    coordinate(y);
    coordinate(radius);
    angle(start);
    angle(end);
    // A negative span wraps by one turn. For example, start 1 and end 0.5 give about 5.78 rad, and
    // equal angles give 0.
    double span = static_cast<double>(end) - static_cast<double>(start);
    if (span < 0)
        span += kTwoPi;
    // About 916.7 sixteenths of a degree per radian, so any span below about 0.00055 rad rounds to
    // 0 and is reported as 0.
    constexpr double kSixteenthsOfDegree = 180 / kPi * 16;
    return std::lround(span * kSixteenthsOfDegree) == 0 ? 0 : span;
}

} // namespace surfacechecks

bool isSymbolFont(std::string_view name) {
    constexpr std::string_view kSymbol = fonts::kSymbolName;
    if (name.size() != kSymbol.size())
        return false;
    // Folds only ASCII letters, so the comparison does not depend on the C library's locale.
    const auto lower = [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    };
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (lower(name[i]) != lower(kSymbol[i]))
            return false;
    }
    return true;
}

std::string symbolToGreek(std::string_view text) {
    // The Latin letters of the Symbol font's encoding and the Greek letters they stand for.
    static constexpr std::string_view upper[26] = {"Α", "Β", "Χ", "Δ", "Ε", "Φ", "Γ", "Η", "Ι",
                                                   "ϑ", "Κ", "Λ", "Μ", "Ν", "Ο", "Π", "Θ", "Ρ",
                                                   "Σ", "Τ", "Υ", "ς", "Ω", "Ξ", "Ψ", "Ζ"};
    static constexpr std::string_view lower[26] = {"α", "β", "χ", "δ", "ε", "φ", "γ", "η", "ι",
                                                   "ϕ", "κ", "λ", "μ", "ν", "ο", "π", "θ", "ρ",
                                                   "σ", "τ", "υ", "ϖ", "ω", "ξ", "ψ", "ζ"};
    std::string out;
    // Each Greek letter takes two bytes in UTF-8, so twice the input size covers the worst case.
    out.reserve(text.size() * 2);
    // Bytes outside A–Z and a–z, including those of multibyte UTF-8 characters, fail both range
    // tests and are copied unchanged.
    for (const char c : text) {
        if (c >= 'A' && c <= 'Z')
            out += upper[c - 'A'];
        else if (c >= 'a' && c <= 'z')
            out += lower[c - 'a'];
        else
            out += c;
    }
    return out;
}

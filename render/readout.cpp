/*
 * Turns the frame's three angles from radians into the readout's texts and joins them into the
 * label's caption.
 */
#include "readout.h"

#include "numbertext.h"
#include "pi.h"

#include <cmath>

namespace {
std::string degrees(double radians, std::string_view decimalSeparator) {
    if (!std::isfinite(radians))
        return "\u2013";
    // Example: π/4 becomes 45, which fixedOneDecimal writes as "45.0" or "45,0" depending on the
    // separator, and the degree sign follows.
    return fixedOneDecimal(radians * 180 / kPi, decimalSeparator) + "\u00B0";
}
} // namespace

Readout readoutOf(double M, double E, double ny, std::string_view decimalSeparator) {
    return {degrees(M, decimalSeparator), degrees(E, decimalSeparator),
            degrees(ny, decimalSeparator)};
}

std::string readoutText(const Readout& readout) {
    if (readout.empty())
        return {};
    std::string text;
    text.reserve(64);
    text += "M = ";
    text += readout.M;
    text += "\r\nE = ";
    text += readout.E;
    text += "\r\nv = ";
    text += readout.ny;
    return text;
}

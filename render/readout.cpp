#include "readout.h"

#include "numbertext.h"
#include "pi.h"

#include <cmath>

namespace {
// Appends instead of returning, so that the whole readout grows in one buffer.
void appendDegrees(std::string& text, double radians, std::string_view decimalSeparator) {
    if (!std::isfinite(radians)) {
        text += "\u2013";
        return;
    }
    const double degrees = radians * 180 / kPi;
    text += fixedOneDecimal(degrees, decimalSeparator);
    text += "\u00B0";
}
} // namespace

std::string readoutText(double M, double E, double ny, std::string_view decimalSeparator) {
    std::string text;
    text.reserve(64);
    text += "M = ";
    appendDegrees(text, M, decimalSeparator);
    text += "\r\nE = ";
    appendDegrees(text, E, decimalSeparator);
    text += "\r\nv = ";
    appendDegrees(text, ny, decimalSeparator);
    return text;
}

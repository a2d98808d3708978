#pragma once

#include <string>
#include <string_view>

// The readout's three angles M, E and ν, each in degrees in the pattern "0.0" with the decimal
// separator, followed by the degree sign; an angle that is not a finite number is a dash
// without a degree sign. All three empty where nothing was worked out.
struct Readout {
    std::string M, E, ny;

    bool empty() const { return M.empty() && E.empty() && ny.empty(); }
};

Readout readoutOf(double M, double E, double ny, std::string_view decimalSeparator);

// As the readout label shows it: the lines "M = …", "E = …" and "v = …", joined by CR LF, no
// line break after the last; empty for an empty readout.
std::string readoutText(const Readout& readout);

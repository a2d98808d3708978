#pragma once

#include <string>
#include <string_view>

// One angle for the readout: its degrees in the pattern "0.0" with `decimalSeparator`,
// followed by the degree sign. An angle that is not a finite number shows as a dash without
// a degree sign.
std::string readoutDegrees(double radians, std::string_view decimalSeparator);

// The three lines "M = …", "E = …" and "v = …", joined by CR LF, no line break after the last.
std::string readoutText(double M, double E, double ny, std::string_view decimalSeparator);

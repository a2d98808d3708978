#pragma once

#include <string>
#include <string_view>

// The three lines "M = …", "E = …" and "v = …", joined by CR LF, no line break after the last.
// Each angle in degrees in the pattern "0.0" with `decimalSeparator`, followed by the degree
// sign; an angle that is not a finite number shows as a dash without a degree sign.
std::string readoutText(double M, double E, double ny, std::string_view decimalSeparator);

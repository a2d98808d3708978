#pragma once

#include <optional>
#include <string>
#include <string_view>

// Numbers another program reads (SVG, CSS, lines scripts take apart): always a `.` before the
// decimals, never a group separator, whatever locale the C library is in. A Qt program on Unix
// runs with the user's LC_NUMERIC, where printf writes "289,295".

// `value` rounded to at most `decimals` decimals (0 to 9), without trailing zeros, the point
// dropped with them, and "0" for a value that rounds to minus zero: "289.295", "13.07", "-4",
// "0". Non-finite values come out as "nan", "inf" and "-inf".
std::string machineNumber(double value, int decimals);

// A number as machineNumber writes it, or with an exponent ("1e-3"): an optional minus sign,
// digits, optionally `.` and digits. Nothing else, not even spaces around it; nullopt for
// anything else and for numbers beyond a double.
std::optional<double> readMachineNumber(std::string_view text);

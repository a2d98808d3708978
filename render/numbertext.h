#pragma once

#include <string>
#include <string_view>

// Number texts with the decimal separator the front end hands in, whatever the C library's
// locale is (a Qt program on Unix runs with the user's LC_NUMERIC).

// The pattern "0.0": all digits before the separator, at least one, and one rounded decimal;
// no group separators.
std::string fixedOneDecimal(double value, std::string_view decimalSeparator);

// The general number format: up to 15 significant digits, no trailing zeros, no group
// separators, a 0 before the separator of a value below 1.
std::string generalNumber(double value, std::string_view decimalSeparator);

#include "numbertext.h"

#include <cstdio>

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Swaps whatever decimal point the C library printed (one or several bytes, by locale) for
// `separator`.
std::string withSeparator(const char* printed, std::string_view separator) {
    // inf and nan have no decimal point to swap.
    if (!isDigit(printed[printed[0] == '-' ? 1 : 0]))
        return printed;
    std::string out;
    const char* p = printed;
    while (*p == '-' || isDigit(*p))
        out += *p++;
    if (*p == '\0' || *p == 'e' || *p == 'E')
        return out + p;
    while (*p != '\0' && !isDigit(*p))
        ++p;
    out += separator;
    out += p;
    return out;
}

} // namespace

std::string fixedOneDecimal(double value, std::string_view decimalSeparator) {
    char buffer[352]; // the longest double in %.1f: 309 digits, sign, point, decimal
    std::snprintf(buffer, sizeof buffer, "%.1f", value);
    return withSeparator(buffer, decimalSeparator);
}

std::string generalNumber(double value, std::string_view decimalSeparator) {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.15g", value);
    return withSeparator(buffer, decimalSeparator);
}

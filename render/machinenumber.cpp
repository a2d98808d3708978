#include "machinenumber.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <locale.h>
#include <new>

namespace {

// The C library's number conversions in the "C" locale for this thread while it lives. Not
// std::to_chars / std::from_chars: the web build's standard library has them for integers only,
// and one way on both builds is the way the tests check.
class ClassicNumbers {
public:
    ClassicNumbers() : before_(uselocale(classic())) {}
    ~ClassicNumbers() { uselocale(before_); }
    ClassicNumbers(const ClassicNumbers&) = delete;
    ClassicNumbers& operator=(const ClassicNumbers&) = delete;

private:
    static locale_t classic() {
        static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
        // Fails only without memory; uselocale would then keep the user's locale.
        if (c == static_cast<locale_t>(nullptr))
            throw std::bad_alloc();
        return c;
    }

    locale_t before_;
};

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Skips a run of digits from `i`; false when there is none.
bool digits(std::string_view text, std::size_t& i) {
    const std::size_t from = i;
    while (i < text.size() && isDigit(text[i]))
        ++i;
    return i > from;
}

} // namespace

std::string machineNumber(double value, int decimals) {
    if (std::isnan(value))
        return "nan";
    if (std::isinf(value))
        return value < 0 ? "-inf" : "inf";
    decimals = decimals < 0 ? 0 : decimals > 9 ? 9 : decimals;
    char text[330]; // the largest double's 309 digits, sign, point and nine decimals
    {
        const ClassicNumbers classic;
        std::snprintf(text, sizeof text, "%.*f", decimals, value);
    }
    std::string s(text);
    if (s.find('.') != std::string::npos) {
        while (s.back() == '0')
            s.pop_back();
        if (s.back() == '.')
            s.pop_back();
    }
    return s == "-0" ? "0" : s;
}

std::optional<double> readMachineNumber(std::string_view text) {
    std::size_t i = 0;
    if (i < text.size() && text[i] == '-')
        ++i;
    if (!digits(text, i))
        return std::nullopt;
    if (i < text.size() && text[i] == '.') {
        ++i;
        if (!digits(text, i))
            return std::nullopt;
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            ++i;
        if (!digits(text, i))
            return std::nullopt;
    }
    if (i != text.size())
        return std::nullopt;
    const std::string copy(text); // strtod wants the end marked
    double value = 0;
    {
        const ClassicNumbers classic;
        value = std::strtod(copy.c_str(), nullptr);
    }
    if (std::isinf(value))
        return std::nullopt;
    return value;
}

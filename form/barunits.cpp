#include "barunits.h"

#include "lookupfailed.h"
#include "spokentext.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace bars {

namespace {
// e is the position over Max + 1, so that the largest stays below 1; the time is the angle M
// it stands for, the speed the step of M per tick.
constexpr double kTurn = 10000;
constexpr double kDegrees = 360;

const std::array<Unit, 3> kUnits{{
    {"HScroll1", 1, kTurn, 1, 4, spoken::eccentricity},
    {"HScroll2", kDegrees, kTurn, 36, 3, spoken::time},
    {"HScroll3", kDegrees, kTurn, 1, 0, spoken::speed},
}};
} // namespace

std::span<const Unit> units() {
    return kUnits;
}

const Unit& unit(std::string_view bar) {
    for (const Unit& u : kUnits) {
        if (u.bar == bar)
            return u;
    }
    lookupFailed("bar unit", bar);
}

double value(const Unit& unit, int position) {
    return static_cast<double>(position) / unit.positions * unit.units;
}

std::string gridText(const Unit& unit, long long position) {
    long long scaled = position * unit.gridUnit;
    long long power = 1;
    for (int i = 0; i < unit.gridDecimals; ++i)
        power *= 10;
    std::string text = std::to_string(scaled / power);
    long long fraction = scaled % power;
    if (fraction != 0) {
        std::string digits = std::to_string(fraction);
        digits.insert(0, static_cast<std::size_t>(unit.gridDecimals) - digits.size(), '0');
        while (digits.back() == '0')
            digits.pop_back();
        text += '.';
        text += digits;
    }
    return text;
}

long long gridPosition(const Unit& unit, double value) {
    return std::llround(
        std::clamp(value * std::pow(10.0, unit.gridDecimals) / unit.gridUnit, -1e9, 1e9));
}

} // namespace bars

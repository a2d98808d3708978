#pragma once

#include <span>
#include <string>
#include <string_view>

class Form1;

// How each scroll bar's position reads in the user's terms, in one place: the value the
// window's logic computes with, the set-up's text and what assistive tools are told.
namespace bars {

struct Unit {
    std::string_view bar; // design name
    // The user's value: `units` of it in `positions` steps of the bar (10000 positions of the
    // time are 360 degrees).
    double units;
    double positions;
    // The set-up writes a position exactly on this grid: position * gridUnit / 10^gridDecimals.
    int gridUnit;
    int gridDecimals;
    // The value in words, as assistive tools read it.
    std::string (*spoken)(const Form1& form);
};

// Every scroll bar of the design, in its order.
std::span<const Unit> units();
// The unit of the bar of that design name; the program's own names only (an unknown name is a
// programming error and ends the program).
const Unit& unit(std::string_view bar);

// The user's value of a position of the bar.
double value(const Unit& unit, int position);
// A position as the set-up writes it: the shortest decimal on the grid.
std::string gridText(const Unit& unit, long long position);
// The nearest position on the grid to a value in the set-up's terms, kept within +-10^9 steps
// so that a huge number cannot overflow on its way.
long long gridPosition(const Unit& unit, double value);

} // namespace bars

#pragma once

#include "redraw.h"

#include <QMetaType>

#include <initializer_list>

// The eight check boxes by their names in the window, as the display options they stand for.
using Box = Toggle DisplayOptions::*;
inline constexpr Box cP = &DisplayOptions::planet;
inline constexpr Box cWny = &DisplayOptions::nyAngle;
inline constexpr Box cKB = &DisplayOptions::circle;
inline constexpr Box cP1 = &DisplayOptions::planet1;
inline constexpr Box cWM = &DisplayOptions::mAngle;
inline constexpr Box cP2 = &DisplayOptions::planet2;
inline constexpr Box cWE = &DisplayOptions::eAngle;
inline constexpr Box cPrj = &DisplayOptions::projection;

// Display options built box by box.
struct Options {
    DisplayOptions boxes;

    // As the window starts: every box checked but cPrj, every box enabled.
    static Options start();
    // Every box unchecked and enabled.
    static Options none();
    Options& set(std::initializer_list<Box> which, int value);
    Options& disable(std::initializer_list<Box> which);

    operator const DisplayOptions&() const { return boxes; }
};
Q_DECLARE_METATYPE(Options)

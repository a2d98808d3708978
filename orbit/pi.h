#pragma once

// π and 2π as the program has always written them, not to full precision: every result is
// reproduced to the bit from these two literals.
inline constexpr double kPi = 3.14159265358979;
inline constexpr double kTwoPi = 6.28318530717958;

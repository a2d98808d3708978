#pragma once

// The solver brings an overshooting Newton iterate back by subtracting 2π (the double
// 6.28318530717958) while it is strictly greater than 2π. Two forms of that loop with
// bit-identical results: the literal one, one subtraction at a time, and a fast one that
// takes whole runs of subtractions at once. `count`, when given, receives the number of
// subtractions the literal form makes.
double reduceLiteral(double E, long long* count = nullptr);
double reduceFast(double E, long long* count = nullptr);

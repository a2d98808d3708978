#pragma once

// Every surface lays centimetres out in logical pixels at 96 per inch and fonts at 96/72 pixels
// per point, whatever the screen's DPI; a point falls in the middle of the pixel its coordinate
// lands in, so a one-pixel line at a whole pixel covers exactly one row or column.
inline constexpr double kPixelsPerCm = 96 / 2.54;
inline constexpr double kPixelsPerPoint = 96.0 / 72;

inline double px(float cm) {
    return static_cast<double>(cm) * kPixelsPerCm;
}

inline double pixelCentre(float cm) {
    return px(cm) + 0.5;
}

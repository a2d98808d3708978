#pragma once

// The window is designed in twips, 1440 to the inch. Front ends lay it out at 96 logical
// pixels per inch, 15 twips each; the figure's unit is the centimetre.
namespace twips {

inline constexpr int kPerPixel = 15;
inline constexpr double kPerInch = 1440;
inline constexpr double kCmPerInch = 2.54;

constexpr int toPixels(int twips) {
    return twips / kPerPixel;
}

// As the window reports a control's place: a single-precision number of centimetres.
constexpr float toCm(int twips) {
    return static_cast<float>(twips * kCmPerInch / kPerInch);
}

} // namespace twips

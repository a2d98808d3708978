#pragma once

#include "setupstate.h"
#include "surface.h"

#include <string>

// Draws the figure of a set-up onto `surface` as the window shows it in that set-up, without a
// window: one finished picture.
void drawFigure(Surface& surface, const SetupState& state);

// The figure of a set-up as an SVG document the picture box's size; `measure` measures texts
// in the fonts the window draws with.
std::string figureSvg(const SetupState& state, Surface& measure);

// A file name for the figure of a set-up, without the type: `base` and the set-up's e and M,
// "Kepler-Figur_e0.6_M36".
std::string figureFileName(const SetupState& state, std::string_view base);

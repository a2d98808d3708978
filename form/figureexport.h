#pragma once

#include "design.h"
#include "setupstate.h"
#include "surface.h"

#include <string>

// The size of a set-up's picture in logical pixels: the picture box's, and the diagram's beside
// it where the set-up has it open.
design::Size figureSize(const SetupState& state);

// Draws the figure of a set-up onto `surface` (of figureSize) as the window shows it in that
// set-up, without a window: one finished picture, with the diagram on its right where open.
void drawFigure(Surface& surface, const SetupState& state);

// The figure of a set-up as an SVG document of figureSize; `measure` measures texts in the
// fonts the window draws with.
std::string figureSvg(const SetupState& state, Surface& measure);

// A file name for the figure of a set-up, without the type: `base` and the set-up's e and M,
// "Kepler-Figur_e0.6_M36".
std::string figureFileName(const SetupState& state, std::string_view base);

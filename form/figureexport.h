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

#pragma once

#include "form1.h"
#include "setupstate.h"

// Brings the window into a set-up the way a user's clicks would: through the controls'
// models, so that their handlers run and the interlocks hold (which boxes are greyed follows
// from the circle box, as it would by hand), with one redraw at the end. Palette and language
// are not the window's to apply; the front ends read them from the set-up themselves.
void applySetup(Form1& form, const SetupState& state);

// The colours a set-up's palette stands for.
const Palette& paletteFor(PaletteChoice choice);

// The set-up the window's controls hold now, with the palette and language the front end
// shows.
SetupState currentSetup(const Form1& form, PaletteChoice palette = PaletteChoice::standard,
                        LanguageChoice language = LanguageChoice::de);

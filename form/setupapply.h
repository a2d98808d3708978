#pragma once

#include "form1.h"
#include "setupstate.h"

// Brings the window into a set-up the way a user's clicks would: through the controls'
// models, so that their handlers run and the interlocks hold (which boxes are greyed follows
// from the circle box, as it would by hand), with one redraw at the end. Palette and language
// are fixed when the window is made, from the set-up's `palette` and `language`.
void applySetup(Form1& form, const SetupState& state);

// The set-up the window's controls hold now, with the palette and language it was made in.
SetupState currentSetup(const Form1& form);

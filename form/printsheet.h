#pragma once

#include "setupstate.h"

#include <string>
#include <vector>

class Form1;

// What a printed page of the window holds, the same on every front end: the figure in the light
// palette, the values as text, the display options as they stand and the set-up as a link. The
// front ends only lay it out on their paper and draw the link's QR code.
struct PrintSheet {
    struct Box {
        std::string caption; // as a screen reader names the box ("Winkel ν")
        bool checked;
        bool enabled; // a greyed box prints greyed
    };

    std::string title;
    // The figure's set-up, held still and in the light palette, whatever the screen shows.
    SetupState figure;
    // e, the time and the readout, one line each, in the window's words and numbers.
    std::vector<std::string> values;
    std::string boxesHeading;
    std::vector<Box> boxes; // the eight display options, in the design's order
    std::string linkHeading;
    // The set-up as the front end shares it (the desktop's set-up text, the page's address).
    std::string link;
};

PrintSheet printSheet(const Form1& form, std::string link);

#pragma once

#include "dom.h"

#include <string>

class Form1;

// What assistive tools are told as the figure changes: the readout as a polite live region and
// a description of the picture. While the animation runs both are held back, so that a screen
// reader is not flooded 40 times a second; when it stops they are brought up to date once.
class Announcer {
public:
    // `readout` is the readout label's element and `readoutText` its visible lines, `picture`
    // the canvas; the description goes into `window`.
    Announcer(Form1& form, dom::Element window, dom::Element readout, dom::Element readoutText,
              dom::Element picture);
    Announcer(const Announcer&) = delete;
    Announcer& operator=(const Announcer&) = delete;

    // Brings both up to date unless the animation runs.
    void update();

private:
    Form1& form_;
    dom::Element live_;
    dom::Element description_;
    std::string liveText_;
    std::string descriptionText_;
};

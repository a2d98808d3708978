#pragma once

#include "dom.h"

#include <string>

class Form1;

// What assistive tools are told as the figure changes: the readout as a polite live region, a
// description of the picture and, while it is open, one of the diagram. While the animation runs both are held back, so that a screen
// reader is not flooded 40 times a second; when it stops they are brought up to date once.
class Announcer {
public:
    // `readout` is the readout label's element and `readoutText` its visible lines, `picture`
    // the canvas, `diagram` the diagram's; the descriptions go into `window`.
    Announcer(Form1& form, dom::Element window, dom::Element readout, dom::Element readoutText,
              dom::Element picture, dom::Element diagram);
    Announcer(const Announcer&) = delete;
    Announcer& operator=(const Announcer&) = delete;

    // Brings both up to date unless the animation runs.
    void update();

private:
    Form1& form_;
    dom::Element live_;
    dom::Element description_;
    dom::Element diagramDescription_;
    std::string liveText_;
    std::string descriptionText_;
    std::string diagramText_;
};

#pragma once

#include <string>

class Form1;

// What assistive tools read out, the same on every front end: the scroll bars' values in the
// user's terms and a description of what the figure shows now.
namespace spoken {

// The eccentricity bar: as the e label shows it, "e = 0,6".
std::string eccentricity(const Form1& form);
// The time bar: the mean anomaly of its position, "M = 36,0°".
std::string time(const Form1& form);
// The speed bar: how far M moves in one step of the animation, "3,6° je Schritt".
std::string speed(const Form1& form);
// The readout's three lines in one, "M = 36,0°, E = 67,8°, ν = 106,7°".
std::string readout(const Form1& form);
// The figure: which elements are shown and the three angles.
std::string figure(const Form1& form);

// The diagram of E and ν against M: what it shows, how E and ν stand to M now, and the three
// angles as the readout shows them.
std::string diagram(const Form1& form);

// While the animation runs, the readout, the time and the figure change 40 times a second: a
// screen reader must not be flooded with them. Front ends hold those announcements back while
// this is true and announce once when it turns false.
bool animating(const Form1& form);

} // namespace spoken

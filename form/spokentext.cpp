#include "spokentext.h"

#include "barunits.h"
#include "form1.h"
#include "numbertext.h"
#include "pi.h"
#include "visibility.h"

#include <string_view>

namespace spoken {

namespace {
// Degrees of M for a time position, as the readout computes them, to one decimal.
std::string degrees(double value, const Form1& form) {
    return fixedOneDecimal(value, form.decimalSeparator()) + "°";
}
} // namespace

std::string eccentricity(const Form1& form) {
    return form.Label1.Caption();
}

std::string time(const Form1& form) {
    return "M = " + degrees(bars::value(bars::unit("HScroll2"), form.HScroll2.Value()), form);
}

std::string speed(const Form1& form) {
    const double step = bars::value(bars::unit("HScroll3"), form.HScroll3.Value());
    return texts::fill(form.texts().perStep, degrees(step, form));
}

std::string readout(const Form1& form) {
    // One sentence, with the Greek ν the label writes as a Latin v.
    const Readout& angles = form.readout();
    if (angles.empty())
        return {};
    return "M = " + angles.M + ", E = " + angles.E + ", ν = " + angles.ny;
}

std::string figure(const Form1& form) {
    // Named by the rule the redraw draws by; a mark counts as shown when any of its lines is.
    const Visibility v = visibleElements(form.displayOptions(), form.frame());
    std::string shown;
    const auto add = [&shown](bool show, std::string_view element) {
        if (!show)
            return;
        if (!shown.empty())
            shown += ", ";
        shown += element;
    };
    const texts::Language& words = form.texts();
    const auto named = [&words](std::string_view box) { return words.spokenName(box); };
    add(v.ellipse, words.ellipse);
    add(v.planet, named("cP"));
    add(v.nyMark, named("cWny"));
    add(v.circle, named("cKB"));
    add(v.planet1, named("cP1"));
    add(v.mRadial, named("cWM"));
    add(v.planet2, named("cP2"));
    add(v.eMark, named("cWE"));
    add(v.projection, named("cPrj"));
    std::string text = std::string(words.orbit) + ", " + eccentricity(form) + ". ";
    text += shown.empty() ? std::string(words.onlySun)
                          : std::string(words.shown) + ": " + shown;
    const std::string angles = readout(form);
    if (!angles.empty())
        text += ". " + angles;
    return text + ".";
}

std::string diagram(const Form1& form) {
    const texts::DiagramText& words = form.texts().diagram;
    std::string text = std::string(words.description) + ", " + eccentricity(form) + ".";
    const std::string angles = readout(form);
    if (angles.empty())
        return text;
    // Equal as the readout shows them; else E and ν lead M on the first half of the turn.
    const Readout& shown = form.readout();
    const bool equal = shown.M == shown.E && shown.M == shown.ny;
    text += " ";
    text += equal ? words.equal : form.frame().M < kPi ? words.ahead : words.behind;
    return text + ". " + angles + ".";
}

bool animating(const Form1& form) {
    return form.Timer1.Enabled();
}

} // namespace spoken

/*
 * Fills DisplayOptions through member pointers, one Toggle per box. set and disable return the
 * object, so calls chain, as in Options::start().disable({cP}).
 */
#include "options.h"

namespace {
constexpr Box kAll[] = {cP, cWny, cKB, cP1, cWM, cP2, cWE, cPrj};
} // namespace

Options Options::start() {
    Options o;
    for (Box b : kAll)
        o.boxes.*b = Toggle{1, true};
    (o.boxes.*cPrj).value = 0;
    return o;
}

Options Options::none() {
    Options o;
    for (Box b : kAll)
        o.boxes.*b = Toggle{0, true};
    return o;
}

Options& Options::set(std::initializer_list<Box> which, int value) {
    for (Box b : which)
        (boxes.*b).value = value;
    return *this;
}

Options& Options::disable(std::initializer_list<Box> which) {
    for (Box b : which)
        (boxes.*b).enabled = false;
    return *this;
}

#pragma once

// The redraw's continuation rule, in one place: a step that fails is dropped and the redraw
// goes on with the next one, so no failure can leave the redraw or stop the readout.
// Returns whether the step ran to its end.
template <typename Body> bool step(Body&& body) noexcept {
    try {
        body();
        return true;
    } catch (...) {
        return false;
    }
}

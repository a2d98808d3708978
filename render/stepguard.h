#pragma once

// The redraw's continuation rule, in one place. Any exception counts as a failure: the surface
// throws DrawError, but the window's controls may fail in their own ways, and no failure may
// leave the redraw.

// Runs one step; a step that fails is dropped and the caller goes on with the next one.
// Returns whether the step ran to its end.
template <typename Body> bool step(Body&& body) noexcept {
    try {
        body();
        return true;
    } catch (...) {
        return false;
    }
}

// Evaluates the test of a conditional block. A test that cannot be evaluated counts as held,
// so the block runs.
template <typename Test> bool holds(Test&& test) noexcept {
    try {
        return test();
    } catch (...) {
        return true;
    }
}

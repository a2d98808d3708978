#pragma once

#include "design.h"
#include "notifier.h"

#include <functional>

// A timer: while enabled, the front end calls tick about every Interval milliseconds on the
// window's thread, and tick runs the Timer handler.
class Timer {
public:
    explicit Timer(const design::Control& design);
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    const design::Control& design() const { return design_; }
    bool Enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    int Interval() const { return design_.interval; }

    // One tick; ignored while disabled, so that a tick already waiting when the timer was
    // stopped does nothing.
    void tick();

    std::function<void()> OnTimer;
    Notifier changed;

private:
    const design::Control& design_;
    bool enabled_;
};

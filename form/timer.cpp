/*
 * Tracks the enabled state from the design row, notifies only on actual changes, and runs OnTimer
 * only while enabled.
 */
#include "timer.h"

Timer::Timer(const design::Control& d) : design_(d), enabled_(d.enabled) {}

void Timer::setEnabled(bool enabled) {
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    changed.notify();
}

void Timer::tick() {
    if (enabled_ && OnTimer)
        OnTimer();
}

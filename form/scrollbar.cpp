/*
 * Keeps a scroll bar's value within the design's min..max and turns writes, keys, thumb drags and
 * held pointer presses into moves of it. Every path goes through move, which clamps, notifies
 * changed and reports whether the value moved; setValue then runs Change, dragTo runs Scroll, and
 * endDrag runs Change once per drag. The front end calls press, repeat and release in that order,
 * timing each repeat by the value returned.
 */
#include "scrollbar.h"

#include <algorithm>

// The bar keeps a reference to the design, so the design must outlive it; a designed value outside
// the range starts at the nearer end.
ScrollBar::ScrollBar(const design::Control& d) : design_(d), value_(clamp(d.value)) {}

int ScrollBar::clamp(int value) const {
    return std::clamp(value, design_.min, design_.max);
}

bool ScrollBar::move(int value) {
    const int v = clamp(value);
    if (v == value_)
        return false;
    value_ = v;
    changed.notify();
    return true;
}

void ScrollBar::setValue(int value) {
    if (move(value) && Change)
        Change();
}

void ScrollBar::smallStep(int direction) {
    // Only the sign of direction counts, and 0 steps up: at 5 with a small change of 1,
    // smallStep(-3) gives 4.
    setValue(value_ + (direction < 0 ? -1 : 1) * design_.smallChange);
}

void ScrollBar::largeStep(int direction) {
    setValue(value_ + (direction < 0 ? -1 : 1) * design_.largeChange);
}

bool ScrollBar::key(Key key) {
    switch (key) {
    case Key::Right:
    case Key::Down:
        smallStep(+1);
        return true;
    case Key::Left:
    case Key::Up:
        smallStep(-1);
        return true;
    case Key::PageDown:
        largeStep(+1);
        return true;
    case Key::PageUp:
        largeStep(-1);
        return true;
    case Key::Home:
        setValue(design_.min);
        return true;
    case Key::End:
        setValue(design_.max);
        return true;
    }
    return false;
}

void ScrollBar::beginDrag() {
    dragging_ = true;
    pressValue_ = value_;
}

void ScrollBar::dragTo(int position) {
    if (move(position) && Scroll)
        Scroll();
}

void ScrollBar::endDrag() {
    if (!dragging_)
        return;
    dragging_ = false;
    // Picked up at 10, dragged to 30 and back to 10: Scroll runs twice, Change never.
    if (value_ != pressValue_ && Change)
        Change();
}

void ScrollBar::stepHeld() {
    switch (held_) {
    case Part::LeftArrow:
        smallStep(-1);
        break;
    case Part::RightArrow:
        smallStep(+1);
        break;
    case Part::LeftTrough:
        largeStep(-1);
        break;
    case Part::RightTrough:
        largeStep(+1);
        break;
    case Part::None:
    case Part::Thumb:
        break;
    }
}

int ScrollBar::press(Part part) {
    // Ending the previous press first ends a thumb drag still under way, with its Change.
    release();
    held_ = part;
    if (part == Part::None)
        return 0;
    if (part == Part::Thumb) {
        beginDrag();
        return 0;
    }
    stepHeld();
    return held_ == Part::None ? 0 : kRepeatDelay;
}

int ScrollBar::repeat(Part under) {
    if (held_ == Part::None || held_ == Part::Thumb)
        return 0;
    if (under == held_)
        stepHeld();
    // The handler of that step may have released the press.
    return held_ == Part::None ? 0 : kRepeatInterval;
}

void ScrollBar::release() {
    const Part was = held_;
    held_ = Part::None;
    if (was == Part::Thumb)
        endDrag();
}

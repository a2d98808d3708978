#pragma once

#include "design.h"
#include "notifier.h"

#include <functional>

// A horizontal scroll bar with two events:
// - Change: the value has changed through a write, an arrow, a click beside the thumb or a
//   key, or the thumb was released at a position other than where it was picked up;
// - Scroll: the dragged thumb has reached a new position; Value is already there.
// Every way of moving it stays within Min..Max; a write or step that leaves the value where it
// is runs nothing.
class ScrollBar {
public:
    enum class Key { Left, Right, Up, Down, PageUp, PageDown, Home, End };
    // The parts a pointer can press: the two arrows, the trough on either side of the thumb,
    // and the thumb.
    enum class Part { None, LeftArrow, RightArrow, LeftTrough, RightTrough, Thumb };

    // A held arrow or trough repeats as the platform's bars do: first after this pause, then
    // at this interval, in milliseconds.
    static constexpr int kRepeatDelay = 500;
    static constexpr int kRepeatInterval = 50;

    explicit ScrollBar(const design::Control& design);
    ScrollBar(const ScrollBar&) = delete;
    ScrollBar& operator=(const ScrollBar&) = delete;

    const design::Control& design() const { return design_; }

    int Value() const { return value_; }
    void setValue(int value);
    int Min() const { return design_.min; }
    int Max() const { return design_.max; }
    int SmallChange() const { return design_.smallChange; }
    int LargeChange() const { return design_.largeChange; }

    // An arrow button (direction -1 or +1): by the small change.
    void smallStep(int direction);
    // A click in the trough beside the thumb: by the large change.
    void largeStep(int direction);
    // Right, Down and Page Down increase, Left, Up and Page Up decrease, Home and End go to the
    // ends. Returns whether the key is one of these.
    bool key(Key key);

    // The thumb: picked up, moved to a position (Scroll, if it moved), released (Change, if it
    // ends elsewhere than it started).
    void beginDrag();
    void dragTo(int position);
    void endDrag();
    bool dragging() const { return dragging_; }

    // The pointer's primary button, the same on every front end. `press` steps an arrow by
    // the small change or the trough by the large change, or picks up the thumb; it returns
    // the milliseconds until the front end is to call `repeat`, 0 for no repeat. `repeat` gets
    // the part under the pointer now: the held part steps again only while the pointer is over
    // it, so the repeat pauses while the pointer is off it, and trough paging stops once the
    // thumb has reached the pointer instead of jumping there. It returns the milliseconds until
    // the next call, 0 once nothing is held. `release` ends the press or the drag.
    int press(Part part);
    int repeat(Part under);
    void release();
    Part held() const { return held_; }

    std::function<void()> Change;
    std::function<void()> Scroll;
    // Runs before Change or Scroll, so that a view shows the new value while the handler runs.
    Notifier changed;

private:
    int clamp(int value) const;
    // Moves the value; returns whether it moved.
    bool move(int value);

    const design::Control& design_;
    int value_;
    // One step of the held arrow or trough.
    void stepHeld();

    bool dragging_ = false;
    Part held_ = Part::None;
    int pressValue_ = 0;
};

#pragma once

#include "design.h"
#include "notifier.h"

#include <functional>
#include <string_view>

// A check box: Value 0 or 1 and Enabled. A write that changes the value runs Click inside the
// write; writing the value it has runs nothing. Enabled only greys the box and blocks input;
// writing it runs no handler.
class CheckBox {
public:
    // `caption` is in the window's language; it never changes.
    explicit CheckBox(const design::Control& design, std::string_view caption = {});
    CheckBox(const CheckBox&) = delete;
    CheckBox& operator=(const CheckBox&) = delete;

    const design::Control& design() const { return design_; }
    std::string_view Caption() const { return caption_; }

    int Value() const { return value_; }
    void setValue(int value);
    bool Enabled() const { return enabled_; }
    void setEnabled(bool enabled);

    // What a mouse click or the space bar does: toggles an enabled box; a disabled one ignores
    // it. Returns whether the box took it.
    bool toggle();

    std::function<void()> Click;
    // Runs before Click, so that a view shows the new state while the handler runs.
    Notifier changed;

private:
    const design::Control& design_;
    std::string_view caption_;
    int value_;
    bool enabled_;
};

/*
 * Any nonzero write is stored as 1, views are notified, then Click runs; toggle reuses setValue,
 * so a click follows the same path.
 */
#include "checkbox.h"

CheckBox::CheckBox(const design::Control& d, std::string_view caption)
    : design_(d), caption_(caption), value_(d.value != 0 ? 1 : 0), enabled_(d.enabled) {}

void CheckBox::setValue(int value) {
    const int v = value != 0 ? 1 : 0;
    // Writing 5 to a checked box gives 1, equal to value_, so nothing runs.
    if (v == value_)
        return;
    value_ = v;
    changed.notify();
    if (Click)
        Click();
}

void CheckBox::setEnabled(bool enabled) {
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    changed.notify();
}

bool CheckBox::toggle() {
    if (!enabled_)
        return false;
    setValue(1 - value_);
    return true;
}

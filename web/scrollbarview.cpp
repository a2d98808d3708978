#include "scrollbarview.h"

#include "layout.h"
#include "twips.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {
// The thumb never gets narrower than this, however long the range.
constexpr int kMinThumb = 26;
// A held arrow or trough repeats after a pause, then at this rate.
constexpr int kRepeatDelay = 500;
constexpr int kRepeatInterval = 50;

ScrollBar::Key keyNamed(std::string_view name, bool& known) {
    using Key = ScrollBar::Key;
    known = true;
    if (name == "ArrowRight")
        return Key::Right;
    if (name == "ArrowDown")
        return Key::Down;
    if (name == "ArrowLeft")
        return Key::Left;
    if (name == "ArrowUp")
        return Key::Up;
    if (name == "PageDown")
        return Key::PageDown;
    if (name == "PageUp")
        return Key::PageUp;
    if (name == "Home")
        return Key::Home;
    if (name == "End")
        return Key::End;
    known = false;
    return Key::Left;
}
} // namespace

ScrollBarView::ScrollBarView(ScrollBar& model, dom::Element parent, std::string_view name)
    : model_(model), bar_(dom::Element::create("div", parent)),
      trough_(dom::Element::create("div", bar_)), thumb_(dom::Element::create("div", trough_)) {
    const design::Control& d = model_.design();
    layout::place(bar_, d);
    bar_.set("class", "bar");
    bar_.set("role", "scrollbar");
    bar_.set("tabindex", "0");
    bar_.set("aria-orientation", "horizontal");
    bar_.set("aria-controls", "P");
    bar_.set("aria-valuemin", std::to_string(model_.Min()));
    bar_.set("aria-valuemax", std::to_string(model_.Max()));
    bar_.set("aria-label", name);

    const int height = twips::toPixels(d.height);
    trough_.set("class", "trough");
    trough_.style("left", layout::px(height));
    trough_.style("width", layout::px(troughWidth()));
    thumb_.set("class", "thumb");
    thumb_.style("width", layout::px(thumbWidth()));
    for (const int direction : {-1, +1}) {
        dom::Element arrow = dom::Element::create("div", bar_);
        arrow.set("class", direction < 0 ? "arrow left" : "arrow right");
        arrow.style("width", layout::px(height));
        arrow.listen("pointerdown",
                     [this, direction](const dom::Event& e) { return arrowPress(e, direction); });
        for (const char* end : {"pointerup", "pointercancel", "lostpointercapture"})
            arrow.listen(end, [this](const dom::Event&) {
                release();
                return dom::kNothing;
            });
    }
    trough_.listen("pointerdown", [this](const dom::Event& e) { return press(e); });
    trough_.listen("pointermove", [this](const dom::Event& e) {
        move(e);
        return dom::kNothing;
    });
    for (const char* end : {"pointerup", "pointercancel", "lostpointercapture"})
        trough_.listen(end, [this](const dom::Event&) {
            release();
            return dom::kNothing;
        });
    bar_.listen("keydown", [this](const dom::Event& e) {
        bool known = false;
        const ScrollBar::Key key = keyNamed(e.key, known);
        if (!known)
            return dom::kNothing;
        model_.key(key);
        return dom::kPreventDefault;
    });

    show();
    model_.changed.connect([this] { show(); });
}

void ScrollBarView::setValueText(std::function<std::string()> text) {
    valueText_ = std::move(text);
    showValue();
}

void ScrollBarView::setQuiet(std::function<bool()> quiet) {
    quiet_ = std::move(quiet);
}

int ScrollBarView::troughWidth() const {
    const design::Control& d = model_.design();
    return twips::toPixels(d.width) - 2 * twips::toPixels(d.height);
}

int ScrollBarView::thumbWidth() const {
    // In proportion to the large change, as a page of a document is.
    const int range = model_.Max() - model_.Min();
    const int proportional = troughWidth() * model_.LargeChange() / (range + model_.LargeChange());
    return std::min(troughWidth(), std::max(kMinThumb, proportional));
}

int ScrollBarView::thumbLeft() const {
    const int range = model_.Max() - model_.Min();
    const double share = range > 0 ? double(model_.Value() - model_.Min()) / range : 0;
    return static_cast<int>(std::lround(share * (troughWidth() - thumbWidth())));
}

void ScrollBarView::show() {
    thumb_.style("left", layout::px(thumbLeft()));
    if (!quiet_ || !quiet_())
        showValue();
}

void ScrollBarView::showValue() {
    bar_.set("aria-valuenow", std::to_string(model_.Value()));
    if (valueText_)
        bar_.set("aria-valuetext", valueText_());
}

int ScrollBarView::arrowPress(const dom::Event& e, int direction) {
    if (e.button != 0)
        return dom::kNothing;
    release();
    held_ = Held::Arrow;
    direction_ = direction;
    model_.smallStep(direction);
    repeatTimer_ = dom::setTimeout(kRepeatDelay, [this] { repeat(); });
    return dom::kCapturePointer;
}

int ScrollBarView::press(const dom::Event& e) {
    if (e.button != 0)
        return dom::kNothing;
    release();
    const int left = thumbLeft();
    if (e.x >= left && e.x < left + thumbWidth()) {
        held_ = Held::Thumb;
        grabOffset_ = e.x - left;
        model_.beginDrag();
        return dom::kCapturePointer;
    }
    held_ = Held::Trough;
    pointerX_ = e.x;
    direction_ = e.x < left ? -1 : +1;
    model_.largeStep(direction_);
    repeatTimer_ = dom::setTimeout(kRepeatDelay, [this] { repeat(); });
    return dom::kCapturePointer;
}

void ScrollBarView::move(const dom::Event& e) {
    if (held_ == Held::Trough) {
        pointerX_ = e.x;
        return;
    }
    if (held_ != Held::Thumb)
        return;
    const int travel = troughWidth() - thumbWidth();
    if (travel <= 0)
        return;
    const double share = (e.x - grabOffset_) / travel;
    const int range = model_.Max() - model_.Min();
    const double position = std::clamp(share, 0.0, 1.0) * range + model_.Min();
    model_.dragTo(static_cast<int>(std::lround(position)));
}

void ScrollBarView::release() {
    dom::clearTimer(repeatTimer_);
    repeatTimer_ = 0;
    const Held was = std::exchange(held_, Held::Nothing);
    if (was == Held::Thumb)
        model_.endDrag();
}

void ScrollBarView::repeat() {
    repeatTimer_ = 0;
    if (held_ == Held::Arrow) {
        model_.smallStep(direction_);
    } else if (held_ == Held::Trough) {
        // Paging stops once the thumb has reached the pointer.
        const int left = thumbLeft();
        const bool beyond = direction_ < 0 ? pointerX_ >= left : pointerX_ < left + thumbWidth();
        if (beyond)
            return;
        model_.largeStep(direction_);
    } else {
        return;
    }
    repeatTimer_ = dom::setTimeout(kRepeatInterval, [this] { repeat(); });
}

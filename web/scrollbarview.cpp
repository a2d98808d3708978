#include "scrollbarview.h"

#include "layout.h"
#include "twips.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {
// The thumb never gets narrower than this, however long the range.
constexpr int kMinThumb = 26;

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
    }
    // The whole bar takes the pointer, so that a held part knows whether the pointer is still
    // over it wherever it goes.
    bar_.listen("pointerdown", [this](const dom::Event& e) { return press(e); });
    bar_.listen("pointermove", [this](const dom::Event& e) {
        move(e);
        return dom::kNothing;
    });
    for (const char* end : {"pointerup", "pointercancel", "lostpointercapture"})
        bar_.listen(end, [this](const dom::Event&) {
            release();
            return dom::kNothing;
        });
    // A long touch would open the browser's menu and cancel the held press.
    bar_.listen("contextmenu", [](const dom::Event&) { return dom::kPreventDefault; });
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

int ScrollBarView::arrowWidth() const {
    return twips::toPixels(model_.design().height);
}

ScrollBar::Part ScrollBarView::partAt(double x, double y) const {
    using Part = ScrollBar::Part;
    const design::Control& d = model_.design();
    const int width = twips::toPixels(d.width);
    if (x < 0 || y < 0 || x >= width || y >= twips::toPixels(d.height))
        return Part::None;
    if (x < arrowWidth())
        return Part::LeftArrow;
    if (x >= width - arrowWidth())
        return Part::RightArrow;
    const double inTrough = x - arrowWidth();
    const int left = thumbLeft();
    if (inTrough < left)
        return Part::LeftTrough;
    return inTrough < left + thumbWidth() ? Part::Thumb : Part::RightTrough;
}

int ScrollBarView::press(const dom::Event& e) {
    if (e.button != 0)
        return dom::kNothing;
    release();
    pointerX_ = e.x;
    pointerY_ = e.y;
    const ScrollBar::Part part = partAt(e.x, e.y);
    if (part == ScrollBar::Part::Thumb)
        grabOffset_ = e.x - arrowWidth() - thumbLeft();
    schedule(model_.press(part));
    return dom::kCapturePointer;
}

void ScrollBarView::move(const dom::Event& e) {
    pointerX_ = e.x;
    pointerY_ = e.y;
    if (model_.held() != ScrollBar::Part::Thumb)
        return;
    const int travel = troughWidth() - thumbWidth();
    if (travel <= 0)
        return;
    const double share = (e.x - arrowWidth() - grabOffset_) / travel;
    const int range = model_.Max() - model_.Min();
    const double position = std::clamp(share, 0.0, 1.0) * range + model_.Min();
    model_.dragTo(static_cast<int>(std::lround(position)));
}

void ScrollBarView::release() {
    dom::clearTimer(repeatTimer_);
    repeatTimer_ = 0;
    model_.release();
}

void ScrollBarView::schedule(int milliseconds) {
    if (milliseconds > 0)
        repeatTimer_ = dom::setTimeout(milliseconds, [this] { repeat(); });
}

void ScrollBarView::repeat() {
    repeatTimer_ = 0;
    schedule(model_.repeat(partAt(pointerX_, pointerY_)));
}

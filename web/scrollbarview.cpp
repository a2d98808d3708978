/*
 * Builds a horizontal scroll bar from five elements (bar, trough, thumb and two arrows) and keeps
 * it in step with a ScrollBar model. A pointer press is turned into the part under it by
 * scrollbargeometry and handed to the model. The delay the model returns drives repeats through a
 * timeout, and a thumb drag turns the pointer's place back into a value. Each model change moves
 * the thumb and, unless quiet, passes the value to assistive tools. Placing sets size_ first;
 * layoutParts and show then join it with the model's range in geometry().
 */
#include "scrollbarview.h"

#include "layout.h"

#include <utility>

namespace {
// Any other name clears `known`, and the Left returned then means nothing.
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
      trough_(dom::Element::create("div", bar_)), thumb_(dom::Element::create("div", trough_)),
      arrows_{dom::Element::create("div", bar_), dom::Element::create("div", bar_)} {
    bar_.set("class", "bar");
    bar_.set("role", "scrollbar");
    bar_.set("tabindex", "0");
    bar_.set("aria-orientation", "horizontal");
    bar_.set("aria-controls", "P");
    bar_.set("aria-valuemin", std::to_string(model_.Min()));
    bar_.set("aria-valuemax", std::to_string(model_.Max()));
    bar_.set("aria-label", name);

    trough_.set("class", "trough");
    thumb_.set("class", "thumb");
    arrows_[0].set("class", "arrow left");
    arrows_[1].set("class", "arrow right");
    // This comes before the listeners and the first show, so size_ holds the design's size
    // whenever geometry() is read.
    placeDesign();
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

    // Puts the thumb and the value in place before the model's first change.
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

void ScrollBarView::placeDesign() {
    layout::place(bar_, model_.design());
    size_ = scrollbargeometry::designBar(model_.design());
    layoutParts();
}

void ScrollBarView::place(const compactlayout::Place& p) {
    layout::place(bar_, p, model_.design().font);
    size_ = compactlayout::bar(p);
    layoutParts();
}

void ScrollBarView::layoutParts() {
    // The range and the large change stay as designed, so that while the bar keeps its size
    // only the thumb's place changes.
    const scrollbargeometry::Parts parts = scrollbargeometry::parts(geometry());
    trough_.style("left", layout::px(parts.trough.x));
    trough_.style("width", layout::px(parts.trough.width));
    thumb_.style("width", layout::px(parts.thumbLength));
    for (const dom::Element& arrow : arrows_)
        arrow.style("width", layout::px(parts.arrowBefore.width));
    show();
}

scrollbargeometry::Bar ScrollBarView::geometry() const {
    scrollbargeometry::Bar bar = size_;
    bar.value = model_.Value();
    bar.min = model_.Min();
    bar.max = model_.Max();
    bar.largeChange = model_.LargeChange();
    return bar;
}

void ScrollBarView::show() {
    thumb_.style("left", layout::px(scrollbargeometry::parts(geometry()).thumbStart));
    // An unset quiet_ counts as not quiet.
    if (!quiet_ || !quiet_())
        showValue();
}

void ScrollBarView::showValue() {
    bar_.set("aria-valuenow", std::to_string(model_.Value()));
    if (valueText_)
        bar_.set("aria-valuetext", valueText_());
}

int ScrollBarView::press(const dom::Event& e) {
    if (e.button != 0)
        return dom::kNothing;
    // Ends any part still held and its pending repeat, so one press never leaves an earlier timer
    // running.
    release();
    pointerX_ = e.x;
    pointerY_ = e.y;
    const ScrollBar::Part part = scrollbargeometry::partAt(geometry(), e.x, e.y);
    if (part == ScrollBar::Part::Thumb)
        grabOffset_ = scrollbargeometry::grabOffset(geometry(), e.x, e.y);
    // The model gives the delay before the first repeat; zero or less, as for the thumb, sets no
    // timer.
    schedule(model_.press(part));
    // With the pointer captured, moves and the release still reach the bar when the pointer leaves
    // it.
    return dom::kCapturePointer;
}

void ScrollBarView::move(const dom::Event& e) {
    pointerX_ = e.x;
    pointerY_ = e.y;
    // Only a held thumb follows the pointer; for a held arrow or trough the place is kept for
    // repeat to check.
    if (model_.held() == ScrollBar::Part::Thumb)
        model_.dragTo(scrollbargeometry::valueAt(geometry(), e.x, e.y, grabOffset_));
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
    // The fired timer's id is cleared first. The pointer's last place then decides whether the
    // held part is still under it, and the model's answer sets the next delay or ends the repeats.
    repeatTimer_ = 0;
    schedule(model_.repeat(scrollbargeometry::partAt(geometry(), pointerX_, pointerY_)));
}

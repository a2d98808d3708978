#pragma once

#include "compactlayout.h"
#include "dom.h"
#include "scrollbar.h"
#include "scrollbargeometry.h"

#include <functional>
#include <string>
#include <string_view>

// A horizontal scroll bar bound to its model: arrow buttons (small change), the trough beside
// the thumb (large change), both repeating while held as the model rules, a thumb to drag
// (Scroll at each new position, Change on release) and keys while focused. For assistive tools it
// is a scrollbar with its value as a number and as a text in the user's terms.
class ScrollBarView {
public:
    // `name` is what assistive tools call it.
    ScrollBarView(ScrollBar& model, dom::Element parent, std::string_view name);
    ScrollBarView(const ScrollBarView&) = delete;
    ScrollBarView& operator=(const ScrollBarView&) = delete;

    // At its place and size in the design, or in the compact layout.
    void placeDesign();
    void place(const compactlayout::Place& place);

    ScrollBar& model() const { return model_; }
    dom::Element element() const { return bar_; }

    // What assistive tools read as the value, "e = 0,6".
    void setValueText(std::function<std::string()> text);
    // While this holds, the value the assistive tools see is left as it is, so that a bar the
    // animation moves does not flood them; call showValue once it stops holding.
    void setQuiet(std::function<bool()> quiet);
    // Passes the current value on to assistive tools.
    void showValue();

private:
    void show();
    // The trough and the arrows for the bar's size.
    void layoutParts();
    // Where the parts lie now, in the bar's own pixels.
    scrollbargeometry::Bar geometry() const;
    int press(const dom::Event& event);
    void move(const dom::Event& event);
    void release();
    // One more step of a held arrow or trough, if the pointer is still over it.
    void repeat();
    void schedule(int milliseconds);

    ScrollBar& model_;
    dom::Element bar_;
    dom::Element trough_;
    dom::Element thumb_;
    dom::Element arrows_[2];
    scrollbargeometry::Bar size_; // the bar's sizes as placed; value and range from the model
    std::function<std::string()> valueText_;
    std::function<bool()> quiet_;

    double pointerX_ = 0, pointerY_ = 0; // in the bar, while a part is held
    double grabOffset_ = 0;              // from the thumb's left edge, while the thumb is dragged
    int repeatTimer_ = 0;
};

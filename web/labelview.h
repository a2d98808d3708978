#pragma once

#include "compactlayout.h"
#include "dom.h"
#include "label.h"

// A label element showing its model's caption, placed and sized as designed: auto size takes
// the text's size (with word wrap, the text's height at the designed width).
class LabelView {
public:
    LabelView(Label& model, dom::Element parent);
    LabelView(const LabelView&) = delete;
    LabelView& operator=(const LabelView&) = delete;

    // At its place in the design, or in the compact layout (where every label wraps).
    void placeDesign();
    void place(const compactlayout::Place& place);

    Label& model() const { return model_; }
    dom::Element element() const { return element_; }
    // The part that holds the visible text.
    dom::Element text() const { return text_; }

private:
    void show();

    Label& model_;
    dom::Element element_;
    dom::Element text_;
};

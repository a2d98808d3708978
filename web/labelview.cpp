/*
 * Builds a label as a div holding a span for its text, styles wrapping and centring from the
 * design, and shows the model's text again whenever the model signals a change.
 */
#include "labelview.h"

#include "layout.h"
#include "twips.h"

LabelView::LabelView(Label& model, dom::Element parent)
    : model_(model), element_(dom::Element::create("div", parent)),
      text_(dom::Element::create("span", element_)) {
    const design::Control& d = model_.design();
    element_.set("class", "label");
    element_.style("white-space", d.wordWrap ? "pre-wrap" : "pre");
    if (d.centred)
        element_.style("text-align", "center");
    placeDesign();
    show();
    model_.changed.connect([this] { show(); });
}

void LabelView::placeDesign() {
    const design::Control& d = model_.design();
    // Auto-size labels get only their corner and take the text's size; with word wrap the designed
    // width is set again, so the text wraps and grows in height.
    layout::place(element_, d, !d.autoSize);
    if (d.autoSize && d.wordWrap)
        element_.style("width", layout::px(twips::toPixels(d.width)));
}

void LabelView::place(const compactlayout::Place& p) {
    layout::place(element_, p, model_.design().font);
}

void LabelView::show() {
    text_.text(model_.shownText());
}

#include "labelview.h"

#include "layout.h"
#include "twips.h"

#include <string>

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
    layout::place(element_, d, !d.autoSize);
    if (d.autoSize && d.wordWrap)
        element_.style("width", layout::px(twips::toPixels(d.width)));
}

void LabelView::place(const compactlayout::Place& p) {
    layout::place(element_, p, model_.design().font);
}

void LabelView::show() {
    // Captions separate lines with CR LF; the page breaks lines at LF.
    std::string text = model_.Caption();
    for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at))
        text.erase(at, 1);
    text_.text(text);
}

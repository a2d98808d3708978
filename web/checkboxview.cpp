#include "checkboxview.h"

#include "layout.h"

CheckBoxView::CheckBoxView(CheckBox& model, dom::Element parent, std::string_view name)
    : model_(model), label_(dom::Element::create("label", parent)),
      input_(dom::Element::create("input", label_)) {
    const design::Control& d = model_.design();
    placeDesign();
    label_.set("class", "box");
    input_.set("type", "checkbox");
    input_.set("id", d.name);
    if (!name.empty())
        input_.set("aria-label", name);
    dom::Element::create("span", label_).text(model_.Caption());
    show();
    model_.changed.connect([this] { show(); });
    // The browser has already flipped the box when its click arrives, and a cancelled click
    // would flip it back after every listener ran; so the model decides here and the box is
    // set to what it holds.
    // A greyed box takes no focus, and its click leaves the focus where it was.
    label_.listen("mousedown", [this](const dom::Event&) {
        return model_.Enabled() ? dom::kNothing : dom::kPreventDefault;
    });
    input_.listen("click", [this](const dom::Event&) {
        model_.toggle();
        show();
        return dom::kNothing;
    });
}

void CheckBoxView::placeDesign() {
    layout::place(label_, model_.design());
    // The control's own name is the input's.
    label_.set("id", std::string(model_.design().name) + "-box");
}

void CheckBoxView::place(const compactlayout::Place& p) {
    layout::place(label_, p, model_.design().font);
}

void CheckBoxView::show() {
    input_.setChecked(model_.Value() == 1);
    input_.setDisabled(!model_.Enabled());
    label_.set("class", model_.Enabled() ? "box" : "box disabled");
}

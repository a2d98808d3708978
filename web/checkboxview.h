#pragma once

#include "checkbox.h"
#include "compactlayout.h"
#include "dom.h"

#include <string_view>

// A native check box with its caption as label, bound to its model: a click or the space bar
// goes to the model, and the box shows what the model holds. Greyed and out of the tab order
// while disabled.
class CheckBoxView {
public:
    // `name` is what assistive tools call it, where that is not its caption.
    CheckBoxView(CheckBox& model, dom::Element parent, std::string_view name = {});
    CheckBoxView(const CheckBoxView&) = delete;
    CheckBoxView& operator=(const CheckBoxView&) = delete;

    // At its place in the design, or in the compact layout.
    void placeDesign();
    void place(const compactlayout::Place& place);

    CheckBox& model() const { return model_; }
    // The box with its caption, which takes the clicks.
    dom::Element element() const { return label_; }
    // The <input>, which takes focus.
    dom::Element input() const { return input_; }

private:
    void show();

    CheckBox& model_;
    dom::Element label_;
    dom::Element input_;
};

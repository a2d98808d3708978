/*
 * Mirrors a CheckBox model in a Qt check box: show copies the model in, and toggles made outside
 * show set its value to 1 or 0.
 */
#include "checkboxview.h"

#include "layout.h"

CheckBoxView::CheckBoxView(CheckBox& model, QWidget* parent)
    : QCheckBox(qstr(model.Caption()), parent), model_(model) {
    applyDesign(*this, model_.design());
    show();
    model_.changed.connect([this] { show(); });
    // toggled is delivered synchronously, so the handler runs inside the click.
    connect(this, &QAbstractButton::toggled, this, &CheckBoxView::toggledByUser);
}

void CheckBoxView::show() {
    showing_ = true;
    setChecked(model_.Value() == 1);
    setEnabled(model_.Enabled());
    showing_ = false;
}

void CheckBoxView::toggledByUser(bool checked) {
    // Ignores the echo that setChecked raises inside show.
    if (showing_)
        return;
    model_.setValue(checked ? 1 : 0);
}

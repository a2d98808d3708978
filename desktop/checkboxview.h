#pragma once

#include "checkbox.h"

#include <QCheckBox>

// A Qt check box showing a CheckBox model. The mouse, the space bar and assistive tools toggle
// the widget as Qt does; every change of its state goes to the model, which runs Click.
class CheckBoxView : public QCheckBox {
public:
    CheckBoxView(CheckBox& model, QWidget* parent);

    CheckBox& model() { return model_; }

private:
    void show();
    void toggledByUser(bool checked);

    CheckBox& model_;
    bool showing_ = false;
};

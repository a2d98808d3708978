#pragma once

#include "label.h"

#include <QLabel>

// A Qt label showing a Label model's caption, with the design's auto size: a single-line label
// takes the size of its text, keeping its left and top edges; with word wrap it keeps its width
// and takes the height of the wrapped text.
class LabelView : public QLabel {
public:
    LabelView(Label& model, QWidget* parent);

    Label& model() { return model_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void show();
    void fit();

    Label& model_;
};

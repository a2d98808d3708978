#pragma once

#include "scrollbar.h"

#include <QScrollBar>

// A Qt scroll bar showing a ScrollBar model. Arrows, clicks beside the thumb and the wheel move
// the widget as Qt does and the new value goes to the model (Change); the dragged thumb goes to
// the model position by position (Scroll) and its release ends the drag (Change); keys go to
// the model directly. Unlike a plain QScrollBar it takes the keyboard focus and shows it.
class ScrollBarView : public QScrollBar {
public:
    ScrollBarView(ScrollBar& model, QWidget* parent);

    ScrollBar& model() { return model_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void show();
    void valueChangedByUser(int value);

    ScrollBar& model_;
    bool showing_ = false;
    // A click beside the thumb that this bar paged itself, whatever the style wanted.
    bool pagedPress_ = false;
};

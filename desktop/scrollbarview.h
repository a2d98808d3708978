#pragma once

#include "palette.h"
#include "scrollbar.h"

#include <QScrollBar>
#include <QTimer>

// A Qt scroll bar showing a ScrollBar model. A press on an arrow or the trough goes to the model,
// which steps and decides each repeat from the part under the pointer; the dragged thumb goes
// to the model position by position (Scroll) and its release ends the drag (Change); keys go to
// the model directly. The wheel and Qt's context menu change nothing, as on the platform.
// Unlike a plain QScrollBar it takes the keyboard focus and shows it. The platform's style draws
// it, in the platform's colours unless the palette gives the bars their own: then the trough,
// the thumb and the focus frame are the palette's.
class ScrollBarView : public QScrollBar {
public:
    ScrollBarView(ScrollBar& model, const Palette& colours, QWidget* parent);

    ScrollBar& model() { return model_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void show();
    void valueChangedByUser(int value);
    ScrollBar::Part partAt(QPoint point) const;
    void repeat();
    void endHold();

    ScrollBar& model_;
    const BarColours* colours_; // null for the platform's colours
    bool showing_ = false;
    // Where the pointer is while an arrow or the trough is held; the thumb may move under it.
    QPoint pointer_;
    QTimer repeatTimer_;
};

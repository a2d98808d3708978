#pragma once

#include <QScrollBar>

// A horizontal scroll bar with two events:
// - Change: the value has changed through a write, an arrow, a click beside the thumb, a key
//   or the wheel, or the thumb was released at a position other than where it was picked up;
// - Scroll: the dragged thumb has reached a new position; Value is already there.
// A write of a different value emits Change inside the write; writing the current value emits
// nothing. Unlike a plain QScrollBar it takes the keyboard focus, and the keys follow the
// common convention: Right/Down and Left/Up step, Page Down/Page Up page, Home/End go to the
// ends.
class ScrollBar : public QScrollBar {
    Q_OBJECT
public:
    explicit ScrollBar(QWidget* parent);

    int Value() const { return value(); }
    int Max() const { return maximum(); }

signals:
    void Change();
    void Scroll();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void thumbMoved(int position);
    void valueWasChanged();
    void thumbReleased();

    bool thumbMoving = false;
    int pressValue = 0;
};

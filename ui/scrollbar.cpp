#include "scrollbar.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>

#include <utility>

namespace {

// The window's own colours must not reach the bars: copy every role of the platform's
// palette so that none is inherited from the parent.
QPalette platformPalette() {
    QPalette palette = QApplication::palette("QScrollBar");
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto r = static_cast<QPalette::ColorRole>(role);
            if (r != QPalette::NoRole)
                palette.setBrush(group, r, palette.brush(group, r));
        }
    }
    return palette;
}

} // namespace

ScrollBar::ScrollBar(QWidget* parent) : QScrollBar(Qt::Horizontal, parent) {
    setFocusPolicy(Qt::StrongFocus);
    setPalette(platformPalette());
    // Without tracking the drag only moves the slider position; thumbMoved then writes the
    // value itself, so that the one valueChanged of each drag step can be told apart from
    // every other change.
    setTracking(false);
    connect(this, &QAbstractSlider::sliderPressed, this, [this] { pressValue = value(); });
    connect(this, &QAbstractSlider::sliderMoved, this, &ScrollBar::thumbMoved);
    connect(this, &QAbstractSlider::valueChanged, this, &ScrollBar::valueWasChanged);
    connect(this, &QAbstractSlider::sliderReleased, this, &ScrollBar::thumbReleased);
}

void ScrollBar::thumbMoved(int position) {
    thumbMoving = true;
    setValue(position);
    // Also reached from a write during a drag, where the value is already in place and
    // setValue above emits nothing: the write's own valueChanged is then a Change.
    thumbMoving = false;
}

void ScrollBar::valueWasChanged() {
    if (std::exchange(thumbMoving, false))
        emit Scroll();
    else
        emit Change();
}

void ScrollBar::thumbReleased() {
    if (value() != pressValue)
        emit Change();
}

void ScrollBar::keyPressEvent(QKeyEvent* event) {
    SliderAction action = SliderNoAction;
    switch (event->key()) {
    case Qt::Key_Right:
    case Qt::Key_Down:
        action = SliderSingleStepAdd;
        break;
    case Qt::Key_Left:
    case Qt::Key_Up:
        action = SliderSingleStepSub;
        break;
    case Qt::Key_PageDown:
        action = SliderPageStepAdd;
        break;
    case Qt::Key_PageUp:
        action = SliderPageStepSub;
        break;
    case Qt::Key_Home:
        action = SliderToMinimum;
        break;
    case Qt::Key_End:
        action = SliderToMaximum;
        break;
    default:
        QScrollBar::keyPressEvent(event);
        return;
    }
    triggerAction(action);
    event->accept();
}

void ScrollBar::paintEvent(QPaintEvent* event) {
    QScrollBar::paintEvent(event);
    // Most styles show no focus on a scroll bar; a keyboard user must see where the keys go.
    if (hasFocus()) {
        QPainter painter(this);
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
}

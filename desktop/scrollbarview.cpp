#include "scrollbarview.h"

#include "layout.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionSlider>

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

ScrollBarView::ScrollBarView(ScrollBar& model, QWidget* parent)
    : QScrollBar(Qt::Horizontal, parent), model_(model) {
    applyDesign(*this, model_.design());
    setFocusPolicy(Qt::StrongFocus);
    setPalette(platformPalette());
    setRange(model_.Min(), model_.Max());
    setSingleStep(model_.SmallChange());
    setPageStep(model_.LargeChange());
    // Without tracking a drag only moves the slider position, and the model takes each
    // position as a Scroll; valueChanged then comes only from the other ways of moving.
    setTracking(false);
    show();
    model_.changed.connect([this] { show(); });
    connect(this, &QAbstractSlider::valueChanged, this, &ScrollBarView::valueChangedByUser);
    connect(this, &QAbstractSlider::sliderPressed, this, [this] { model_.beginDrag(); });
    connect(this, &QAbstractSlider::sliderMoved, this, [this](int position) {
        if (model_.dragging())
            model_.dragTo(position);
    });
    connect(this, &QAbstractSlider::sliderReleased, this, [this] { model_.endDrag(); });
}

void ScrollBarView::show() {
    showing_ = true;
    setValue(model_.Value());
    showing_ = false;
}

void ScrollBarView::valueChangedByUser(int value) {
    if (showing_)
        return;
    model_.setValue(value);
    // The model may have kept its value; the bar shows what it holds.
    if (value != model_.Value())
        show();
}

void ScrollBarView::keyPressEvent(QKeyEvent* event) {
    using Key = ScrollBar::Key;
    Key key;
    switch (event->key()) {
    case Qt::Key_Right:
        key = Key::Right;
        break;
    case Qt::Key_Down:
        key = Key::Down;
        break;
    case Qt::Key_Left:
        key = Key::Left;
        break;
    case Qt::Key_Up:
        key = Key::Up;
        break;
    case Qt::Key_PageDown:
        key = Key::PageDown;
        break;
    case Qt::Key_PageUp:
        key = Key::PageUp;
        break;
    case Qt::Key_Home:
        key = Key::Home;
        break;
    case Qt::Key_End:
        key = Key::End;
        break;
    default:
        QScrollBar::keyPressEvent(event);
        return;
    }
    model_.key(key);
    event->accept();
}

void ScrollBarView::mousePressEvent(QMouseEvent* event) {
    // Some styles make a left click beside the thumb jump there; here it always pages.
    if (event->button() == Qt::LeftButton &&
        style()->styleHint(QStyle::SH_ScrollBar_LeftClickAbsolutePosition, nullptr, this)) {
        QStyleOptionSlider option;
        initStyleOption(&option);
        const QStyle::SubControl part = style()->hitTestComplexControl(
            QStyle::CC_ScrollBar, &option, event->position().toPoint(), this);
        if (part == QStyle::SC_ScrollBarAddPage || part == QStyle::SC_ScrollBarSubPage) {
            pagedPress_ = true;
            model_.largeStep(part == QStyle::SC_ScrollBarAddPage ? +1 : -1);
            event->accept();
            return;
        }
    }
    QScrollBar::mousePressEvent(event);
}

void ScrollBarView::mouseReleaseEvent(QMouseEvent* event) {
    if (pagedPress_ && event->button() == Qt::LeftButton) {
        pagedPress_ = false;
        event->accept();
        return;
    }
    QScrollBar::mouseReleaseEvent(event);
}

void ScrollBarView::paintEvent(QPaintEvent* event) {
    QScrollBar::paintEvent(event);
    // Most styles show no focus on a scroll bar; a keyboard user must see where the keys go.
    if (hasFocus()) {
        QPainter painter(this);
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
}

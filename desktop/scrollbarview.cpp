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

QStyle::SubControl subControl(ScrollBar::Part part) {
    switch (part) {
    case ScrollBar::Part::LeftArrow:
        return QStyle::SC_ScrollBarSubLine;
    case ScrollBar::Part::RightArrow:
        return QStyle::SC_ScrollBarAddLine;
    case ScrollBar::Part::LeftTrough:
        return QStyle::SC_ScrollBarSubPage;
    case ScrollBar::Part::RightTrough:
        return QStyle::SC_ScrollBarAddPage;
    case ScrollBar::Part::Thumb:
        return QStyle::SC_ScrollBarSlider;
    case ScrollBar::Part::None:
        break;
    }
    return QStyle::SC_None;
}

} // namespace

ScrollBarView::ScrollBarView(ScrollBar& model, const Palette& colours, QWidget* parent)
    : QScrollBar(Qt::Horizontal, parent), model_(model),
      colours_(colours.platformBars ? nullptr : &colours.bars) {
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
    repeatTimer_.setSingleShot(true);
    repeatTimer_.setTimerType(Qt::PreciseTimer);
    connect(&repeatTimer_, &QTimer::timeout, this, &ScrollBarView::repeat);
    connect(this, &QAbstractSlider::sliderPressed, this,
            [this] { model_.press(ScrollBar::Part::Thumb); });
    connect(this, &QAbstractSlider::sliderMoved, this, [this](int position) {
        if (model_.dragging())
            model_.dragTo(position);
    });
    connect(this, &QAbstractSlider::sliderReleased, this, [this] { model_.release(); });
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

ScrollBar::Part ScrollBarView::partAt(QPoint point) const {
    using Part = ScrollBar::Part;
    QStyleOptionSlider option;
    initStyleOption(&option);
    switch (style()->hitTestComplexControl(QStyle::CC_ScrollBar, &option, point, this)) {
    case QStyle::SC_ScrollBarSubLine:
        return Part::LeftArrow;
    case QStyle::SC_ScrollBarAddLine:
        return Part::RightArrow;
    case QStyle::SC_ScrollBarSubPage:
        return Part::LeftTrough;
    case QStyle::SC_ScrollBarAddPage:
        return Part::RightTrough;
    case QStyle::SC_ScrollBarSlider:
        return Part::Thumb;
    default:
        return Part::None;
    }
}

void ScrollBarView::mousePressEvent(QMouseEvent* event) {
    event->accept();
    // Only the primary button acts; Qt's middle-click jump and the like are not the platform's.
    if (event->button() != Qt::LeftButton || model_.held() != ScrollBar::Part::None)
        return;
    pointer_ = event->position().toPoint();
    const ScrollBar::Part part = partAt(pointer_);
    if (part == ScrollBar::Part::Thumb) {
        // Qt follows the thumb and reports each position (sliderMoved).
        QScrollBar::mousePressEvent(event);
        return;
    }
    const int wait = model_.press(part);
    if (wait > 0)
        repeatTimer_.start(wait);
    update();
}

void ScrollBarView::mouseMoveEvent(QMouseEvent* event) {
    if (isSliderDown()) {
        QScrollBar::mouseMoveEvent(event);
        return;
    }
    event->accept();
    if (model_.held() == ScrollBar::Part::None)
        return;
    pointer_ = event->position().toPoint();
    update();
}

void ScrollBarView::repeat() {
    const int wait = model_.repeat(partAt(pointer_));
    if (wait > 0)
        repeatTimer_.start(wait);
    update();
}

void ScrollBarView::endHold() {
    repeatTimer_.stop();
    if (model_.held() != ScrollBar::Part::None && !isSliderDown())
        model_.release();
    update();
}

void ScrollBarView::mouseReleaseEvent(QMouseEvent* event) {
    if (isSliderDown()) {
        QScrollBar::mouseReleaseEvent(event);
        return;
    }
    event->accept();
    if (event->button() == Qt::LeftButton)
        endHold();
}

void ScrollBarView::wheelEvent(QWheelEvent* event) {
    // Taken, so that nothing behind the bar scrolls either.
    event->accept();
}

void ScrollBarView::contextMenuEvent(QContextMenuEvent* event) {
    event->accept();
}

void ScrollBarView::hideEvent(QHideEvent* event) {
    // A hidden bar gets no release.
    endHold();
    QScrollBar::hideEvent(event);
}

void ScrollBarView::paintEvent(QPaintEvent* event) {
    const ScrollBar::Part held = model_.held();
    if (held == ScrollBar::Part::None || held == ScrollBar::Part::Thumb) {
        QScrollBar::paintEvent(event);
    } else {
        // Qt shows only its own presses; this one is the model's. Sunken while the pointer is
        // over the held part, as the repeat runs only then.
        QStyleOptionSlider option;
        initStyleOption(&option);
        option.subControls = QStyle::SC_All;
        option.activeSubControls = subControl(held);
        if (partAt(pointer_) == held)
            option.state |= QStyle::State_Sunken;
        QPainter painter(this);
        style()->drawComplexControl(QStyle::CC_ScrollBar, &option, &painter, this);
    }
    QPainter painter(this);
    if (colours_) {
        // Over the style's own trough and thumb, which many styles draw too close in lightness
        // to tell apart on a projector; their places stay the style's.
        QStyleOptionSlider option;
        initStyleOption(&option);
        const auto place = [&](QStyle::SubControl part) {
            return style()->subControlRect(QStyle::CC_ScrollBar, &option, part, this);
        };
        painter.fillRect(place(QStyle::SC_ScrollBarGroove), QColor::fromRgb(colours_->trough));
        const QRect thumb = place(QStyle::SC_ScrollBarSlider);
        painter.fillRect(thumb, QColor::fromRgb(colours_->thumbEdge));
        painter.fillRect(thumb.adjusted(1, 1, -1, -1), QColor::fromRgb(colours_->thumb));
    }
    // Most styles show no focus on a scroll bar; a keyboard user must see where the keys go.
    if (hasFocus()) {
        const QColor focus =
            colours_ ? QColor::fromRgb(colours_->focus) : palette().color(QPalette::Highlight);
        painter.setPen(QPen(focus, 2));
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
}

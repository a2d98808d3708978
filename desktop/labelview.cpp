/*
 * Keeps a QLabel in step with a Label model: model changes reset the shown text and, for
 * auto-sized labels, refit the widget. The refreshed signal repaints it at once, and font changes
 * refit it too.
 */
#include "labelview.h"

#include "layout.h"

#include <QEvent>

LabelView::LabelView(Label& model, QWidget* parent) : QLabel(parent), model_(model) {
    setTextFormat(Qt::PlainText);
    const design::Control& d = model_.design();
    // Auto size works from the text, the wrapping and the designed width, so all come first.
    setText(QString::fromStdString(model_.Caption()));
    setWordWrap(d.wordWrap);
    setAlignment((d.centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
    applyDesign(*this, d);
    show();
    model_.changed.connect([this] { show(); });
    model_.refreshed.connect([this] { repaint(); });
}

void LabelView::show() {
    setText(QString::fromStdString(model_.shownText()));
    fit();
}

void LabelView::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        fit();
}

void LabelView::fit() {
    if (!model_.design().autoSize)
        return;
    // With wrap the width stays and the height follows the wrapped text; otherwise sizeHint
    // replaces both.
    if (wordWrap())
        resize(width(), heightForWidth(width()));
    else
        resize(sizeHint());
}

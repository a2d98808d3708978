#include "label.h"

#include <QEvent>

namespace {
// Logical pixels are laid out at 96 per inch, 15 twips each.
constexpr int twipsPerPixel = 15;
constexpr double twipsPerInch = 1440;
constexpr double cmPerInch = 2.54;
} // namespace

Label::Label(const QString& text, QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setCaption(text);
}

void Label::setCaption(const QString& text) {
    caption = text;
    // Captions separate lines with CR LF; QLabel would show the CR.
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    setText(shown);
    fit();
}

void Label::setAutoSize(bool on) {
    autoSize = on;
    fit();
}

float Label::Top() const {
    return static_cast<float>(y() * twipsPerPixel * cmPerInch / twipsPerInch);
}

void Label::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        fit();
}

void Label::fit() {
    if (!autoSize)
        return;
    if (wordWrap())
        resize(width(), heightForWidth(width()));
    else
        resize(sizeHint());
}

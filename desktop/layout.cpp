/*
 * Turns design entries into Qt values: twip rectangles into pixel rectangles, design fonts into
 * QFonts sized in pixels with the fallback family second, and UTF-8 views into QStrings by
 * explicit length.
 */
#include "layout.h"

#include "twips.h"

#include <QWidget>

QRect pixelRect(const design::Control& c) {
    return {twips::toPixels(c.left), twips::toPixels(c.top), twips::toPixels(c.width),
            twips::toPixels(c.height)};
}

QFont fontFor(const design::Font& f) {
    QFont font(QStringList{qstr(f.name), qstr(fonts::kFallback)});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(design::pixelSize(f));
    return font;
}

QString qstr(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

void applyDesign(QWidget& widget, const design::Control& c) {
    widget.setObjectName(qstr(c.name));
    widget.setGeometry(pixelRect(c));
    widget.setFont(fontFor(c.font));
}

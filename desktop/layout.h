#pragma once

#include "design.h"

#include <QFont>
#include <QRect>
#include <QString>

// The design table in Qt's terms: logical pixels at 96 per inch, fonts in pixels so that the
// layout does not depend on the screen's DPI setting.
QRect pixelRect(const design::Control& control);
// The design's font where installed, else the fallback.
QFont fontFor(const design::Font& font);
QString qstr(std::string_view utf8);

// Gives a widget the control's name, place, size and font.
void applyDesign(QWidget& widget, const design::Control& control);

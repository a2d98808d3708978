#pragma once

#include "printsheet.h"

#include <QRectF>
#include <QString>

#include <vector>

class QPrinter;

// The printed page of the window on Qt's printer: the sheet laid out on the paper, the figure
// drawn in the light palette at four times the screen's resolution, the boxes with real tick
// glyphs and the link beside its QR code.
namespace printout {

// Where the parts of the sheet stand, in the printer's pixels from the paper's top-left corner.
struct Layout {
    QRectF title;
    QRectF figure;
    QRectF values;
    std::vector<QRectF> boxes; // each box's square, in the sheet's order
    QRectF linkHeading;
    QRectF qr;       // the QR code with its quiet zone; empty for a link too long for one
    double module{}; // the side of one of its modules
    QRectF link;     // the link as text, under its code
};

Layout layout(const QPrinter& printer, const PrintSheet& sheet);

// Prints the sheet on one page. Returns why it could not; empty on success.
QString print(QPrinter& printer, const PrintSheet& sheet);

} // namespace printout

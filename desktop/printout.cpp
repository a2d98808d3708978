/*
 * Lays out and paints one printed page: a title, the figure, the values and check boxes on the
 * left, and the link's heading, its QR code and the link itself on the right. `layout` measures
 * every part in printer pixels, counted from the paper's corner. `print` takes that layout, moves
 * the painter to match and paints each part into it. The QR code is encoded in both functions from
 * the same link text, so the room reserved for it matches what is drawn. `print` returns an empty
 * string on success, or the reason it failed.
 */
#include "printout.h"

#include "design.h"
#include "figureexport.h"
#include "figurefile.h"
#include "layout.h"
#include "palette.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>

#include <qrcodegen.hpp>

#include <algorithm>
#include <cmath>
#include <optional>

namespace printout {

namespace {
constexpr double kMmPerInch = 25.4;
constexpr double kTitlePoints = 16;
constexpr double kTextPoints = 11;
constexpr double kLinkPoints = 9;
constexpr double kMarginMm = 15;
// The side of each printed check box.
constexpr double kBoxMm = 4.2;
constexpr double kQrMm = 55;      // scans from a desk and, projected, from the back of a room
constexpr int kQuietModules = 4;  // the white border a scanner needs
// For example, on a page whose area is 2500 pixels high, the figure is at most 1375 pixels high.
constexpr double kFigureShare = 0.55; // of the page's height at most
// The figure is drawn at this many image pixels per screen pixel, sharp on paper.
constexpr int kFigureScale = 4;

const QColor kInk(0, 0, 0);

// Taken from the projector palette whatever palette the sheet's set-up uses.
QColor greyed() {
    return QColor::fromRgb(palette::kProjector.greyedText);
}

QFont font(double points, bool bold = false) {
    QFont f = fontFor(design::kWindowFont);
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

// Converts paper measures to printer pixels. For example, a 15 mm margin at 600 dpi is 15 × 600 /
// 25.4 ≈ 354.3 pixels.
struct Page {
    const QPrinter& printer;
    double dpi;
    double mm(double millimetres) const { return millimetres * dpi / kMmPerInch; }
    // Measured against the printer as the paint device, so the line height comes out in printer
    // pixels.
    double lineHeight(const QFont& f) const {
        return QFontMetricsF(f, &printer).lineSpacing();
    }
};

// Returns no code when the link does not fit a QR code at medium error correction; any other
// exception is passed on.
std::optional<qrcodegen::QrCode> qrOf(const std::string& link) {
    try {
        return qrcodegen::QrCode::encodeText(link.c_str(), qrcodegen::QrCode::Ecc::MEDIUM);
    } catch (const qrcodegen::data_too_long&) {
        return std::nullopt;
    }
}
} // namespace

Layout layout(const QPrinter& printer, const PrintSheet& sheet) {
    const Page page{printer, double(printer.resolution())};
    // The printer's printable area, and a margin of our own where it would print to the edge.
    const QPageLayout paper = printer.pageLayout();
    const double margin = page.mm(kMarginMm);
    // Where the printer's own printable area already lies inside the margin, it is kept; otherwise
    // the margin trims it.
    const QRectF area = QRectF(paper.paintRectPixels(printer.resolution()))
                            .intersected(QRectF(paper.fullRectPixels(printer.resolution()))
                                             .adjusted(margin, margin, -margin, -margin));
    Layout at;
    double y = area.top();
    at.title = QRectF(area.left(), y, area.width(), page.lineHeight(font(kTitlePoints, true)));
    y = at.title.bottom() + page.mm(4);

    // The diagram beside the figure where the sheet's set-up has it open.
    const design::Size picture = figureSize(sheet.figure);
    // The figure fills the width unless that would make it too tall. For example, with an area
    // 2000 pixels wide and 2500 high and a picture of 800 by 600, the height would be 1500, which
    // is over 1375. So the height becomes 1375 and the width 1375 × 800 / 600 ≈ 1833.
    double width = area.width();
    double height = width * picture.height / picture.width;
    if (height > area.height() * kFigureShare) {
        height = area.height() * kFigureShare;
        width = height * picture.width / picture.height;
    }
    // Centred across the area; in the example above it starts about 83 pixels in.
    at.figure = QRectF(area.left() + (area.width() - width) / 2, y, width, height);
    y = at.figure.bottom() + page.mm(8);

    // Below the figure: the values and the boxes on the left, the link and its code on the
    // right.
    const double text = page.lineHeight(font(kTextPoints));
    const double qrSide = page.mm(kQrMm);
    const double left = area.left();
    // The right column is exactly as wide as the QR code, flush with the area's right edge.
    const double right = area.right() - qrSide;
    // One line per value; the column stops 6 mm short of the QR column.
    at.values = QRectF(left, y, right - left - page.mm(6), text * double(sheet.values.size()));
    // Below the values comes a gap of 0.8 lines, then one line for the heading, then the first
    // box.
    double boxY = at.values.bottom() + text * 0.8 + text; // a gap, then the heading
    for (std::size_t i = 0; i < sheet.boxes.size(); ++i) {
        const double side = page.mm(kBoxMm);
        // Each square is centred vertically in its own text line.
        at.boxes.emplace_back(left + page.mm(2), boxY + (text - side) / 2, side, side);
        boxY += text * 1.15;
    }
    at.linkHeading = QRectF(right, y, qrSide, text);
    y = at.linkHeading.bottom() + page.mm(1);
    // Without a code, `qr` stays empty and the link starts just below its heading.
    if (const auto code = qrOf(sheet.link)) {
        // Whole printer pixels per module, so that no seam runs between two dark ones.
        const int modules = code->getSize() + 2 * kQuietModules;
        // For example, a code 33 modules wide plus 8 quiet modules is 41 modules. At 600 dpi the
        // 55 mm side is about 1299 pixels, which gives 31 pixels per module and a printed code
        // 1271 pixels square.
        at.module = std::floor(qrSide / modules);
        at.qr = QRectF(right, y, at.module * modules, at.module * modules);
        y = at.qr.bottom() + page.mm(1);
    }
    // The link takes whatever height is left, and never a negative one.
    at.link = QRectF(right, y, qrSide, std::max(0.0, area.bottom() - y));
    return at;
}

QString print(QPrinter& printer, const PrintSheet& sheet) {
    const Layout at = layout(printer, sheet);
    // The same measures the layout used, for line heights and pen widths.
    const Page page{printer, double(printer.resolution())};
    QPainter painter;
    if (!painter.begin(&printer))
        return QStringLiteral("the printer could not be opened");
    // The painter starts at the printable area's corner; the layout counts from the paper's.
    painter.translate(-QPointF(printer.pageLayout().paintRectPixels(printer.resolution()).topLeft()));
    painter.setPen(kInk);

    painter.setFont(font(kTitlePoints, true));
    painter.drawText(at.title, Qt::AlignLeft | Qt::AlignVCenter, qstr(sheet.title));

    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Drawn at four times screen scale and smoothed into its rectangle, framed below by a 0.2 mm
    // grey line.
    painter.drawImage(at.figure, figurefile::image(sheet.figure, kFigureScale));
    painter.setPen(QPen(greyed(), page.mm(0.2)));
    painter.drawRect(at.figure);

    const QFont textFont = font(kTextPoints);
    const double text = page.lineHeight(textFont);
    painter.setFont(textFont);
    painter.setPen(kInk);
    double y = at.values.top();
    for (const std::string& line : sheet.values) {
        painter.drawText(QRectF(at.values.left(), y, at.values.width(), text),
                         Qt::AlignLeft | Qt::AlignVCenter, qstr(line));
        y += text;
    }
    if (!at.boxes.empty()) {
        // Placed one line above the first box's line: that box's centre minus 1.5 lines is the top
        // of the line just above it.
        painter.drawText(QRectF(at.values.left(), at.boxes.front().center().y() - text * 1.5,
                                at.values.width(), text),
                         Qt::AlignLeft | Qt::AlignVCenter, qstr(sheet.boxesHeading));
    }
    // Bounded by both lists, so a layout and a sheet of different lengths never index past either.
    for (std::size_t i = 0; i < sheet.boxes.size() && i < at.boxes.size(); ++i) {
        const PrintSheet::Box& box = sheet.boxes[i];
        const QRectF square = at.boxes[i];
        // A disabled box is drawn grey, both its square and its caption pen.
        const QColor colour = box.enabled ? kInk : greyed();
        painter.setPen(QPen(colour, page.mm(0.3)));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(square);
        painter.setFont(font(kTextPoints, true));
        if (box.checked)
            painter.drawText(square, Qt::AlignCenter, QStringLiteral("✓"));
        painter.setFont(textFont);
        // The caption starts 3 mm right of the square and is centred on the same line.
        painter.drawText(QRectF(square.right() + page.mm(3), square.center().y() - text / 2,
                                at.values.right() - square.right(), text),
                         Qt::AlignLeft | Qt::AlignVCenter, qstr(box.caption));
    }

    painter.setPen(kInk);
    painter.drawText(at.linkHeading, Qt::AlignLeft | Qt::AlignVCenter, qstr(sheet.linkHeading));
    // Drawn only when the layout reserved room for the code.
    if (const auto code = qrOf(sheet.link); code && !at.qr.isEmpty()) {
        const double module = at.module;
        // The quiet border is left unpainted, so the paper's white provides it.
        const QPointF origin = at.qr.topLeft() + QPointF(module, module) * kQuietModules;
        // Without smoothing, module edges stay hard.
        painter.setRenderHint(QPainter::Antialiasing, false);
        for (int row = 0; row < code->getSize(); ++row) {
            for (int col = 0; col < code->getSize(); ++col) {
                // `getModule` takes the column first, then the row.
                if (code->getModule(col, row))
                    painter.fillRect(QRectF(origin.x() + col * module,
                                            origin.y() + row * module, module, module),
                                     kInk);
            }
        }
    }
    painter.setFont(font(kLinkPoints));
    // The link breaks anywhere, even inside a word, so it stays within the QR code's column.
    painter.drawText(at.link, Qt::AlignLeft | Qt::AlignTop | Qt::TextWrapAnywhere,
                     qstr(sheet.link));
    if (!painter.end())
        return QStringLiteral("the page could not be finished");
    // An empty string means the page was printed.
    return {};
}

} // namespace printout

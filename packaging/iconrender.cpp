// Build-time tool: renders the icon SVG to PNG files, so that the window icon needs no SVG
// plugin at run time. It knows only the few SVG features the icon uses and rejects everything
// else, so a PNG can never quietly differ from the SVG it was made from.
//
// Usage: kepler-icon-render <icon.svg> <size> <out.png> [<size> <out.png> ...]

#include <QColor>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QRectF>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

#include <cstdio>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace {

// Every failure in parsing, size checking or writing is thrown as this; main catches it, prints it
// after the SVG's path and exits with status 1.
struct RenderError {
    QString message;
};

// Prefixes the reader's current line number. It never returns, so callers need no value after it.
[[noreturn]] void fail(const QXmlStreamReader& xml, const QString& what) {
    throw RenderError{QStringLiteral("line %1: %2").arg(xml.lineNumber()).arg(what)};
}

double number(const QXmlStreamReader& xml, const QString& name) {
    const auto attrs = xml.attributes();
    if (!attrs.hasAttribute(name))
        fail(xml, QStringLiteral("<%1> lacks %2").arg(xml.name().toString(), name));
    bool ok = false;
    const double v = attrs.value(name).toDouble(&ok);
    if (!ok)
        fail(xml, QStringLiteral("%1 is not a plain number").arg(name));
    return v;
}

// std::nullopt stands for "none".
std::optional<QColor> paint(const QXmlStreamReader& xml, const QString& name,
                            std::optional<QColor> fallback) {
    // An absent attribute yields the caller's fallback: black for fill and none for stroke, as SVG
    // defaults them. "none" yields std::nullopt. Only six hex digits are accepted, so "#fff" or
    // "red" fail instead of being guessed at.
    const auto attrs = xml.attributes();
    if (!attrs.hasAttribute(name))
        return fallback;
    const QString v = attrs.value(name).toString();
    if (v == QLatin1String("none"))
        return std::nullopt;
    // Static, so the pattern is compiled once for all calls.
    static const QRegularExpression hex(QStringLiteral("^#[0-9a-fA-F]{6}$"));
    if (!hex.match(v).hasMatch())
        fail(xml, QStringLiteral("%1=\"%2\": only #rrggbb or none").arg(name, v));
    return QColor(v);
}

// Any attribute in a namespace, or any name not in `allowed`, fails. An attribute the renderer
// would otherwise ignore therefore stops the build instead of being dropped.
void checkAttributes(const QXmlStreamReader& xml, const QStringList& allowed) {
    for (const auto& attr : xml.attributes()) {
        if (!attr.namespaceUri().isEmpty() || !allowed.contains(attr.name().toString()))
            fail(xml, QStringLiteral("<%1>: unsupported attribute %2")
                          .arg(xml.name().toString(), attr.qualifiedName().toString()));
    }
}

// One shape in document order, drawn in the icon's own coordinates.
using Shape = std::function<void(QPainter&)>;

// The shapes are painted in document order, so each one lies over those before it.
struct Icon {
    QRectF viewBox;
    std::vector<Shape> shapes;
};

// Reads the SVG as a stream. The root <svg> is at depth 1 and every shape at depth 2. Each shape
// and each title or desc is read from its start tag and then skipped to its end;
// skipCurrentElement consumes that end tag, so the end-element branch sees only the root's end.
Icon parse(const QString& svgPath) {
    QFile file(svgPath);
    if (!file.open(QIODevice::ReadOnly))
        throw RenderError{QStringLiteral("cannot read %1").arg(svgPath)};
    QXmlStreamReader xml(&file);

    Icon icon;
    const QString svgNs = QStringLiteral("http://www.w3.org/2000/svg");
    const QStringList presentation{QStringLiteral("fill"), QStringLiteral("stroke"),
                                   QStringLiteral("stroke-width")};
    int depth = 0;
    bool seenRoot = false;

    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement()) {
            --depth;
            continue;
        }
        if (!xml.isStartElement())
            continue;
        ++depth;
        // An <svg> without the SVG namespace declaration fails here too.
        if (xml.namespaceUri() != svgNs)
            fail(xml, QStringLiteral("element outside the SVG namespace"));
        const QString tag = xml.name().toString();

        if (depth == 1) {
            if (tag != QLatin1String("svg") || seenRoot)
                fail(xml, QStringLiteral("the root must be a single <svg>"));
            seenRoot = true;
            // Only viewBox is read; the pixel size of each PNG comes from the command line.
            checkAttributes(xml, {QStringLiteral("version"), QStringLiteral("width"),
                                  QStringLiteral("height"), QStringLiteral("viewBox")});
            // Split on single spaces only: "0 0 64 64" gives four parts, but "0,0,64,64" gives one
            // and fails.
            const QStringList box = xml.attributes()
                                        .value(QStringLiteral("viewBox"))
                                        .toString()
                                        .split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (box.size() != 4)
                fail(xml, QStringLiteral("viewBox needs four numbers"));
            double v[4];
            for (int i = 0; i < 4; ++i) {
                bool ok = false;
                v[i] = box[i].toDouble(&ok);
                if (!ok)
                    fail(xml, QStringLiteral("viewBox needs four numbers"));
            }
            // render divides by the width and height, so zero or negative sizes are refused.
            if (v[2] <= 0 || v[3] <= 0)
                fail(xml, QStringLiteral("viewBox must have a positive size"));
            icon.viewBox = QRectF(v[0], v[1], v[2], v[3]);
            continue;
        }
        if (depth > 2)
            fail(xml, QStringLiteral("nested elements are not supported"));

        // Accepted only without attributes, and their content is skipped unread. The depth is put
        // back by hand because the skip consumed the end tag.
        if (tag == QLatin1String("title") || tag == QLatin1String("desc")) {
            checkAttributes(xml, {});
            xml.skipCurrentElement();
            --depth;
            continue;
        }

        // SVG's defaults: black fill, no stroke, width 1, butt caps, miter joins.
        const auto brush = [](std::optional<QColor> c) {
            // With no colour there is no brush, so fill="none" leaves the interior transparent.
            return c ? QBrush(*c) : QBrush(Qt::NoBrush);
        };
        // Captures the reader by reference, so it must be called while the reader still stands on
        // the element whose stroke-width it reads.
        const auto pen = [&xml](std::optional<QColor> c) {
            if (!c)
                return QPen(Qt::NoPen);
            const double w = xml.attributes().hasAttribute(QStringLiteral("stroke-width"))
                                 ? number(xml, QStringLiteral("stroke-width"))
                                 : 1.0;
            // Flat caps and miter joins are Qt's counterparts of SVG's butt caps and miter joins.
            return QPen(QBrush(*c), w, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
        };
        const std::optional<QColor> black = QColor(Qt::black);

        // rx rounds both axes alike, since ry is not allowed. Without rx the radius is 0 and the
        // corners stay square.
        if (tag == QLatin1String("rect")) {
            checkAttributes(xml, presentation +
                                     QStringList{QStringLiteral("x"), QStringLiteral("y"),
                                                 QStringLiteral("width"), QStringLiteral("height"),
                                                 QStringLiteral("rx")});
            const QRectF r(number(xml, QStringLiteral("x")), number(xml, QStringLiteral("y")),
                           number(xml, QStringLiteral("width")),
                           number(xml, QStringLiteral("height")));
            const double rx = xml.attributes().hasAttribute(QStringLiteral("rx"))
                                  ? number(xml, QStringLiteral("rx"))
                                  : 0.0;
            QPainterPath path;
            path.addRoundedRect(r, rx, rx);
            // The path, brush and pen are captured by value, so the shape no longer needs the
            // reader after parsing.
            icon.shapes.push_back(
                [path, b = brush(paint(xml, QStringLiteral("fill"), black)),
                 p = pen(paint(xml, QStringLiteral("stroke"), std::nullopt))](QPainter& painter) {
                    painter.setBrush(b);
                    painter.setPen(p);
                    painter.drawPath(path);
                });
        } else if (tag == QLatin1String("circle") || tag == QLatin1String("ellipse")) {
            // A circle takes r and an ellipse rx and ry; each rejects the other's radius
            // attributes.
            const bool circle = tag == QLatin1String("circle");
            checkAttributes(xml,
                            presentation +
                                (circle ? QStringList{QStringLiteral("cx"), QStringLiteral("cy"),
                                                      QStringLiteral("r")}
                                        : QStringList{QStringLiteral("cx"), QStringLiteral("cy"),
                                                      QStringLiteral("rx"), QStringLiteral("ry")}));
            const QPointF c(number(xml, QStringLiteral("cx")), number(xml, QStringLiteral("cy")));
            const double rx = number(xml, circle ? QStringLiteral("r") : QStringLiteral("rx"));
            const double ry = circle ? rx : number(xml, QStringLiteral("ry"));
            icon.shapes.push_back(
                [c, rx, ry, b = brush(paint(xml, QStringLiteral("fill"), black)),
                 p = pen(paint(xml, QStringLiteral("stroke"), std::nullopt))](QPainter& painter) {
                    painter.setBrush(b);
                    painter.setPen(p);
                    painter.drawEllipse(c, rx, ry);
                });
        } else if (tag == QLatin1String("line")) {
            // A line has no fill attribute, and without stroke its pen is NoPen, so it draws
            // nothing.
            checkAttributes(xml, {QStringLiteral("x1"), QStringLiteral("y1"), QStringLiteral("x2"),
                                  QStringLiteral("y2"), QStringLiteral("stroke"),
                                  QStringLiteral("stroke-width")});
            const QLineF l(number(xml, QStringLiteral("x1")), number(xml, QStringLiteral("y1")),
                           number(xml, QStringLiteral("x2")), number(xml, QStringLiteral("y2")));
            icon.shapes.push_back([l, p = pen(paint(xml, QStringLiteral("stroke"), std::nullopt))](
                                      QPainter& painter) {
                painter.setPen(p);
                painter.drawLine(l);
            });
        } else {
            fail(xml, QStringLiteral("unsupported element <%1>").arg(tag));
        }
        // Moves to this shape's end tag, consuming any content inside it. The depth is restored by
        // hand because that end tag never reaches the loop.
        xml.skipCurrentElement();
        --depth;
    }
    // Malformed XML stops the loop at its error; this reports the line where the reader stopped.
    if (xml.hasError())
        throw RenderError{
            QStringLiteral("line %1: %2").arg(xml.lineNumber()).arg(xml.errorString())};
    // A file with no start element at all, for example an empty document, ends here.
    if (!seenRoot)
        throw RenderError{QStringLiteral("no <svg> element")};
    return icon;
}

// Each axis is scaled separately. A 64 by 64 viewBox rendered at size 32 gives a factor of 0.5 on
// both axes, while a non-square viewBox would be stretched to the square image. The translate
// after the scale works in viewBox units and moves the viewBox's top-left corner to the image
// origin.
void render(const Icon& icon, int size, const QString& out) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(size / icon.viewBox.width(), size / icon.viewBox.height());
        painter.translate(-icon.viewBox.topLeft());
        for (const auto& shape : icon.shapes)
            shape(painter);
    }
    // PNG stores straight alpha, so the premultiplied pixels are converted back first.
    if (!image.convertToFormat(QImage::Format_ARGB32).save(out, "PNG"))
        throw RenderError{QStringLiteral("cannot write %1").arg(out)};
}

} // namespace

// argv holds the program, the SVG and then size/output pairs, so argc must be even and at least 4.
// With argc 4 that is one pair; argc 5 leaves a size without a file.
int main(int argc, char** argv) {
    if (argc < 4 || argc % 2 != 0) {
        std::fprintf(stderr, "usage: %s <icon.svg> <size> <out.png> [<size> <out.png> ...]\n",
                     argv[0]);
        return 2;
    }
    const QString svg = QString::fromLocal8Bit(argv[1]);
    try {
        // The SVG is parsed once and rendered at every requested size.
        const Icon icon = parse(svg);
        for (int i = 2; i + 1 < argc; i += 2) {
            bool ok = false;
            const int size = QString::fromLocal8Bit(argv[i]).toInt(&ok);
            // toInt rejects text such as "32px". Sizes outside 1 to 1024 are refused before
            // anything is drawn at that size.
            if (!ok || size < 1 || size > 1024)
                throw RenderError{
                    QStringLiteral("bad size %1").arg(QString::fromLocal8Bit(argv[i]))};
            render(icon, size, QString::fromLocal8Bit(argv[i + 1]));
        }
    } catch (const RenderError& e) {
        // Status 1 for render errors, 2 for usage. PNGs written for earlier pairs stay on disk.
        std::fprintf(stderr, "%s: %s\n", qPrintable(svg), qPrintable(e.message));
        return 1;
    }
    return 0;
}

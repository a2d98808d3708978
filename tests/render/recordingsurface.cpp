/*
 * Records every drawing call as a Primitive in `drawn` and every completed operation's name in
 * `calls`, so tests can compare what was drawn against lists built with the free constructors
 * below. Each operation first goes through begin, which can throw for names listed in `failOn`.
 * Only then do the shared value checks run, and after that the recording. A call that throws
 * therefore adds nothing to either list. State setters pass through to SurfaceState, and the
 * circle and ellipse recorders read its fill style and colour at the moment of drawing.
 */
#include "recordingsurface.h"

#include "surfacechecks.h"

#include <cmath>
#include <initializer_list>
#include <utility>

namespace {
void requireCoordinates(std::initializer_list<float> values) {
    // Each value goes through the shared coordinate check in order, so the first rejected value
    // stops the call before anything is recorded.
    for (float v : values)
        surfacechecks::coordinate(v);
}

QString kindName(Primitive::Kind kind) {
    switch (kind) {
    case Primitive::Cls:
        return QStringLiteral("Cls");
    case Primitive::Line:
        return QStringLiteral("Line");
    case Primitive::Circle:
        return QStringLiteral("Circle");
    case Primitive::Arc:
        return QStringLiteral("Arc");
    case Primitive::Ellipse:
        return QStringLiteral("Ellipse");
    case Primitive::Print:
        return QStringLiteral("Print");
    case Primitive::Refresh:
        return QStringLiteral("Refresh");
    }
    // Reached only for a value outside the enumerators.
    return QStringLiteral("?");
}

QString colourName(Rgb c) {
    // Unpacks 0xRRGGBB; for example 0x336699 gives "RGB(51,102,153)".
    return QStringLiteral("RGB(%1,%2,%3)").arg(c >> 16 & 0xff).arg(c >> 8 & 0xff).arg(c & 0xff);
}

Primitive make(Primitive::Kind kind, QList<double> numbers, Rgb color) {
    Primitive p;
    p.kind = kind;
    p.numbers = std::move(numbers);
    p.color = color;
    return p;
}

bool same(const Primitive& a, const Primitive& b, double tolerance) {
    // The fill colour matters only when the primitive is filled, so an unfilled circle with stale
    // fill state still matches an outline built with circle().
    if (a.kind != b.kind || a.color != b.color || a.filled != b.filled ||
        (a.filled && a.fill != b.fill) || a.text != b.text || a.font != b.font ||
        a.numbers.size() != b.numbers.size())
        return false;
    for (qsizetype i = 0; i < a.numbers.size(); ++i) {
        // Written as a negated <= so a NaN on either side counts as a difference, even when both
        // numbers are NaN.
        if (!(std::fabs(a.numbers[i] - b.numbers[i]) <= tolerance))
            return false;
    }
    return true;
}
} // namespace

QString describe(const Primitive& p) {
    // Builds the one-line listing compare prints: kind, quoted text and font for Print, each
    // number to five decimals, then the colours.
    QString s = kindName(p.kind);
    if (!p.text.empty())
        s += QStringLiteral(" \"%1\" in %2")
                 .arg(QString::fromStdString(p.text), QString::fromStdString(p.font));
    for (double v : p.numbers)
        s += QLatin1Char(' ') + QString::number(v, 'f', 5);
    // Cls and Refresh are built with colour 0, which means nothing, so no colour is shown for
    // them.
    if (p.kind != Primitive::Cls && p.kind != Primitive::Refresh)
        s += QLatin1Char(' ') + colourName(p.color);
    if (p.filled)
        s += QStringLiteral(" filled ") + colourName(p.fill);
    return s;
}

QString compare(const Primitives& actual, const Primitives& expected, double tolerance) {
    // The lengths are checked before the loop, so it never indexes past the end of `expected`.
    bool equal = actual.size() == expected.size();
    for (qsizetype i = 0; equal && i < actual.size(); ++i)
        equal = same(actual[i], expected[i], tolerance);
    if (equal)
        return {};
    QString report = QStringLiteral("\nactual:\n");
    for (const Primitive& p : actual)
        report += QStringLiteral("  ") + describe(p) + QLatin1Char('\n');
    report += QStringLiteral("expected:\n");
    for (const Primitive& p : expected)
        report += QStringLiteral("  ") + describe(p) + QLatin1Char('\n');
    return report;
}

Primitive cls() {
    return make(Primitive::Cls, {}, 0);
}

Primitive refresh() {
    return make(Primitive::Refresh, {}, 0);
}

Primitive line(double x1, double y1, double x2, double y2, Rgb color) {
    return make(Primitive::Line, {x1, y1, x2, y2}, color);
}

Primitive circle(double x, double y, double radius, Rgb color) {
    return make(Primitive::Circle, {x, y, radius}, color);
}

Primitive disc(double x, double y, double radius, Rgb color) {
    // Filled in its own outline colour, matching what Circle records after a solid fill style with
    // fill colour equal to the fore colour.
    Primitive p = make(Primitive::Circle, {x, y, radius}, color);
    p.filled = true;
    p.fill = color;
    return p;
}

Primitive arc(double x, double y, double radius, double start, double end, Rgb color) {
    return make(Primitive::Arc, {x, y, radius, start, end}, color);
}

Primitive ellipse(double x, double y, double radius, double aspect, Rgb color) {
    return make(Primitive::Ellipse, {x, y, radius, aspect}, color);
}

Primitive print(const std::string& text, const std::string& font, double points, double x, double y,
                Rgb color) {
    // The numbers follow the x y size order in which printText records them.
    Primitive p = make(Primitive::Print, {x, y, points}, color);
    p.text = text;
    p.font = font;
    return p;
}

double RecordingSurface::textWidth(const std::string& font, double points, std::size_t characters) {
    // For example, 5 characters at 10 points give 1.5 in "Symbol" and 1.0 in any other font, so a
    // wrongly chosen font shows up as a shifted position.
    return static_cast<double>(characters) * points * (font == "Symbol" ? 0.03 : 0.02);
}

double RecordingSurface::textHeight(double points) {
    return points * 0.04;
}

void RecordingSurface::begin(const char* operation) {
    // Throws before any check, state change or recording, so a failed operation leaves `drawn`,
    // `calls` and the inherited state as they were.
    if (failOn.contains(QLatin1String(operation)))
        throw DrawError(operation);
}

void RecordingSurface::Cls() {
    begin("Cls");
    drawn.append(cls());
    calls.append(QStringLiteral("Cls"));
}

void RecordingSurface::Line(float x1, float y1, float x2, float y2, Rgb color) {
    begin("Line");
    requireCoordinates({x1, y1, x2, y2});
    drawn.append(line(x1, y1, x2, y2, color));
    calls.append(QStringLiteral("Line"));
}

void RecordingSurface::Circle(float x, float y, float radius, Rgb color) {
    begin("Circle");
    requireCoordinates({x, y, radius});
    Primitive p = circle(x, y, radius, color);
    // Takes the inherited fill state at draw time, so a FillStyle or FillColor call before this
    // one shows up in the primitive.
    p.filled = filled();
    p.fill = fillColor();
    drawn.append(p);
    calls.append(QStringLiteral("Circle"));
}

void RecordingSurface::Circle(float x, float y, float radius, Rgb color, float start, float end) {
    // Arcs are never recorded as filled, and the radius gets the coordinate check rather than the
    // angle check.
    begin("Arc");
    requireCoordinates({x, y, radius});
    surfacechecks::angle(start);
    surfacechecks::angle(end);
    drawn.append(arc(x, y, radius, start, end, color));
    calls.append(QStringLiteral("Arc"));
}

void RecordingSurface::Circle(float x, float y, float radius, Rgb color, Aspect aspect) {
    begin("Ellipse");
    requireCoordinates({x, y, radius});
    surfacechecks::aspect(aspect.value);
    Primitive p = ellipse(x, y, radius, aspect.value, color);
    p.filled = filled();
    p.fill = fillColor();
    drawn.append(p);
    calls.append(QStringLiteral("Ellipse"));
}

void RecordingSurface::FillStyle(int style) {
    begin("FillStyle");
    SurfaceState::FillStyle(style);
    calls.append(QStringLiteral("FillStyle"));
}

void RecordingSurface::FillColor(Rgb color) {
    begin("FillColor");
    SurfaceState::FillColor(color);
    calls.append(QStringLiteral("FillColor"));
}

void RecordingSurface::ForeColor(Rgb color) {
    begin("ForeColor");
    SurfaceState::ForeColor(color);
    calls.append(QStringLiteral("ForeColor"));
}

void RecordingSurface::FontName(const std::string& name) {
    begin("FontName");
    SurfaceState::FontName(name);
    calls.append(QStringLiteral("FontName"));
}

void RecordingSurface::FontSize(float points) {
    begin("FontSize");
    SurfaceState::FontSize(points);
    calls.append(QStringLiteral("FontSize"));
}

float RecordingSurface::TextWidth(const std::string& text) {
    begin("TextWidth");
    calls.append(QStringLiteral("TextWidth"));
    // text.size() counts bytes, so a multi-byte UTF-8 character widens the result by more than one
    // letter.
    return static_cast<float>(textWidth(fontName(), fontPoints(), text.size()));
}

float RecordingSurface::TextHeight(const std::string&) {
    begin("TextHeight");
    calls.append(QStringLiteral("TextHeight"));
    // The text is ignored; the height depends only on the font size.
    return static_cast<float>(textHeight(fontPoints()));
}

void RecordingSurface::CurrentX(float x) {
    begin("CurrentX");
    SurfaceState::CurrentX(x);
    calls.append(QStringLiteral("CurrentX"));
}

void RecordingSurface::CurrentY(float y) {
    begin("CurrentY");
    SurfaceState::CurrentY(y);
    calls.append(QStringLiteral("CurrentY"));
}

void RecordingSurface::Print(const std::string& text) {
    begin("Print");
    SurfaceState::Print(text);
    calls.append(QStringLiteral("Print"));
}

double RecordingSurface::printText(const std::string& text) {
    // Records the text at the current position, in the current font and fore colour; the returned
    // height is the same value TextHeight gives.
    drawn.append(print(text, fontName(), fontPoints(), currentX(), currentY(), foreColor()));
    return textHeight(fontPoints());
}

void RecordingSurface::Refresh() {
    begin("Refresh");
    drawn.append(refresh());
    calls.append(QStringLiteral("Refresh"));
}

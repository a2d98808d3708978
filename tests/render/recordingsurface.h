#pragma once

#include "surfacestate.h"

#include <QList>
#include <QMetaType>
#include <QSet>
#include <QString>
#include <QStringList>

#include <string>

// One drawing primitive as a surface received it, with the state it was drawn in.
struct Primitive {
    enum Kind { Cls, Line, Circle, Arc, Ellipse, Print, Refresh };
    Kind kind = Cls;
    // Line: x1 y1 x2 y2. Circle: x y radius. Arc: x y radius start end.
    // Ellipse: x y radius aspect. Print: CurrentX CurrentY font size.
    QList<double> numbers;
    Rgb color = 0;       // line or outline colour; the fore colour for Print
    bool filled = false; // Circle and Ellipse: drawn while the fill style was solid
    Rgb fill = 0;        // the fill colour then
    std::string text;    // Print: the text and the font name
    std::string font;
};
Q_DECLARE_METATYPE(Primitive)
using Primitives = QList<Primitive>;

QString describe(const Primitive& p);
// Empty when both lists hold the same primitives in the same order, numbers within `tolerance`;
// otherwise both listings.
QString compare(const Primitives& actual, const Primitives& expected, double tolerance = 2e-5);

Primitive cls();
Primitive refresh();
Primitive line(double x1, double y1, double x2, double y2, Rgb color);
Primitive circle(double x, double y, double radius, Rgb color); // outline only
Primitive disc(double x, double y, double radius, Rgb color);   // filled in its own colour
Primitive arc(double x, double y, double radius, double start, double end, Rgb color);
Primitive ellipse(double x, double y, double radius, double aspect, Rgb color);
Primitive print(const std::string& text, const std::string& font, double points, double x, double y,
                Rgb color);

// A surface that records what it is asked to draw. It rejects what every surface rejects (the
// shared surface checks: values that are not finite, arc angles beyond ±2π as single-precision
// numbers) and can be told to fail chosen operations, named as in `calls`. Its text metrics are
// simple functions of the font, so that a letter placed with the wrong font lands elsewhere:
// width = bytes * size * (0.03 in "Symbol", 0.02 otherwise), height = size * 0.04.
class RecordingSurface : public SurfaceState {
public:
    static double textWidth(const std::string& font, double points, std::size_t characters);
    static double textHeight(double points);

    Primitives drawn;
    QStringList calls;    // every operation that succeeded, in order
    QSet<QString> failOn; // operations that throw DrawError: "Line", "Arc", "TextWidth", ...

    void Cls() override;
    void Line(float x1, float y1, float x2, float y2, Rgb color) override;
    void Circle(float x, float y, float radius, Rgb color) override;
    void Circle(float x, float y, float radius, Rgb color, float start, float end) override;
    void Circle(float x, float y, float radius, Rgb color, Aspect aspect) override;
    void FillStyle(int style) override;
    void FillColor(Rgb color) override;
    void ForeColor(Rgb color) override;
    void FontName(const std::string& name) override;
    void FontSize(float points) override;
    float TextWidth(const std::string& text) override;
    float TextHeight(const std::string& text) override;
    void CurrentX(float x) override;
    void CurrentY(float y) override;
    void Print(const std::string& text) override;
    void Refresh() override;

private:
    double printText(const std::string& text) override;
    void begin(const char* operation);
};

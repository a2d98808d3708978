/*
 * Checks the SVG surface by parsing its document back into primitives and comparing them with what
 * a recording surface captured from the same drawing calls. The elements helper turns each rect,
 * line, circle, ellipse, path and text into the surface's cm units, and expectedElements reduces a
 * recording to what those elements can still show. The tests call Cls before drawing and Refresh
 * before reading document(). They cover the document's header, whole figures under several C
 * library locales, how arcs are split into commands, refused operations that must leave the
 * document unchanged, and escaping of text.
 */
#include "clibrarylocale.h"
#include "options.h"
#include "pi.h"
#include "pixels.h"
#include "recordingsurface.h"
#include "redraw.h"
#include "surfacechecks.h"
#include "svgnumbers.h"
#include "svgsurface.h"

#include <QXmlStreamReader>
#include <QtTest>

#include <cmath>
#include <functional>

// The SVG surface: a well-formed document whose elements are, one for one, what the surface was
// asked to draw, at the same places in the same colours.
class TestSvgSurface : public QObject {
    Q_OBJECT

private slots:
    void document();
    void figureMatchesRecording_data();
    void figureMatchesRecording();
    void arcs_data();
    void arcs();
    void refusals_data();
    void refusals();
    void textIsEscaped();
};

namespace {

// The surface's size in logical pixels, which the document's viewBox repeats.
constexpr int kWidth = 579;
constexpr int kHeight = 494;

// Undoes the surface's mapping of cm to document units, which puts points half a unit in, at pixel
// centres: an attribute of 0.5 reads back as 0 cm.
double cm(const QStringView value) {
    return (value.toDouble() - 0.5) / kPixelsPerCm;
}

// Drops the first character and reads the rest as hexadecimal; a value that does not parse gives
// 0.
Rgb colourOf(const QStringView value) {
    return static_cast<Rgb>(value.mid(1).toUInt(nullptr, 16));
}

// The document's elements as primitives, in the units the surface was given; for an arc its
// centre is unknown, so `numbers` holds its first and last point instead. Fails the test on a
// document that is not well-formed XML.
Primitives elements(const std::string& svg, QString* error) {
    Primitives out;
    QXmlStreamReader xml(QByteArray::fromStdString(svg));
    while (!xml.atEnd()) {
        // Only start tags make primitives; end tags, text and other tokens are passed over.
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes a = xml.attributes();
        const QStringView name = xml.name();
        Primitive p;
        // The background rect stands for Cls and carries nothing else.
        if (name == u"rect") {
            p.kind = Primitive::Cls;
        } else if (name == u"line") {
            p.kind = Primitive::Line;
            p.numbers = {cm(a.value("x1")), cm(a.value("y1")), cm(a.value("x2")), cm(a.value("y2"))};
            p.color = colourOf(a.value("stroke"));
        } else if (name == u"circle" || name == u"ellipse") {
            // A radius is a length, not a position, so it has no half-unit offset.
            const double rx = a.value(name == u"circle" ? "r" : "rx").toDouble() / kPixelsPerCm;
            p.kind = name == u"circle" ? Primitive::Circle : Primitive::Ellipse;
            p.numbers = {cm(a.value("cx")), cm(a.value("cy")), rx};
            if (name == u"ellipse")
                p.numbers << a.value("ry").toDouble() / kPixelsPerCm / rx;
            p.color = colourOf(a.value("stroke"));
            // A fill of "none" marks an unfilled shape, whose fill colour is left unset.
            p.filled = a.value("fill") != u"none";
            if (p.filled)
                p.fill = colourOf(a.value("fill"));
        } else if (name == u"path") {
            p.kind = Primitive::Arc;
            // Split on spaces, the first token is "M" joined to x, the next is y, and the last two
            // are the end point; everything in between is ignored.
            const QStringList d = a.value("d").toString().split(QLatin1Char(' '));
            p.numbers = {cm(d.first().mid(1)), cm(d[1]), cm(d[d.size() - 2]), cm(d.last())};
            p.color = colourOf(a.value("stroke"));
        } else if (name == u"text") {
            p.kind = Primitive::Print;
            // Only the left edge is compared; the text's vertical position is not read.
            p.numbers = {cm(a.value("x"))};
            p.color = colourOf(a.value("fill"));
            // Reading the text also consumes its end tag.
            p.text = xml.readElementText().toStdString();
        } else {
            // Other elements, such as the svg root, yield no primitive.
            continue;
        }
        out << p;
    }
    // The XML error goes out through `error`; callers check that it stayed empty.
    if (xml.hasError())
        *error = xml.errorString();
    return out;
}

// What the document should hold for what a recording surface recorded: the same primitives,
// an arc by its end points, a text by its left edge, Greek letters as the reader sees them.
Primitives expectedElements(const Primitives& recorded) {
    Primitives out;
    for (Primitive p : recorded) {
        switch (p.kind) {
        // Refresh writes no element of its own.
        case Primitive::Refresh:
            continue;
        case Primitive::Cls:
            // The parsed rect holds nothing beyond its kind, so the recorded Cls is reset to a
            // bare primitive.
            p = Primitive();
            break;
        case Primitive::Circle:
        case Primitive::Ellipse:
            // The parser leaves an unfilled shape's fill unset, so the fill colour recorded here
            // must not count.
            if (!p.filled)
                p.fill = 0;
            break;
        case Primitive::Arc: {
            // A recorded arc holds centre, radius and start and end angles; y is subtracted
            // because screen y grows downward, so centre (5,5), r 2, start 0 gives the point
            // (7,5).
            const double x = p.numbers[0], y = p.numbers[1], r = std::fabs(p.numbers[2]);
            const double start = p.numbers[3], end = p.numbers[4];
            p.numbers = {x + r * std::cos(start), y - r * std::sin(start), x + r * std::cos(end),
                         y - r * std::sin(end)};
            break;
        }
        case Primitive::Print:
            // Only the left edge stays, matching what the parser reads.
            p.numbers = {p.numbers[0]};
            // Symbol-font text appears in the document as the Greek letters it shows, and the font
            // itself is not compared.
            if (isSymbolFont(p.font))
                p.text = symbolToGreek(p.text);
            p.font.clear();
            break;
        case Primitive::Line:
            break;
        }
        out << p;
    }
    return out;
}

// Every test draws the orbit of eccentricity e on an ellipse of one fixed size.
OrbitState orbitAt(double e) {
    OrbitState o;
    o.e = e;
    o.neueEllipse(static_cast<float>(7530 * 2.54 / 1440));
    return o;
}

} // namespace

void TestSvgSurface::document() {
    RecordingSurface measure;
    SvgSurface svg(kWidth, kHeight, measure);
    // Nothing is written before the first Refresh.
    QVERIFY(svg.document().empty());
    svg.Cls();
    svg.Refresh();
    QString error;
    // Cls alone leaves exactly one element, the background rect.
    QCOMPARE(elements(svg.document(), &error).size(), 1);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QXmlStreamReader xml(QByteArray::fromStdString(svg.document()));
    xml.readNextStartElement();
    QCOMPARE(xml.name(), u"svg");
    // The picture box's size on paper, rounded down so that a renderer's whole pixels are
    // 579 x 494 and not one more, and one unit per logical pixel inside.
    QCOMPARE(xml.attributes().value("width"), u"15.3193cm");
    QCOMPARE(xml.attributes().value("height"), u"13.0704cm");
    QCOMPARE(xml.attributes().value("viewBox"), u"0 0 579 494");
    // A new picture starts afresh.
    svg.Line(1, 1, 2, 2, 0);
    svg.Cls();
    svg.Refresh();
    // The earlier line is gone; only the new rect is left.
    QCOMPARE(elements(svg.document(), &error).size(), 1);
}

void TestSvgSurface::figureMatchesRecording_data() {
    QTest::addColumn<double>("e");
    QTest::addColumn<int>("time");
    QTest::addColumn<Options>("options");
    // The C library's locale, as a Qt program takes it from the user.
    QTest::addColumn<QByteArray>("locale");
    QTest::newRow("start") << 0.6 << 1000 << Options::start() << QByteArray("C");
    QTest::newRow("everything, late in the turn")
        << 0.9 << 8000 << Options::start().set({cPrj}, 1) << QByteArray("C");
    QTest::newRow("circle off") << 0.3 << 2500
                                << Options::start().set({cKB}, 0).disable(
                                       {cP1, cP2, cWM, cWE, cPrj})
                                << QByteArray("C");
    QTest::newRow("time 0, only planet")
        << 0.5 << 0 << Options::none().set({cP}, 1) << QByteArray("C");
    QTest::newRow("everything, German C library")
        << 0.9 << 8000 << Options::start().set({cPrj}, 1) << QByteArray("de_DE.UTF-8");
    QTest::newRow("start, American C library")
        << 0.6 << 1000 << Options::start() << QByteArray("en_US.UTF-8");
}

void TestSvgSurface::figureMatchesRecording() {
    QFETCH(double, e);
    QFETCH(int, time);
    QFETCH(Options, options);
    QFETCH(QByteArray, locale);
    // The C library's number formatting follows this locale, so a locale with a decimal comma must
    // still give plain numbers in the document.
    const CLibraryLocale guard(LC_ALL, locale.constData());
    QVERIFY2(guard.ok(), "the C library has no such locale: CTest makes it and sets LOCPATH");
    const OrbitState orbit = orbitAt(e);

    RecordingSurface recording;
    // The same redraw runs twice, once recorded and once into the SVG, so the two can be compared
    // element for element.
    Redraw(recording, orbit, ".").zeichnen(time, 10000, options);
    RecordingSurface measure;
    SvgSurface svg(kWidth, kHeight, measure);
    Redraw(svg, orbit, ".").zeichnen(time, 10000, options);

    QString error;
    const Primitives drawn = elements(svg.document(), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const QString unreadable = notPlainNumbers(QByteArray::fromStdString(svg.document()));
    QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable));
    // A tolerance of 2e-4 cm absorbs the rounding of the numbers written into the document.
    const QString differences = compare(drawn, expectedElements(recording.drawn), 2e-4);
    QVERIFY2(differences.isEmpty(), qPrintable(differences));
}

void TestSvgSurface::arcs_data() {
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("end");
    QTest::addColumn<int>("pieces"); // arc commands; 0: nothing drawn
    QTest::addColumn<QString>("largeArcFlags");
    QTest::newRow("quarter") << 0.0 << kPi / 2 << 1 << "0";
    // 4 radians is more than half a turn, so it takes two commands, neither of them large.
    QTest::newRow("past the half") << 0.0 << 4.0 << 2 << "00";
    QTest::newRow("full turn") << 0.0 << kTwoPi << 2 << "00";
    // From 5.5 round through zero to 0.5 is about 1.28 radians, so one command is enough.
    QTest::newRow("across zero") << 5.5 << 0.5 << 1 << "0";
    QTest::newRow("negative start") << -1.0 << 1.0 << 1 << "0";
    // Equal start and end angles draw nothing, so the document has no path at all.
    QTest::newRow("nothing") << 1.0 << 1.0 << 0 << "";
}

void TestSvgSurface::arcs() {
    // Counterclockwise on the screen, never more than half a turn per command, so that the
    // flags never have to say which way round.
    QFETCH(double, start);
    QFETCH(double, end);
    QFETCH(int, pieces);
    QFETCH(QString, largeArcFlags);
    RecordingSurface measure;
    SvgSurface svg(kWidth, kHeight, measure);
    svg.Cls();
    svg.Circle(5, 5, 2, rgb(1, 2, 3), static_cast<float>(start), static_cast<float>(end));
    svg.Refresh();
    const QString doc = QString::fromStdString(svg.document());
    const qsizetype at = doc.indexOf(QLatin1String("d=\""));
    if (pieces == 0) {
        QCOMPARE(at, -1);
        return;
    }
    // The path data is the text between d=" and the next quote.
    const QString d = doc.mid(at + 3, doc.indexOf(QLatin1Char('"'), at + 3) - at - 3);
    const QStringList parts = d.split(QLatin1Char(' '));
    QCOMPARE(d.count(QLatin1Char('A')), pieces);
    QString flags;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (parts[i].startsWith(QLatin1Char('A'))) {
            // After the "A" token come ry, the rotation, the large-arc flag and the sweep flag, at
            // offsets 2, 3 and 4.
            QCOMPARE(parts[i + 2], QStringLiteral("0")); // rotation
            flags += parts[i + 3];                       // large arc
            QCOMPARE(parts[i + 4], QStringLiteral("0")); // counterclockwise on the screen
        }
    }
    QCOMPARE(flags, largeArcFlags);
    // The first point lies at the start angle, the last at the end angle.
    const double c = pixelCentre(5), r = px(2);
    QVERIFY(std::abs(parts[0].mid(1).toDouble() - (c + r * std::cos(start))) < 2e-3);
    QVERIFY(std::abs(parts[1].toDouble() - (c - r * std::sin(start))) < 2e-3);
    QVERIFY(std::abs(parts[parts.size() - 2].toDouble() - (c + r * std::cos(end))) < 2e-3);
    QVERIFY(std::abs(parts.last().toDouble() - (c - r * std::sin(end))) < 2e-3);
}

void TestSvgSurface::refusals_data() {
    QTest::addColumn<std::function<void(Surface&)>>("operation");
    const float nan = std::nanf("");
    const float inf = INFINITY;
    QTest::newRow("line NaN") << std::function<void(Surface&)>([=](Surface& s) { s.Line(nan, 0, 1, 1, 0); });
    QTest::newRow("circle inf radius")
        << std::function<void(Surface&)>([=](Surface& s) { s.Circle(1, 1, inf, 0); });
    // 7 radians is beyond a full turn of 2 pi.
    QTest::newRow("arc beyond 2pi")
        << std::function<void(Surface&)>([](Surface& s) { s.Circle(1, 1, 1, 0, 0.0f, 7.0f); });
    QTest::newRow("ellipse NaN aspect")
        << std::function<void(Surface&)>([=](Surface& s) { s.Circle(1, 1, 1, 0, Aspect{nan}); });
    QTest::newRow("font size 0")
        << std::function<void(Surface&)>([](Surface& s) { s.FontSize(0); });
    QTest::newRow("text far away")
        << std::function<void(Surface&)>([](Surface& s) { s.CurrentX(1e9f); });
}

void TestSvgSurface::refusals() {
    // What every surface refuses draws nothing here either.
    QFETCH(std::function<void(Surface&)>, operation);
    RecordingSurface measure;
    SvgSurface svg(kWidth, kHeight, measure);
    svg.Cls();
    svg.Refresh();
    // The document is snapshotted after a complete empty picture, so it can be compared after the
    // refused call.
    const std::string before = svg.document();
    QVERIFY_THROWS_EXCEPTION(DrawError, operation(svg));
    // This second Refresh would write out anything the refused call had left behind.
    svg.Refresh();
    QCOMPARE(svg.document(), before);
}

void TestSvgSurface::textIsEscaped() {
    RecordingSurface measure;
    SvgSurface svg(kWidth, kHeight, measure);
    svg.Cls();
    // The font name holds XML's special characters too and must not break the document.
    svg.FontName("Verdana\"<&>");
    // The control character \x01 may not appear in XML 1.0, so it is absent from the expected
    // text.
    svg.Print("a<b & c>\"d\x01");
    svg.FontName("Symbol");
    svg.Print("MEn");
    svg.Refresh();
    QString error;
    const Primitives drawn = elements(svg.document(), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // The background rect and the two texts.
    QCOMPARE(drawn.size(), 3);
    QCOMPARE(drawn[1].text, std::string("a<b & c>\"d"));
    // Symbol-font M, E and n read back as Greek capital Mu, capital Epsilon and small nu.
    QCOMPARE(drawn[2].text, std::string("ΜΕν"));
}

// These tests draw into no window, so they need no QApplication.
QTEST_APPLESS_MAIN(TestSvgSurface)
#include "tst_svgsurface.moc"

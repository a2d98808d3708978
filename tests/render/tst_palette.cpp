#include "expectedfigure.h"
#include "options.h"
#include "palette.h"
#include "recordingsurface.h"
#include "redraw.h"

#include <QTest>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

namespace {
using Matrix = std::array<std::array<double, 3>, 3>;

double linear(int component) {
    const double c = component / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

std::array<double, 3> linearRgb(Rgb c) {
    return {linear(c >> 16 & 0xff), linear(c >> 8 & 0xff), linear(c & 0xff)};
}

double luminance(const std::array<double, 3>& v) {
    return 0.2126 * v[0] + 0.7152 * v[1] + 0.0722 * v[2];
}

// The contrast ratio of the web's accessibility guidelines, 1 to 21.
double contrast(Rgb a, Rgb b) {
    const double la = luminance(linearRgb(a)), lb = luminance(linearRgb(b));
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Complete dichromacy as simulated on linear RGB (Machado, Oliveira and Fernandes 2009).
const Matrix kNormal{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
const Matrix kProtanopia{{{0.152286, 1.052583, -0.204868},
                          {0.114503, 0.786281, 0.099216},
                          {-0.003882, -0.048116, 1.051998}}};
const Matrix kDeuteranopia{{{0.367322, 0.860646, -0.227968},
                            {0.280085, 0.672501, 0.047413},
                            {-0.011820, 0.042940, 0.968881}}};
const Matrix kTritanopia{{{1.255528, -0.076749, -0.178779},
                          {-0.078411, 0.930809, 0.147602},
                          {0.004733, 0.691367, 0.303900}}};

// CIELAB of the colour as seen with that vision, D65 white.
std::array<double, 3> lab(Rgb c, const Matrix& vision) {
    const auto in = linearRgb(c);
    std::array<double, 3> v{};
    for (int i = 0; i < 3; ++i)
        v[i] = std::clamp(vision[i][0] * in[0] + vision[i][1] * in[1] + vision[i][2] * in[2], 0.0,
                          1.0);
    const double X = (0.4124 * v[0] + 0.3576 * v[1] + 0.1805 * v[2]) / 0.95047;
    const double Y = 0.2126 * v[0] + 0.7152 * v[1] + 0.0722 * v[2];
    const double Z = (0.0193 * v[0] + 0.1192 * v[1] + 0.9505 * v[2]) / 1.08883;
    const auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
    return {116 * f(Y) - 16, 500 * (f(X) - f(Y)), 200 * (f(Y) - f(Z))};
}

double difference(Rgb a, Rgb b, const Matrix& vision) {
    const auto p = lab(a, vision), q = lab(b, vision);
    return std::hypot(p[0] - q[0], p[1] - q[1], p[2] - q[2]);
}

using Role = Rgb Palette::*;
const std::map<const char*, Role> kRoles{
    {"text", &Palette::text},
    {"greyed text", &Palette::greyedText},
    {"projection line", &Palette::projectionLine},
    {"projection segment", &Palette::projectionSegment},
    {"circle", &Palette::circle},
    {"ellipse", &Palette::ellipse},
    {"planet 1 and M", &Palette::planet1},
    {"planet 2 and E", &Palette::planet2},
    {"planet", &Palette::planet},
    {"sun", &Palette::sun},
    {"ν mark", &Palette::nyMark},
};

Primitives drawn(const Palette& colours, int time) {
    RecordingSurface surface;
    const OrbitState o = orbitAt(0.6);
    Redraw(surface, o, ".", colours).zeichnen(time, 10000, Options::start().set({cPrj}, 1));
    return surface.drawn;
}
} // namespace

Q_DECLARE_METATYPE(Role)
Q_DECLARE_METATYPE(const Matrix*)

class TestPalette : public QObject {
    Q_OBJECT
private slots:
    void contrastOnProjector_data();
    void contrastOnProjector();
    void anglesToldApart_data();
    void anglesToldApart();
    void projectorRecoloursOnly_data();
    void projectorRecoloursOnly();
    void windowPartsOnProjector_data();
    void windowPartsOnProjector();
    void standardWindowColours();
};

// Every line, disc and text of the projector palette against its background, in a lit room.
void TestPalette::contrastOnProjector_data() {
    QTest::addColumn<Role>("role");
    for (const auto& [name, role] : kRoles)
        QTest::newRow(name) << role;
}

void TestPalette::contrastOnProjector() {
    QFETCH(Role, role);
    const Palette& p = palette::kProjector;
    QVERIFY2(contrast(p.*role, p.background) >= 4.5,
             qPrintable(QString::number(contrast(p.*role, p.background))));
}

// The colours of M, E and ν, pairwise, as people with each common colour-vision deficiency see
// them: at least 20 units apart in CIELAB, a difference noticed at a glance.
void TestPalette::anglesToldApart_data() {
    QTest::addColumn<const Matrix*>("vision");
    QTest::addColumn<Role>("first");
    QTest::addColumn<Role>("second");
    const std::pair<const char*, const Matrix*> visions[] = {{"normal", &kNormal},
                                                             {"protanopia", &kProtanopia},
                                                             {"deuteranopia", &kDeuteranopia},
                                                             {"tritanopia", &kTritanopia}};
    for (const auto& [name, vision] : visions) {
        const QByteArray n(name);
        QTest::newRow(n + ": M, E") << vision << &Palette::planet1 << &Palette::planet2;
        QTest::newRow(n + ": M, ν") << vision << &Palette::planet1 << &Palette::nyMark;
        QTest::newRow(n + ": E, ν") << vision << &Palette::planet2 << &Palette::nyMark;
    }
}

void TestPalette::anglesToldApart() {
    QFETCH(const Matrix*, vision);
    QFETCH(Role, first);
    QFETCH(Role, second);
    const Palette& p = palette::kProjector;
    const double d = difference(p.*first, p.*second, *vision);
    QVERIFY2(d >= 20, qPrintable(QString::number(d)));
}

// The projector palette changes colours only: the same primitives in the same places, each in
// its role's projector colour, and no colour of the standard palette left over.
void TestPalette::projectorRecoloursOnly_data() {
    QTest::addColumn<int>("time");
    QTest::newRow("start") << 1000;
    QTest::newRow("past half a turn") << 6500;
}

void TestPalette::projectorRecoloursOnly() {
    QFETCH(int, time);
    std::map<Rgb, Rgb> toProjector;
    for (const auto& [name, role] : kRoles)
        toProjector[palette::kStandard.*role] = palette::kProjector.*role;

    Primitives expected = drawn(palette::kStandard, time);
    for (Primitive& p : expected) {
        if (p.kind == Primitive::Cls || p.kind == Primitive::Refresh)
            continue;
        QVERIFY2(toProjector.count(p.color), qPrintable(describe(p)));
        p.color = toProjector.at(p.color);
        if (p.filled)
            p.fill = toProjector.at(p.fill);
    }
    const Primitives actual = drawn(palette::kProjector, time);
    const QString difference = compare(actual, expected, 0);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

// The window's own parts in a lit room: what must be seen apart from what lies under it, at the
// web's accessibility guidelines' ratio for text (4.5) or for parts of controls (3).
void TestPalette::windowPartsOnProjector_data() {
    QTest::addColumn<Rgb>("part");
    QTest::addColumn<Rgb>("under");
    QTest::addColumn<double>("least");
    const Palette& p = palette::kProjector;
    QTest::newRow("thumb on trough") << p.bars.thumb << p.bars.trough << 3.0;
    QTest::newRow("thumb's edge on trough") << p.bars.thumbEdge << p.bars.trough << 3.0;
    QTest::newRow("arrow on bar") << p.bars.arrow << p.bars.face << 3.0;
    QTest::newRow("focus outline on window") << p.focus << p.background << 3.0;
    QTest::newRow("bar's focus frame on window") << p.bars.focus << p.background << 3.0;
    QTest::newRow("bar's focus frame on bar") << p.bars.focus << p.bars.face << 3.0;
    QTest::newRow("bar's focus frame on trough") << p.bars.focus << p.bars.trough << 3.0;
    QTest::newRow("stopped note") << p.haltedText << p.haltedBackground << 4.5;
}

void TestPalette::windowPartsOnProjector() {
    QFETCH(Rgb, part);
    QFETCH(Rgb, under);
    QFETCH(double, least);
    QVERIFY2(contrast(part, under) >= least, qPrintable(QString::number(contrast(part, under))));
}

// The design's window: white text on a very dark red, greyed boxes in a light grey; the page's
// focus outlines, bars and error note as they always were, and the desktop's bars the platform's.
void TestPalette::standardWindowColours() {
    const Palette& p = palette::kStandard;
    QCOMPARE(p.background, rgb(64, 0, 0));
    QCOMPARE(p.text, rgb(255, 255, 255));
    QCOMPARE(p.greyedText, rgb(150, 150, 150));
    QCOMPARE(p.focus, rgb(255, 255, 255));
    QCOMPARE(p.haltedBackground, rgb(0, 0, 0));
    QCOMPARE(p.haltedText, rgb(255, 255, 255));
    const Rgb bars[] = {p.bars.face,      p.bars.frame, p.bars.trough, p.bars.thumb,
                        p.bars.thumbEdge, p.bars.arrow, p.bars.focus};
    const Rgb page[] = {rgb(240, 240, 240), rgb(176, 176, 176), rgb(226, 226, 226),
                        rgb(251, 251, 251), rgb(168, 168, 168), rgb(64, 64, 64),
                        rgb(61, 174, 233)};
    QVERIFY(std::equal(std::begin(bars), std::end(bars), std::begin(page)));
    QVERIFY(p.platformBars);
    QVERIFY(!palette::kProjector.platformBars);
}

QTEST_APPLESS_MAIN(TestPalette)
#include "tst_palette.moc"

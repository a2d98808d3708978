/*
 * Checks compactlayout's arrangement of the controls for small screens and chooseArrangement's
 * choice between the design and the compact layouts. measureText gives arrange a predictable text
 * size, so a layout depends only on viewport, pixel ratio, open state and names. The layout tests
 * assert invariants at many phone sizes rather than exact positions: every control placed once,
 * clear of the others, inside the width, finger-sized and readable. The choice tests fix the
 * thresholds and their hysteresis, and choiceNeverLoops runs the choice repeatedly to prove a
 * change of layout never undoes itself. The diagram tests repeat both checks with the optional
 * diagram panel requested.
 */
#include "compactlayout.h"
#include "design.h"
#include "scrollbargeometry.h"

#include <QTest>

#include <cmath>
#include <limits>
#include <map>
#include <string>

using compactlayout::Box;
using compactlayout::Layout;
using compactlayout::Place;

Q_DECLARE_METATYPE(Arrangement)

namespace {
// Non-finite values stand for a viewport that has not been laid out, in badViewport and the choice
// rows.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Text as a browser sets it, near enough: each character 0.6 of the font's size wide, lines 1.2
// of it tall, broken at the width. A caption longer than a narrow cell makes a tall one.
compactlayout::Size measureText(std::string_view name, double width, int fontPx) {
    // The explanations count as 12 characters whatever their text; any other name counts as 4 per
    // character. For "Label1" at 14 px that gives 24 × 0.6 × 14 = 201.6 px of natural width.
    const double chars = name == compactlayout::kExplanations ? 12 : 4.0 * static_cast<double>(name.size());
    const double natural = chars * 0.6 * fontPx;
    // A width of zero or less means no limit: one line at the natural width.
    if (width <= 0)
        return {natural, 1.2 * fontPx};
    // Height is whole lines: for 201.6 px of text in a 100 px cell, ceil(2.016) = 3 lines, 3 × 1.2
    // × 14 = 50.4 px.
    return {width, std::ceil(natural / width) * 1.2 * fontPx};
}

bool overlap(const Box& a, const Box& b) {
    // Strict comparisons, so two boxes that only share an edge do not count as overlapping.
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

// True for the places that must be at least 44 px in both directions: the two buttons, scroll bars
// and check boxes.
bool isTarget(std::string_view name) {
    if (name == compactlayout::kExplanations || name == compactlayout::kMenu)
        return true;
    const design::Kind kind = design::control(name).kind;
    return kind == design::Kind::ScrollBar || kind == design::Kind::CheckBox;
}
} // namespace

class TestCompactLayout : public QObject {
    Q_OBJECT
private slots:
    void table();
    void layouts_data();
    void layouts();
    void explanationsClosed();
    void badViewport();
    void choice_data();
    void choice();
    void choiceNeverLoops();
    void diagram_data();
    void diagram();
    void diagramChoice_data();
    void diagramChoice();
};

// Every control the design shows stands in the table exactly once, the figure apart.
void TestCompactLayout::table() {
    std::map<std::string, int> seen;
    for (const compactlayout::Row& r : compactlayout::kRows) {
        // Empty names mark unused slots of a row and are not counted.
        for (std::string_view name : {r.first, r.second, r.beside}) {
            if (!name.empty())
                ++seen[std::string(name)];
        }
    }
    for (const design::Control& c : design::kControls) {
        // Timers and the figure have no row, so they must appear zero times; every other control
        // exactly once.
        const int expected = c.kind == design::Kind::Timer || c.name == "P" ? 0 : 1;
        QCOMPARE(seen[std::string(c.name)], expected);
        // Erasing each design name leaves only the names the table adds beyond the design.
        seen.erase(std::string(c.name));
    }
    // What is left after the erasures is exactly the two buttons.
    QCOMPARE(seen.size(), std::size_t{2});
    QCOMPARE(seen[std::string(compactlayout::kExplanations)], 1);
    QCOMPARE(seen[std::string(compactlayout::kMenu)], 1);
}

void TestCompactLayout::layouts_data() {
    QTest::addColumn<Arrangement>("arrangement");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::addColumn<double>("ratio");

    // The last column is the device pixel ratio: backing pixels per CSS pixel, as the canvas check
    // below relies on.
    QTest::newRow("small phone upright") << Arrangement::Portrait << 360.0 << 640.0 << 2.0;
    QTest::newRow("phone upright") << Arrangement::Portrait << 390.0 << 844.0 << 3.0;
    QTest::newRow("large phone upright") << Arrangement::Portrait << 412.0 << 915.0 << 2.625;
    QTest::newRow("narrowest phone, one box a row") << Arrangement::Portrait << 320.0 << 568.0
                                                    << 2.0;
    QTest::newRow("phone across") << Arrangement::Landscape << 844.0 << 390.0 << 3.0;
    QTest::newRow("narrowest phone across") << Arrangement::Landscape << 568.0 << 320.0 << 2.0;
    QTest::newRow("split screen, half a tablet") << Arrangement::Portrait << 384.0 << 1024.0
                                                 << 2.0;
    // Asking arrange for the design still yields the upright layout, as the checks below require
    // for every non-landscape row.
    QTest::newRow("design asked, laid out upright") << Arrangement::Design << 390.0 << 844.0
                                                    << 1.0;
}

// At every phone size, open or closed: each control once, in reach of a finger, with text at
// 14 px or more, inside the viewport's width and clear of every other.
void TestCompactLayout::layouts() {
    QFETCH(Arrangement, arrangement);
    QFETCH(double, width);
    QFETCH(double, height);
    QFETCH(double, ratio);
    for (const bool open : {false, true}) {
        const Layout l = compactlayout::arrange(arrangement, width, height, ratio, open,
                                                measureText);
        QCOMPARE(l.width, width);
        // The layout may be taller than the viewport, because the page scrolls; it is never
        // shorter.
        QVERIFY(l.height >= height);
        // 23 controls, the picture and the two buttons
        QCOMPARE(l.places.size(), std::size_t{26});
        const Place& figure = compactlayout::placeOf(l, "P");
        QCOMPARE(figure.box.left, 0.0);
        QCOMPARE(figure.box.top, 0.0);
        // Drawn at the screen's resolution: one backing pixel per device pixel it covers.
        QCOMPARE(l.canvas.cssWidth * ratio, static_cast<double>(l.canvas.width));
        QCOMPARE(figure.box.width, l.canvas.cssWidth);
        if (arrangement == Arrangement::Landscape) {
            QVERIFY(l.figureFixed);
            QVERIFY(figure.box.height <= height);
            // Across, the figure is pinned and leaves at least kMinColumn of width for the control
            // column.
            QVERIFY(figure.box.width <= width - compactlayout::kMinColumn);
        } else {
            QVERIFY(!l.figureFixed);
            // Upright, the figure spans the width to within one device pixel: at ratio 3 and 390
            // px wide it must exceed about 389.67.
            QVERIFY(figure.box.width > width - 1 / ratio);
        }
        // The menu button a finger's square at the column's end, above the first control.
        const Place& menu = compactlayout::placeOf(l, compactlayout::kMenu);
        QCOMPARE(menu.box.width, compactlayout::kTarget);
        QCOMPARE(menu.box.height, compactlayout::kTarget);
        // The button's right edge sits exactly one margin in from the viewport's right edge.
        QCOMPARE(menu.box.left + menu.box.width, width - compactlayout::kMargin);
        QVERIFY(menu.box.top + menu.box.height <= compactlayout::placeOf(l, "Label1").box.top);
        for (const Place& p : l.places) {
            const QByteArray name(p.name.data(), static_cast<qsizetype>(p.name.size()));
            // Only Label7, Label8 and Label9 may be hidden, and only while the explanations are
            // closed.
            QVERIFY2(p.shown || (!open && (p.name == "Label7" || p.name == "Label8" ||
                                           p.name == "Label9")),
                     name);
            if (!p.shown)
                continue;
            QVERIFY2(p.box.left >= 0 && p.box.left + p.box.width <= width, name);
            QVERIFY2(p.box.top >= 0 && p.box.top + p.box.height <= l.height, name);
            QVERIFY2(p.fontPx >= 14, name);
            // The figure is left out of the size check for finger targets.
            if (p.name != "P" && isTarget(p.name)) {
                QVERIFY2(p.box.width >= 44 && p.box.height >= 44, name);
            }
            if (p.name.starts_with("HScroll")) {
                // compactlayout::bar supplies the on-screen geometry; the range and page size come
                // from the design, so that scrollbargeometry can size the thumb and arrows.
                scrollbargeometry::Bar b = compactlayout::bar(p);
                const design::Control& d = design::control(p.name);
                b.min = d.min;
                b.max = d.max;
                b.largeChange = d.largeChange;
                const scrollbargeometry::Parts parts = scrollbargeometry::parts(b);
                QVERIFY2(parts.thumb.width >= 44 && parts.thumb.height >= 44, name);
                QVERIFY2(parts.arrowBefore.width >= 44 && parts.arrowAfter.height >= 44, name);
            }
            // Every ordered pair of shown places is checked, so each overlap is reported from both
            // sides.
            for (const Place& q : l.places) {
                if (&q != &p && q.shown)
                    QVERIFY2(!overlap(p.box, q.box), name + " over " + QByteArray(q.name.data(),
                             static_cast<qsizetype>(q.name.size())));
            }
        }
    }
}

// The explanations take no room while closed, and everything after them moves up.
void TestCompactLayout::explanationsClosed() {
    const Layout closed = compactlayout::arrange(Arrangement::Portrait, 390, 844, 3, false,
                                                 measureText);
    const Layout open = compactlayout::arrange(Arrangement::Portrait, 390, 844, 3, true,
                                               measureText);
    // The top of Label11, which follows the explanations, when they are closed.
    const double credit = compactlayout::placeOf(closed, "Label11").box.top;
    QVERIFY(compactlayout::placeOf(open, "Label11").box.top > credit);
    QVERIFY(compactlayout::placeOf(open, "Label9").box.top > compactlayout::placeOf(
        open, compactlayout::kExplanations).box.top);
    // HScroll1 lies above the explanations, so opening them must not move it.
    QCOMPARE(compactlayout::placeOf(closed, "HScroll1").box.top,
             compactlayout::placeOf(open, "HScroll1").box.top);
}

// A viewport not laid out yet is taken as a phone's.
void TestCompactLayout::badViewport() {
    const Layout phone = compactlayout::arrange(Arrangement::Portrait, 390, 844, 1, false,
                                                measureText);
    // Each bad value is passed both as the width and as the ratio. The expected layout is that of
    // a 390 px viewport at ratio 1, so a bad width falls back to 390 and a bad ratio to 1.
    for (const double bad : {kNaN, kInf, -390.0, 0.0}) {
        const Layout l = compactlayout::arrange(Arrangement::Portrait, bad, 844, bad, false,
                                                measureText);
        QCOMPARE(l.width, phone.width);
        QCOMPARE(l.canvas.width, phone.canvas.width);
        QCOMPARE(compactlayout::placeOf(l, "Label11").box.top,
                 compactlayout::placeOf(phone, "Label11").box.top);
    }
}

void TestCompactLayout::choice_data() {
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::addColumn<Arrangement>("current");
    QTest::addColumn<Arrangement>("expected");
    using A = Arrangement;

    // The rows fit a scale equal to the smaller of width/775 and height/614. The design is kept at
    // 0.8 or more: 620/775 = 0.8 holds, 619/775 ≈ 0.799 does not. Below that the compact layout
    // takes over, across when wider than tall.
    QTest::newRow("the design's size") << 775.0 << 614.0 << A::Design << A::Design;
    QTest::newRow("projector") << 1920.0 << 1080.0 << A::Portrait << A::Design;
    QTest::newRow("tablet upright fits at 0.99") << 768.0 << 1024.0 << A::Design << A::Design;
    QTest::newRow("small laptop 1024 x 600") << 1024.0 << 600.0 << A::Design << A::Design;
    QTest::newRow("at 0.8 exactly") << 620.0 << 491.3 << A::Design << A::Design;
    QTest::newRow("just under 0.8, across") << 619.0 << 491.2 << A::Design << A::Landscape;
    QTest::newRow("phone upright") << 390.0 << 844.0 << A::Design << A::Portrait;
    QTest::newRow("phone across") << 844.0 << 390.0 << A::Design << A::Landscape;
    QTest::newRow("small phone") << 360.0 << 640.0 << A::Design << A::Portrait;
    QTest::newRow("square, upright") << 500.0 << 500.0 << A::Design << A::Portrait;
    // Hysteresis: once compact, the layout stays at 0.82 and returns to the design only from 0.85
    // (658.75/775 = 0.85), so a size between 0.8 and 0.85 keeps whichever layout is current.
    QTest::newRow("compact stays at 0.82") << 635.5 << 503.5 << A::Landscape << A::Landscape;
    QTest::newRow("compact leaves at 0.85") << 658.75 << 521.9 << A::Landscape << A::Design;
    QTest::newRow("turned across") << 844.0 << 390.0 << A::Portrait << A::Landscape;
    QTest::newRow("turned upright") << 390.0 << 844.0 << A::Landscape << A::Portrait;
    // Near square, the current orientation is kept: 490 × 500 stays across and 510 × 500 stays
    // upright.
    QTest::newRow("near square keeps across") << 490.0 << 500.0 << A::Landscape << A::Landscape;
    QTest::newRow("near square keeps upright") << 510.0 << 500.0 << A::Portrait << A::Portrait;
    // Sizes that are zero, NaN, infinite or negative leave the current arrangement as it is.
    QTest::newRow("not laid out yet") << 0.0 << 0.0 << A::Portrait << A::Portrait;
    QTest::newRow("NaN width") << kNaN << 844.0 << A::Design << A::Design;
    QTest::newRow("infinite height") << 390.0 << kInf << A::Landscape << A::Landscape;
    QTest::newRow("negative") << -390.0 << 844.0 << A::Design << A::Design;
}

void TestCompactLayout::choice() {
    QFETCH(double, width);
    QFETCH(double, height);
    QFETCH(Arrangement, current);
    QFETCH(Arrangement, expected);
    QCOMPARE(chooseArrangement(width, height, current), expected);
}

// What a change does to the viewport, a classic scroll bar coming with the compact layout's
// scrolling and going with the design, never takes it back, at any size.
void TestCompactLayout::choiceNeverLoops() {
    // A classic scroll bar is taken to be 17 px wide, the width the compact layout loses to its
    // own scrolling.
    constexpr double kScrollBar = 17;
    for (double w = 200; w <= 1000; w += 3) {
        for (double h = 200; h <= 1000; h += 7) {
            // Every size in the grid starts from the design, with w stepping by 3 and h by 7.
            Arrangement a = chooseArrangement(w, h, Arrangement::Design);
            for (int round = 0; round < 4; ++round) {
                // Only the compact layouts scroll, so only they see the width less the bar.
                const double seen = a == Arrangement::Design ? w : w - kScrollBar;
                const Arrangement next = chooseArrangement(seen, h, a);
                // The first round may still move away from the start; from the second round on the
                // choice must repeat itself.
                QVERIFY2(round == 0 || next == a,
                         qPrintable(QString("%1 x %2 flips").arg(w).arg(h)));
                a = next;
            }
        }
    }
}

void TestCompactLayout::diagram_data() {
    // The diagram is checked at the same viewport sizes and ratios as the layouts.
    layouts_data();
}

// The diagram's panel under the e bar, which keeps the first screen as it was: upright across the
// full width, across in the column beside the figure and no taller than the viewport; on whole
// device pixels, clear of every control, inside the width.
void TestCompactLayout::diagram() {
    QFETCH(Arrangement, arrangement);
    QFETCH(double, width);
    QFETCH(double, height);
    QFETCH(double, ratio);
    const Layout closed = compactlayout::arrange(arrangement, width, height, ratio, false,
                                                 measureText);
    // The extra true asks for the diagram panel; everything else matches the closed layout above.
    const Layout l = compactlayout::arrange(arrangement, width, height, ratio, false,
                                            measureText, true);
    // The panel is the only added place, and the figure's canvas keeps its pixel size.
    QCOMPARE(l.places.size(), closed.places.size() + 1);
    QCOMPARE(l.canvas.width, closed.canvas.width);
    const Place& panel = compactlayout::placeOf(l, compactlayout::kDiagram);
    const Place& figure = compactlayout::placeOf(l, "P");
    QVERIFY(panel.shown);
    QCOMPARE(panel.box.width, l.diagram.cssWidth);
    QCOMPARE(panel.box.height, l.diagram.cssHeight);
    QCOMPARE(l.diagram.cssWidth * ratio, static_cast<double>(l.diagram.width));
    // The diagram's backing store is square and, like the canvas, matches its CSS size times the
    // ratio exactly.
    QCOMPARE(l.diagram.width, l.diagram.height);
    // The panel's corner falls on whole device pixels, with 1e-6 of tolerance for rounding.
    QVERIFY(std::abs(panel.box.left * ratio - std::round(panel.box.left * ratio)) < 1e-6);
    QVERIFY(std::abs(panel.box.top * ratio - std::round(panel.box.top * ratio)) < 1e-6);
    QVERIFY(panel.box.left >= 0 && panel.box.left + panel.box.width <= width + 1e-9);
    // Large enough to read.
    QVERIFY(panel.box.width >= 240);
    const Box& eBar = compactlayout::placeOf(l, "HScroll1").box;
    QCOMPARE(eBar.top, compactlayout::placeOf(closed, "HScroll1").box.top);
    QVERIFY(panel.box.top >= eBar.top + eBar.height);
    // The panel sits between HScroll1 and Label3, so the controls after it move down instead of
    // being covered.
    QVERIFY(panel.box.top + panel.box.height <= compactlayout::placeOf(l, "Label3").box.top);
    if (arrangement == Arrangement::Landscape) {
        QVERIFY(l.figureFixed);
        QVERIFY(panel.box.left >= figure.box.left + figure.box.width);
        QVERIFY(panel.box.height <= height - 2 * compactlayout::kMargin);
    } else {
        QVERIFY(panel.box.top >= figure.box.top + figure.box.height);
        QVERIFY(panel.box.width > width - 1 / ratio);
    }
    for (const Place& q : l.places) {
        if (q.shown && q.name != compactlayout::kDiagram)
            QVERIFY2(!overlap(panel.box, q.box), QByteArray(q.name.data(),
                                                            static_cast<qsizetype>(q.name.size())));
    }
    QVERIFY(l.height >= panel.box.top + panel.box.height);
}

void TestCompactLayout::diagramChoice_data() {
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::addColumn<Arrangement>("current");
    QTest::addColumn<Arrangement>("expected");
    using A = Arrangement;

    // The panel raises the room the design needs. 900 × 700 would fit the design alone, yet goes
    // compact here, and the 0.8, 0.82 and 0.85 thresholds fall at widths of 1024, 1047 and 1086.
    QTest::newRow("projector") << 1920.0 << 1080.0 << A::Design << A::Design;
    QTest::newRow("laptop 1366 x 768") << 1366.0 << 768.0 << A::Design << A::Design;
    QTest::newRow("tablet across fits at 0.8") << 1024.0 << 768.0 << A::Design << A::Design;
    QTest::newRow("just under 0.8 together") << 1020.0 << 768.0 << A::Design << A::Landscape;
    QTest::newRow("design alone would fit") << 900.0 << 700.0 << A::Design << A::Landscape;
    QTest::newRow("tablet upright") << 768.0 << 1024.0 << A::Design << A::Portrait;
    QTest::newRow("phone upright") << 390.0 << 844.0 << A::Design << A::Portrait;
    QTest::newRow("phone across") << 844.0 << 390.0 << A::Landscape << A::Landscape;
    QTest::newRow("compact stays at 0.82") << 1047.0 << 800.0 << A::Landscape << A::Landscape;
    QTest::newRow("compact leaves at 0.85") << 1086.0 << 800.0 << A::Landscape << A::Design;
    // A NaN width keeps the current arrangement, as without the diagram.
    QTest::newRow("NaN width") << kNaN << 844.0 << A::Portrait << A::Portrait;
}

void TestCompactLayout::diagramChoice() {
    QFETCH(double, width);
    QFETCH(double, height);
    QFETCH(Arrangement, current);
    QFETCH(Arrangement, expected);
    QCOMPARE(chooseArrangement(width, height, current, true), expected);
}

QTEST_APPLESS_MAIN(TestCompactLayout)
#include "tst_compactlayout.moc"

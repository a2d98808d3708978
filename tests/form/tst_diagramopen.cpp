/*
 * Tests Form1's diagram panel on recording surfaces. A Fixture attaches a second RecordingSurface
 * as the diagram, logs each diagramShown call, then runs Form_Load and Form_Resize. Tests read the
 * recorded primitives: each Cls marks a new diagram picture, and the filled circles after the last
 * Cls are the current points. The export tests parse a set-up string, draw it with drawFigure and
 * figureSvg, and compare the result with design::pictureSize and diagramSize.
 */
#include "design.h"
#include "figureexport.h"
#include "form1.h"
#include "pixels.h"
#include "recordingsurface.h"
#include "setupapply.h"

#include <QtTest>

// The diagram beside the window: opened and closed by a set-up or the menu, redrawn with the
// figure while open and never while closed, and drawn beside the figure in an export.
class TestDiagramOpen : public QObject {
    Q_OBJECT

private slots:
    void startsClosed();
    void opensAndCloses_data();
    void opensAndCloses();
    void pointsFollowTheTime();
    void exportedBesideTheFigure_data();
    void exportedBesideTheFigure();
};

namespace {

// The diagram and the diagramShown callback are set before Form_Load, so anything start-up shows
// or draws is captured; startsClosed depends on both staying empty.
struct Fixture {
    RecordingSurface figure, diagram;
    Form1 form{figure, "."};
    QList<bool> shown; // what the front end was told, in order

    Fixture() {
        form.attachDiagram(diagram);
        form.diagramShown = [this](bool open) { shown << open; };
        form.Form_Load();
        form.Form_Resize();
    }

    // Every picture begins with a Cls, so this count is the number of times the diagram was drawn.
    int diagramClears() const {
        return int(std::count_if(diagram.drawn.begin(), diagram.drawn.end(),
                                 [](const Primitive& p) { return p.kind == Primitive::Cls; }));
    }

    // The filled points of the diagram's last picture: the moment on its two curves.
    QList<Primitive> lastPoints() const {
        QList<Primitive> points;
        // Walks back from the newest primitive and stops at the latest Cls; prepend keeps drawing
        // order, so index 0 is the first filled circle drawn. An empty surface gives an empty
        // list.
        for (qsizetype i = diagram.drawn.size() - 1; i >= 0; --i) {
            const Primitive& p = diagram.drawn[i];
            if (p.kind == Primitive::Cls)
                break;
            if (p.kind == Primitive::Circle && p.filled)
                points.prepend(p);
        }
        return points;
    }
};

} // namespace

void TestDiagramOpen::startsClosed() {
    Fixture f;
    QVERIFY(!f.form.diagramOpen());
    QVERIFY(f.diagram.drawn.isEmpty());
    QVERIFY(!currentSetup(f.form).plot);
    // Moving the time while closed must neither draw on the diagram surface nor notify the front
    // end.
    f.form.HScroll2.setValue(2000);
    QVERIFY(f.diagram.drawn.isEmpty());
    QVERIFY(f.shown.isEmpty());
}

void TestDiagramOpen::opensAndCloses_data() {
    QTest::addColumn<bool>("bySetup");
    QTest::newRow("by a set-up") << true;
    QTest::newRow("by the menu") << false;
}

void TestDiagramOpen::opensAndCloses() {
    QFETCH(bool, bySetup);
    Fixture f;
    // Both routes must produce the same notifications and redraws, so each row of the data runs
    // the same checks through either path.
    const auto open = [&](bool on) {
        if (bySetup) {
            SetupState s = currentSetup(f.form);
            s.plot = on;
            applySetup(f.form, s);
        } else {
            f.form.showDiagram(on);
        }
    };

    open(true);
    QVERIFY(f.form.diagramOpen());
    QCOMPARE(f.shown, QList<bool>{true});
    QCOMPARE(f.diagramClears(), 1); // drawn once, at once
    QVERIFY(currentSetup(f.form).plot);
    // Start-up leaves e at 0.6 and M at 36, and opening adds plot=1 to the written set-up.
    QCOMPARE(writeSetup(currentSetup(f.form)), std::string("e=0.6&M=36&plot=1"));

    // Opening an open diagram again must not send a second true.
    open(true); // again: nothing new to tell or draw
    QCOMPARE(f.shown, QList<bool>{true});

    open(false);
    QVERIFY(!f.form.diagramOpen());
    QCOMPARE(f.shown, (QList<bool>{true, false}));
    const qsizetype drawn = f.diagram.drawn.size();
    // Both values differ from the start-up ones, 1000 and 6000, so each would redraw an open
    // diagram.
    f.form.HScroll2.setValue(3000);
    f.form.HScroll1.setValue(9000);
    QCOMPARE(f.diagram.drawn.size(), drawn); // a closed diagram costs nothing
}

void TestDiagramOpen::pointsFollowTheTime() {
    Fixture f;
    f.form.showDiagram(true);
    const design::Size size = design::diagramSize();
    // Built only to get the same pixel-to-centimetre plot mapping the form uses, for computing the
    // expected positions.
    Diagram reference(f.diagram, float(size.width / kPixelsPerCm),
                      float(size.height / kPixelsPerCm));
    for (int time : {0, 1234, 5000, 9999}) {
        f.form.HScroll2.setValue(time);
        const FrameValues frame = f.form.frame();
        const QList<Primitive> points = f.lastPoints();
        QCOMPARE(points.size(), 2);
        const PlotArea& area = reference.plot();
        for (const Primitive& p : points) {
            // Both points share the mean anomaly's x; the first lies on E's curve and the second
            // on ny's, in drawing order.
            QVERIFY2(std::abs(p.numbers[0] - area.x(frame.M)) < 1e-4, qPrintable(describe(p)));
        }
        QVERIFY(std::abs(points[0].numbers[1] - area.y(frame.E)) < 1e-4);
        QVERIFY(std::abs(points[1].numbers[1] - area.y(frame.ny)) < 1e-4);
    }
}

void TestDiagramOpen::exportedBesideTheFigure_data() {
    QTest::addColumn<QString>("setup");
    QTest::addColumn<bool>("plot");
    QTest::newRow("figure alone") << "e=0.9&M=100" << false;
    QTest::newRow("with the diagram") << "e=0.9&M=100&plot=1" << true;
    // A later plot=0 overrides the earlier plot=1, so the figure is exported alone.
    QTest::newRow("diagram closed again") << "e=0.9&M=100&plot=1&plot=0" << false;
}

void TestDiagramOpen::exportedBesideTheFigure() {
    QFETCH(QString, setup);
    QFETCH(bool, plot);
    const SetupState state = parseSetup(setup.toStdString()).state;
    const design::Size picture = design::pictureSize(), diagram = design::diagramSize();
    const design::Size size = figureSize(state);
    QCOMPARE(size.width, plot ? picture.width + diagram.width : picture.width);
    QCOMPARE(size.height, picture.height);

    RecordingSurface surface;
    drawFigure(surface, state);
    const double pictureCm = picture.width / kPixelsPerCm;
    int cleared = 0, beside = 0;
    for (const Primitive& p : surface.drawn) {
        cleared += p.kind == Primitive::Cls;
        // A line with both x ends past the picture's width in centimetres belongs to the diagram;
        // more than 20 such lines count as the diagram drawn.
        if (p.kind == Primitive::Line && p.numbers[0] >= pictureCm && p.numbers[2] >= pictureCm)
            ++beside;
        if (p.kind != Primitive::Cls && p.kind != Primitive::Refresh && !p.numbers.isEmpty())
            QVERIFY2(p.numbers[0] < size.width / kPixelsPerCm, qPrintable(describe(p)));
    }
    // The diagram does not clear the figure it stands beside.
    QCOMPARE(cleared, 1);
    QCOMPARE(beside > 20, plot);

    RecordingSurface measure;
    const QString svg = QString::fromStdString(figureSvg(state, measure));
    QVERIFY2(svg.contains(QStringLiteral("viewBox=\"0 0 %1 %2\"").arg(size.width).arg(size.height)),
             qPrintable(svg.left(300)));
    // The "360°" text appears in the SVG only when the diagram is exported.
    QCOMPARE(svg.contains(QStringLiteral("360°")), plot);
}

QTEST_APPLESS_MAIN(TestDiagramOpen)
#include "tst_diagramopen.moc"

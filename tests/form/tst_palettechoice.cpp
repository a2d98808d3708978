/*
 * Parses a set-up string, checks which palette it selects, then draws and exports the figure for
 * that state and checks the colours used. Every coloured primitive recorded from drawFigure must
 * use one of the palette's nine figure colours, and the SVG from figureSvg must carry the
 * palette's background as a fill.
 */
#include "figureexport.h"
#include "palette.h"
#include "recordingsurface.h"
#include "setupapply.h"

#include <QtTest>

#include <set>

// A set-up's palette reaches the figure drawn and exported for it, whole.
class TestPaletteChoice : public QObject {
    Q_OBJECT

private slots:
    void figureInItsPalette_data();
    void figureInItsPalette();
};

void TestPaletteChoice::figureInItsPalette_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("projector");
    QTest::newRow("none given") << "" << false;
    QTest::newRow("standard") << "palette=standard" << false;
    QTest::newRow("projector") << "palette=projector&projection=1" << true;
    // Palette names are matched case-sensitively, so an unknown name falls back to the standard
    // palette.
    QTest::newRow("misspelt, the standard") << "palette=Projector" << false;
}

void TestPaletteChoice::figureInItsPalette() {
    QFETCH(QString, text);
    QFETCH(bool, projector);
    const SetupState state = parseSetup(text.toStdString()).state;
    const Palette& chosen = projector ? palette::kProjector : palette::kStandard;
    // state.palette points at one of the palette constants, so the check compares addresses rather
    // than contents.
    QCOMPARE(state.palette, &chosen);

    RecordingSurface surface;
    drawFigure(surface, state);
    const std::set<Rgb> figure{
        chosen.projectionLine, chosen.projectionSegment, chosen.circle, chosen.ellipse,
        chosen.planet1,        chosen.planet2,           chosen.planet, chosen.sun,
        chosen.nyMark};
    int coloured = 0;
    for (const Primitive& p : surface.drawn) {
        // Clearing and refreshing carry no figure colour, so they are left out of the colour
        // check.
        if (p.kind == Primitive::Cls || p.kind == Primitive::Refresh)
            continue;
        QVERIFY2(figure.count(p.color), qPrintable(describe(p)));
        ++coloured;
    }
    // More than ten coloured primitives shows that a figure was actually drawn.
    QVERIFY(coloured > 10);

    RecordingSurface measure;
    const QString svg = QString::fromStdString(figureSvg(state, measure));
    // The background is written as six zero-padded hex digits, which arg gives in lower case,
    // hence the case-insensitive search.
    const QString background =
        QStringLiteral("fill=\"#%1\"").arg(chosen.background, 6, 16, QLatin1Char('0'));
    QVERIFY2(svg.contains(background, Qt::CaseInsensitive), qPrintable(svg.left(400)));
}

QTEST_APPLESS_MAIN(TestPaletteChoice)
#include "tst_palettechoice.moc"

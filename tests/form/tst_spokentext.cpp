/*
 * Checks the strings the spoken module builds for screen readers against a Form1 set up through
 * its own controls. Each test constructs the form on a surface with a decimal separator and,
 * optionally, a language. It then calls Form_Load and moves scroll bars or check boxes before
 * asking spoken:: for text. Most tests compare against literal expected strings.
 * figureNamesWhatIsDrawn instead redraws onto a RecordingSurface and checks that the description's
 * list of elements equals the names recovered from the recorded primitives, so description and
 * drawing cannot drift apart.
 */
#include "form1.h"
#include "nullsurface.h"
#include "palette.h"
#include "recordingsurface.h"
#include "spokentext.h"
#include "texts.h"

#include <QtTest>

// What screen readers hear, from the window's state.
class TestSpokenText : public QObject {
    Q_OBJECT

private slots:
    void texts_data();
    void texts();
    void figureFollowsBoxes_data();
    void figureFollowsBoxes();
    void figureNamesWhatIsDrawn_data();
    void figureNamesWhatIsDrawn();
    void diagram_data();
    void diagram();
    void animating();
};

namespace {
QString q(const std::string& s) {
    return QString::fromStdString(s);
}

// Any code other than "en" gives the German table, so the data rows use only "de" and "en".
const texts::Language& language(const QString& code) {
    return code == QLatin1String("en") ? texts::kEnglish : texts::kGerman;
}

// The elements a recording surface received, by the names the description uses. The grey
// baseline comes with either angle mark at the centre; a second grey line is the radial line of
// M, which is drawn even at M = 0, where it lies on the baseline.
QStringList drawnElements(const Primitives& drawn) {
    const Palette& c = palette::kStandard;
    QSet<QString> names;
    int greyLines = 0;
    // Branches are tried in order, and the order matters. A line in a projection colour is named
    // Projektion before any other colour test. A line in planet1's colour only adds to the grey
    // count and never names Winkel M by itself, while arcs and printed labels in that colour do. A
    // primitive that matches no branch, such as one in an unlisted colour, adds nothing. The set
    // removes repeats, since one mark can arrive as a line, an arc and a label in the same colour.
    for (const Primitive& p : drawn) {
        const bool mark = p.kind == Primitive::Line || p.kind == Primitive::Arc;
        if (p.kind == Primitive::Line &&
            (p.color == c.projectionLine || p.color == c.projectionSegment))
            names << "Projektion";
        else if (p.kind == Primitive::Circle && !p.filled && p.color == c.circle)
            names << "Kreisbahn";
        else if (p.kind == Primitive::Ellipse)
            names << "Ellipse";
        else if (p.kind == Primitive::Line && p.color == c.planet1)
            ++greyLines;
        else if ((p.kind == Primitive::Arc || p.kind == Primitive::Print) && p.color == c.planet1)
            names << "Winkel M";
        else if ((mark || p.kind == Primitive::Print) && p.color == c.planet2)
            names << "Winkel E";
        else if ((mark || p.kind == Primitive::Print) && p.color == c.nyMark)
            names << "Winkel ν";
        else if (p.kind == Primitive::Circle && p.filled && p.color == c.planet1)
            names << "virt. Planet 1";
        else if (p.kind == Primitive::Circle && p.filled && p.color == c.planet2)
            names << "virt. Planet 2";
        else if (p.kind == Primitive::Circle && p.filled && p.color == c.planet)
            names << "Planet";
    }
    // A single grey line is the baseline alone and names nothing. Two or more count as the M mark,
    // so M is still named at M = 0, when its radial line lies on the baseline.
    if (greyLines >= 2)
        names << "Winkel M";
    // Sorted, like namedElements, so the comparison ignores both the order the surface received
    // primitives and the order the description lists names.
    QStringList list = names.values();
    list.sort();
    return list;
}

// The elements a description names after "Angezeigt:", up to the angles (names hold dots).
QStringList namedElements(const QString& figure) {
    const QString head = QStringLiteral("Angezeigt: ");
    const qsizetype start = figure.indexOf(head);
    // A description without the head, such as the German "Nur die Sonne angezeigt.", yields an
    // empty list. That matches a drawing whose primitives map to no names.
    if (start < 0)
        return {};
    // Cutting at ". M = " rather than at the first dot keeps abbreviated names like "virt. Planet
    // 1" whole.
    const qsizetype end = figure.indexOf(QStringLiteral(". M = "), start);
    QStringList list = figure.mid(start + head.size(), end - start - head.size()).split(", ");
    list.sort();
    return list;
}
} // namespace

void TestSpokenText::texts_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<int>("e");
    QTest::addColumn<int>("time");
    QTest::addColumn<int>("speed");
    QTest::addColumn<QStringList>("expected"); // eccentricity, time, speed, readout
    // The expected strings show the scales. Time 1000 reads as M = 36,0°, a tenth of 360°, and
    // speed 100 reads as 3,6° per step, so both bars map 10000 positions onto a full turn. Speed 1
    // gives 0,036°, printed as 0,0° at one decimal. The separator column sets the number format
    // independently of the language.
    QTest::newRow("start, German")
        << "de" << "," << 6000 << 1000 << 100
        << QStringList{"e = 0,6", "M = 36,0°", "3,6° je Schritt",
                       "M = 36,0°, E = 67,8°, ν = 106,7°"};
    QTest::newRow("start, German words, English numbers")
        << "de" << "." << 6000 << 1000 << 100
        << QStringList{"e = 0.6", "M = 36.0°", "3.6° je Schritt",
                       "M = 36.0°, E = 67.8°, ν = 106.7°"};
    // Tests the far ends: e = 0,9999 keeps all four decimals, and time 10000 gives 360,0° for all
    // three angles.
    QTest::newRow("ends of the bars")
        << "de" << "," << 9999 << 10000 << 1
        << QStringList{"e = 0,9999", "M = 360,0°", "0,0° je Schritt",
                       "M = 360,0°, E = 360,0°, ν = 360,0°"};
    // At e = 0 the three angles agree and e prints as a plain 0 without decimals; speed 250 gives
    // 9,0° per step.
    QTest::newRow("circle, quarter, fastest")
        << "de" << "," << 0 << 2500 << 250
        << QStringList{"e = 0", "M = 90,0°", "9,0° je Schritt", "M = 90,0°, E = 90,0°, ν = 90,0°"};
    QTest::newRow("start, English")
        << "en" << "." << 6000 << 1000 << 100
        << QStringList{"e = 0.6", "M = 36.0°", "3.6° per step",
                       "M = 36.0°, E = 67.8°, ν = 106.7°"};
    // The number format is the user's, whatever the language.
    QTest::newRow("English words, German numbers")
        << "en" << "," << 9999 << 10000 << 1
        << QStringList{"e = 0,9999", "M = 360,0°", "0,0° per step",
                       "M = 360,0°, E = 360,0°, ν = 360,0°"};
}

void TestSpokenText::texts() {
    QFETCH(QString, language);
    QFETCH(QString, separator);
    QFETCH(int, e);
    QFETCH(int, time);
    QFETCH(int, speed);
    QFETCH(QStringList, expected);
    NullSurface surface;
    // The call is qualified with :: because the fetched QString named language hides the file's
    // helper of the same name.
    Form1 form(surface, separator.toStdString(), ::language(language));
    // Form_Load runs before the bars are set, so the values below override its start state and the
    // spoken texts read the final state.
    form.Form_Load();
    form.HScroll1.setValue(e);
    form.HScroll2.setValue(time);
    form.HScroll3.setValue(speed);
    QCOMPARE((QStringList{q(spoken::eccentricity(form)), q(spoken::time(form)),
                          q(spoken::speed(form)), q(spoken::readout(form))}),
             expected);
}

void TestSpokenText::figureFollowsBoxes_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("unchecked");
    QTest::addColumn<QString>("figure");
    // Every row keeps the start position and the ',' separator, English rows included, so all end
    // with the same angle sentence.
    const QString angles = QStringLiteral("M = 36,0°, E = 67,8°, ν = 106,7°.");
    QTest::newRow("start")
        << "de" << QStringList{}
        << "Umlaufbahn mit Sonne, e = 0,6. Angezeigt: Ellipse, Planet, Winkel ν, Kreisbahn, "
           "virt. Planet 1, Winkel M, virt. Planet 2, Winkel E. " +
               angles;
    // Unchecking cKB also drops the circle-based elements from the list, even though their own
    // boxes stay checked. Unchecking cP as well leaves the empty-list sentence, which still
    // carries the angles.
    QTest::newRow("circle off hides what hangs on it")
        << "de" << QStringList{"cKB"}
        << "Umlaufbahn mit Sonne, e = 0,6. Angezeigt: Ellipse, Planet, Winkel ν. " + angles;
    QTest::newRow("nothing but the sun")
        << "de" << QStringList{"cP", "cKB"} << "Umlaufbahn mit Sonne, e = 0,6. Nur die Sonne angezeigt. " + angles;
    QTest::newRow("English start")
        << "en" << QStringList{}
        << "Orbit with sun, e = 0,6. Shown: Ellipse, Planet, True anomaly ν, Circle, Virtual "
           "planet 1, Mean anomaly M, Virtual planet 2, Eccentric anomaly E. " + angles;
    // Projection starts unchecked, so "-cPrj" switches it on; it is then listed last.
    QTest::newRow("English, projection on, planet 2 off")
        << "en" << QStringList{"cP2", "-cPrj"}
        << "Orbit with sun, e = 0,6. Shown: Ellipse, Planet, True anomaly ν, Circle, Virtual "
           "planet 1, Mean anomaly M, Projection. " + angles;
    QTest::newRow("English, nothing but the sun")
        << "en" << QStringList{"cP", "cKB"} << "Orbit with sun, e = 0,6. Only the sun shown. " + angles;
}

void TestSpokenText::figureFollowsBoxes() {
    QFETCH(QString, language);
    QFETCH(QStringList, unchecked);
    QFETCH(QString, figure);
    NullSurface surface;
    Form1 form(surface, ",", ::language(language));
    form.Form_Load();
    // A name with a leading "-" is checked instead.
    for (const QString& name : unchecked) {
        // A leading '-' sets the box to 1 and is stripped before the lookup; any other name sets
        // the box to 0.
        const bool check = name.startsWith(QLatin1Char('-'));
        form.checkBox(name.mid(check ? 1 : 0).toStdString()).setValue(check ? 1 : 0);
    }
    QCOMPARE(q(spoken::figure(form)), figure);
}

// The description names exactly the elements that the redraw hands to the surface, above all at
// the edge states where marks drop out: time 0 (no angle above 0), the full turn, a circle
// (e = 0), and each box off.
void TestSpokenText::figureNamesWhatIsDrawn_data() {
    QTest::addColumn<int>("e");
    QTest::addColumn<int>("time");
    QTest::addColumn<QStringList>("clicked"); // boxes clicked after the start, in order
    // The loop below clicks each of these eight boxes alone, at time 1000 and at time 0, giving
    // sixteen rows beside the fixed ones.
    const QStringList boxes{"cP", "cWny", "cKB", "cP1", "cWM", "cP2", "cWE", "cPrj"};
    QTest::newRow("start") << 6000 << 1000 << QStringList{};
    QTest::newRow("time 0") << 6000 << 0 << QStringList{};
    QTest::newRow("time 0, projection") << 6000 << 0 << QStringList{"cPrj"};
    QTest::newRow("time 0, E mark alone") << 6000 << 0 << QStringList{"cWM"};
    QTest::newRow("full turn") << 6000 << 10000 << QStringList{};
    QTest::newRow("e = 0") << 0 << 1000 << QStringList{};
    QTest::newRow("e = 0, time 0") << 0 << 0 << QStringList{};
    // Time 1 puts M just above 0 at the highest eccentricity these rows use.
    QTest::newRow("highest e, time 1") << 9999 << 1 << QStringList{};
    for (const QString& box : boxes) {
        QTest::addRow("%s clicked", qPrintable(box)) << 6000 << 1000 << QStringList{box};
        QTest::addRow("%s clicked, time 0", qPrintable(box)) << 6000 << 0 << QStringList{box};
    }
    // Both names are toggles from the start state: projection comes on, then the circle goes off.
    QTest::newRow("circle off, projection on") << 6000 << 1000 << QStringList{"cPrj", "cKB"};
    QTest::newRow("only the sun") << 6000 << 1000 << QStringList{"cP", "cKB"};
}

void TestSpokenText::figureNamesWhatIsDrawn() {
    QFETCH(int, e);
    QFETCH(int, time);
    QFETCH(QStringList, clicked);
    RecordingSurface surface;
    // No language is passed, and drawnElements returns German names, so the description compared
    // is the one the form gives by default.
    Form1 form(surface, ",");
    form.Form_Load();
    form.HScroll1.setValue(e);
    form.HScroll2.setValue(time);
    for (const QString& name : clicked)
        form.checkBox(name.toStdString()).toggle();
    // Form_Load, the bar changes and the toggles may already have reached the surface; clearing
    // drops their primitives so only the redraw below is compared.
    surface.drawn.clear();
    form.zeichnen();
    const QString figure = q(spoken::figure(form));
    QCOMPARE(namedElements(figure), drawnElements(surface.drawn));
}

void TestSpokenText::diagram_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("e");
    QTest::addColumn<int>("time");
    QTest::addColumn<QString>("expected");
    const QString de = QStringLiteral(
        "Diagramm der Winkel E und ν über M für einen Umlauf, mit der Geraden E = M, ");
    const QString en = QStringLiteral(
        "Diagram of the angles E and ν against M over one orbit, with the line E = M, ");
    QTest::newRow("start") << "de" << 6000 << 1000
                           << de + "e = 0,6. E und ν eilen M voraus. M = 36,0°, E = 67,8°, "
                                   "ν = 106,7°.";
    QTest::newRow("start, English")
        << "en" << 6000 << 1000
        << en + "e = 0,6. E and ν run ahead of M. M = 36,0°, E = 67,8°, ν = 106,7°.";
    // On a circle and at the turning points, the diagram reports the angles as equal; the turning
    // points are perihelion at time 0 and aphelion at half the turn. Between them, E and ν run
    // ahead of M on the way out and fall behind on the way back, as time 9000 shows.
    QTest::newRow("circle") << "de" << 0 << 2500
                            << de + "e = 0. M, E und ν sind gleich. M = 90,0°, E = 90,0°, "
                                    "ν = 90,0°.";
    QTest::newRow("perihelion") << "en" << 6000 << 0
                                << en + "e = 0,6. M, E and ν are equal. M = 0,0°, E = 0,0°, "
                                        "ν = 0,0°.";
    QTest::newRow("aphelion") << "de" << 9000 << 5000
                              << de + "e = 0,9. M, E und ν sind gleich. M = 180,0°, "
                                      "E = 180,0°, ν = 180,0°.";
    QTest::newRow("way back") << "de" << 6000 << 9000
                              << de + "e = 0,6. E und ν bleiben hinter M zurück. M = 324,0°, "
                                      "E = 292,2°, ν = 253,3°.";
    // M prints as 0,0° here, yet the verdict is "ahead", so the verdict is not taken from the
    // rounded readout.
    QTest::newRow("just past perihelion at the highest e")
        << "en" << 9999 << 1 << en + "e = 0,9999. E and ν run ahead of M. M = 0,0°, "
                                     "E = 8,8°, ν = 169,6°.";
}

void TestSpokenText::diagram() {
    QFETCH(QString, language);
    QFETCH(int, e);
    QFETCH(int, time);
    QFETCH(QString, expected);
    NullSurface surface;
    Form1 form(surface, ",", ::language(language));
    form.Form_Load();
    form.HScroll1.setValue(e);
    form.HScroll2.setValue(time);
    QCOMPARE(q(spoken::diagram(form)), expected);
}

void TestSpokenText::animating() {
    NullSurface surface;
    Form1 form(surface, ",");
    form.Form_Load();
    // Check1 alone decides the result in both directions: off after Form_Load, on at 1, and off
    // again at 0.
    QVERIFY(!spoken::animating(form));
    form.Check1.setValue(1);
    QVERIFY(spoken::animating(form));
    form.Check1.setValue(0);
    QVERIFY(!spoken::animating(form));
}

// QTEST_APPLESS_MAIN runs the slots without constructing any Qt application object.
QTEST_APPLESS_MAIN(TestSpokenText)
#include "tst_spokentext.moc"

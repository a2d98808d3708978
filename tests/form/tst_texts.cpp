/*
 * Checks the translation tables in texts against the window's design and against each other.
 * German is pinned string by string. Every other table must match the design's controls in order
 * and have a text wherever German has one, and a word scan flags German words left in other
 * languages. Per-language tests take their rows from kLanguageRows through languageRows.
 * everyLanguageHasARow ties those rows to texts::languages() and to the setup parser's lang= key,
 * so a new table cannot slip past the row-driven tests. Further tests check that Form1 shows a
 * table's captions and that texts::fill substitutes a placeholder.
 */
#include "design.h"
#include "form1.h"
#include "nullsurface.h"
#include "setupstate.h"
#include "texts.h"
#include "words.h"

#include <QtTest>


// The tables of the window's words: German exactly as designed, every language complete and
// in step with the design, and no German left in another language.
class TestTexts : public QObject {
    Q_OBJECT

private slots:
    void germanAsDesigned();
    void everyLanguageHasARow();
    void complete_data();
    void complete();
    void noGermanLeft_data();
    void noGermanLeft();
    void formTakesItsCaptions_data();
    void formTakesItsCaptions();
    void fill_data();
    void fill();
};

namespace {
// Builds the string from pointer and length, so the view need not be null-terminated, and reads
// its bytes as UTF-8.
QString q(std::string_view s) {
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

const texts::Language& called(const QString& code) {
    for (const texts::Language* language : texts::languages()) {
        if (q(language->code) == code)
            return *language;
    }
    // qFatal aborts the whole test run, so an unknown code stops every remaining test rather than
    // failing one row.
    qFatal("no table for %s", qPrintable(code));
}

// One row per language: a new table without a row here fails `everyLanguageHasARow`.
const std::pair<const char*, const char*> kLanguageRows[] = {{"German", "de"}, {"English", "en"}};

void languageRows() {
    QTest::addColumn<QString>("code");
    // Each pair names a data row after the language and feeds its code; the code must be one a
    // table carries, or called aborts.
    for (const auto& [row, code] : kLanguageRows)
        QTest::newRow(row) << code;
}

// The texts of a table that are not a control's; none may be empty.
QStringList windowTexts(const texts::Language& l) {
    const texts::PictureMenu& m = l.menu;
    return {q(l.title),       q(l.orbit),       q(l.shown),     q(l.onlySun),
            q(l.ellipse),     q(l.perStep),     q(m.menu),      q(m.copySetup),
            q(m.copyPicture), q(m.savePicture), q(m.saveTitle), q(m.fileName),
            q(m.pngFilter),   q(m.svgFilter),   q(m.cannotSave), q(l.halted),
            q(l.newVersion),
            q(l.diagram.description), q(l.diagram.ahead), q(l.diagram.behind),
            q(l.diagram.equal), q(l.explanations)};
}

// Every text of a table, for the word checks.
QStringList allTexts(const texts::Language& l) {
    QStringList all = windowTexts(l);
    for (const texts::ControlText& c : l.controls)
        all << q(c.caption) << q(c.name) << q(c.description);
    // Not its own name: the language menu lists every language by its own.
    const texts::ClassroomMenu& m = l.classroom;
    // The classroom menu's entries and palette choices contribute their captions only.
    for (const texts::EntryText& e : m.entries)
        all << q(e.caption);
    for (const texts::EntryText& p : m.palettes)
        all << q(p.caption);
    for (const texts::PaletteCaption& c : l.paletteCaptions)
        all << q(c.caption);
    all << q(m.button) << q(m.exitFullScreen) << q(m.linkCopied) << q(m.cannotCopy)
        << q(m.qrTitle) << q(m.qrFromFile) << q(m.close) << q(m.link) << q(m.helpTitle)
        << q(m.help);
    return all;
}

} // namespace

void TestTexts::germanAsDesigned() {
    const texts::Language& de = texts::kGerman;
    QCOMPARE(q(de.code), QStringLiteral("de"));
    QCOMPARE(q(de.title), QStringLiteral("Animation zur Keplerschen Gleichung"));
    const struct {
        const char* control;
        const char* caption;
        const char* name;
        const char* description;
    } expected[] = {
        {"HScroll1", "", "num. Exzentrizität", ""},
        {"Label1", "e = 0", "", "num. Exzentrizität"},
        {"HScroll2", "", "Zeitpunkt", ""},
        {"Check1", "Animation", "", ""},
        {"HScroll3", "", "Geschwindigkeit", ""},
        {"Label2", "num. Exzentrizität:", "", ""},
        {"Label3", "Zeitpunkt:", "", ""},
        {"Label4", "Geschwindigkeit:", "", ""},
        {"cKB", "Kreisbahn", "", ""},
        {"cP1", "virt. Planet 1", "", ""},
        {"cP2", "virt. Planet 2", "", ""},
        {"cWM", "Winkel M", "", ""},
        {"cWE", "Winkel E", "", ""},
        {"cWny", "Winkel", "Winkel ν", ""},
        {"Label5", "ν", "", ""},
        {"Label6", "Anzeigen:", "", ""},
        {"P", "", "Umlaufbahn", ""},
        {"Label7",
         "Der Winkel M nimmt proportional zur Zeit zu, d.h. der graue Planet bewegt sich "
         "gleichmäßig.",
         "", ""},
        {"Label8",
         "Der Winkel E ist die Lösung der Keplerschen Gleichung  E = M + e \u00B7 sin(E).", "",
         ""},
        {"Label9",
         "Die Position des echten Planeten ergibt sich aus der senkrechten Projektion des "
         "hellblauen Planeten auf die Ellipse.",
         "", ""},
        {"Label10", "", "", "Winkel in Grad"},
        {"Label11", "Lehrmittel Astronomie", "", ""},
        {"cP", "Planet", "", ""},
        {"cPrj", "Projektion", "", ""},
    };
    // The table must hold exactly as many controls as listed above, 24. A control added to or
    // dropped from the German table therefore fails here, even if every listed one matches.
    QCOMPARE(std::size(expected), de.controls.size());
    const texts::PictureMenu& m = de.menu;
    QCOMPARE(QStringList({q(m.menu), q(m.copySetup), q(m.copyPicture), q(m.savePicture),
                          q(m.saveTitle), q(m.fileName), q(m.pngFilter), q(m.svgFilter),
                          q(m.cannotSave)}),
             QStringList({"Bild", "Einstellung kopieren", "Bild kopieren",
                          "Bild speichern unter …", "Bild speichern unter", "Kepler-Figur",
                          "PNG-Bild (*.png)", "SVG-Grafik (*.svg)",
                          "Das Bild konnte nicht gespeichert werden:"}));
    QCOMPARE(q(de.halted), QStringLiteral("Das Programm wurde wegen eines Fehlers angehalten. "
                                          "Laden Sie die Seite neu, um es wieder zu starten. "
                                          "Für einen Fehlerbericht:"));
    QCOMPARE(q(de.newVersion), QStringLiteral("Neue Version – neu laden"));
    for (const auto& e : expected) {
        const texts::ControlText& c = de.of(e.control);
        // Texts are compared as UTF-8 bytes against the literals, so characters like ν, ä and the
        // middle dot must match byte for byte, and an empty literal requires an empty text.
        QCOMPARE(q(c.caption).toUtf8(), QByteArray(e.caption));
        QCOMPARE(q(c.name).toUtf8(), QByteArray(e.name));
        QCOMPARE(q(c.description).toUtf8(), QByteArray(e.description));
    }
}

void TestTexts::everyLanguageHasARow() {
    QStringList rows;
    for (const auto& row : kLanguageRows)
        rows << QString::fromLatin1(row.second);
    QStringList codes;
    for (const texts::Language* language : texts::languages())
        codes << q(language->code);
    // The order of kLanguageRows must equal the order of texts::languages(), not just hold the
    // same codes, and German must come first.
    QCOMPARE(codes, rows);
    QCOMPARE(texts::languages().front(), &texts::kGerman);
    // A link's language names its table.
    for (const texts::Language* l : texts::languages()) {
        // Each table's code, given as the lang= key of a setup string, must be accepted with
        // nothing ignored and must select that very table by address.
        const ParsedSetup parsed = parseSetup("lang=" + std::string(l->code));
        QVERIFY(parsed.ignored.empty());
        QCOMPARE(parsed.state.language, l);
    }
}

void TestTexts::complete_data() {
    languageRows();
}

// The same controls as the design, in its order, and a text wherever German has one.
void TestTexts::complete() {
    QFETCH(QString, code);
    const texts::Language& l = called(code);
    QCOMPARE(q(l.code), code);
    QVERIFY(!l.title.empty());
    std::size_t row = 0;
    // Walks the design's controls in order and skips timers. row advances only for the other
    // controls, so a table's entries must follow the design order exactly.
    for (const design::Control& c : design::kControls) {
        if (c.kind == design::Kind::Timer)
            continue;
        // Checked before indexing, so a table shorter than the design fails with the control's
        // name instead of reading past its end.
        QVERIFY2(row < l.controls.size(), c.name.data());
        const texts::ControlText& t = l.controls[row++];
        QCOMPARE(q(t.control), q(c.name));
        const texts::ControlText& de = texts::kGerman.of(c.name);
        // Only emptiness is compared: a caption or description is required exactly where German
        // has one and must be empty where German has none.
        QCOMPARE(t.caption.empty(), de.caption.empty());
        QCOMPARE(t.description.empty(), de.description.empty());
        // A spoken name where German has one; another language may add one where its caption
        // is abbreviated.
        if (!de.name.empty())
            QVERIFY2(!t.name.empty(), t.control.data());
        // No caption in any language may contain a carriage return.
        QVERIFY2(t.caption.find('\r') == std::string_view::npos, t.control.data());
    }
    // After the walk, no extra entries may remain beyond the design's controls.
    QCOMPARE(row, l.controls.size());
    for (const QString& text : windowTexts(l))
        QVERIFY2(!text.isEmpty(), qPrintable(code));
    // The file types are what the dialog filters by.
    QVERIFY(q(l.menu.pngFilter).endsWith(QStringLiteral("(*.png)")));
    QVERIFY(q(l.menu.svgFilter).endsWith(QStringLiteral("(*.svg)")));
    // The per-step text must hold exactly one {} placeholder. With none, fill would drop the
    // value; with two, only the first is filled, as the fill rows show.
    QCOMPARE(q(l.perStep).count(QStringLiteral("{}")), 1);
    // Symbols are the same in every language.
    for (const char* same : {"Label1", "Label5"})
        QCOMPARE(q(l.of(same).caption), q(texts::kGerman.of(same).caption));
    // Label8 must end with the equation exactly, two leading spaces included, in every language.
    QVERIFY(q(l.of("Label8").caption).endsWith(QStringLiteral("  E = M + e \u00B7 sin(E).")));
}

void TestTexts::noGermanLeft_data() {
    languageRows();
}

void TestTexts::noGermanLeft() {
    QFETCH(QString, code);
    const texts::Language& l = called(code);
    // German itself is skipped, since every German word would be found in the German list.
    if (&l == &texts::kGerman)
        QSKIP("German is the reference");
    // The German word set is built from all German texts. germanLeft reports this table's words
    // that occur in that set and are not on its shared list, and the failure message lists them.
    const QStringList left = germanLeft(allTexts(l), words(allTexts(texts::kGerman)));
    QVERIFY2(left.isEmpty(), qPrintable(left.join(QStringLiteral(", "))));
}

void TestTexts::formTakesItsCaptions_data() {
    languageRows();
}

// The window's labels and boxes start with their language's captions; the e label is
// rewritten in the user's number format whatever the language.
void TestTexts::formTakesItsCaptions() {
    QFETCH(QString, code);
    const texts::Language& l = called(code);
    NullSurface surface;
    Form1 form(surface, ",", l);
    // The form must keep the very table it was given, compared by address.
    QCOMPARE(&form.texts(), &l);
    // Before Form_Load, every label and check box shows its table caption; other control kinds are
    // not checked.
    for (const design::Control& c : design::kControls) {
        if (c.kind == design::Kind::Label)
            QCOMPARE(q(form.label(c.name).Caption()), q(l.of(c.name).caption));
        else if (c.kind == design::Kind::CheckBox)
            QCOMPARE(q(form.checkBox(c.name).Caption()), q(l.of(c.name).caption));
    }
    // After Form_Load, Label1 and Label10 are rewritten with the ',' separator given to the
    // constructor, whatever the language. Label10 holds the three readouts on lines joined by
    // \r\n.
    form.Form_Load();
    QCOMPARE(q(form.Label1.Caption()), QStringLiteral("e = 0,6"));
    QCOMPARE(q(form.Label10.Caption()), QStringLiteral("M = 36,0°\r\nE = 67,8°\r\nv = 106,7°"));
}

void TestTexts::fill_data() {
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("filled");
    QTest::newRow("after") << "{} per step" << "3.6°" << "3.6° per step";
    QTest::newRow("before") << "Schritt: {}" << "3,6°" << "Schritt: 3,6°";
    // Only the first placeholder is replaced; a pattern without one comes back unchanged, and an
    // empty value just removes the braces.
    QTest::newRow("only the first") << "{} {}" << "x" << "x {}";
    QTest::newRow("none") << "Schritt" << "x" << "Schritt";
    QTest::newRow("empty value") << "[{}]" << "" << "[]";
}

void TestTexts::fill() {
    QFETCH(QString, pattern);
    QFETCH(QString, value);
    QFETCH(QString, filled);
    QCOMPARE(q(texts::fill(pattern.toStdString(), value.toStdString())), filled);
}

// QTEST_GUILESS_MAIN creates a QCoreApplication, so the slots run without any GUI application.
QTEST_GUILESS_MAIN(TestTexts)
#include "tst_texts.moc"

#include "classroommenu.h"
#include "form1.h"
#include "nullsurface.h"
#include "setupapply.h"
#include "setupkeys.h"
#include "setupstate.h"
#include "texts.h"

#include <QtTest>

#include <set>

// The classroom menu's one table, and its words in every language.
class TestClassroomMenu : public QObject {
    Q_OBJECT

private slots:
    void tableIsWhole();
    void everyLanguageNamesEveryEntry();
    void paletteCaptionsNameTheirColour_data();
    void paletteCaptionsNameTheirColour();
    void englishSpeaksTheStandardTerms();
};

namespace {
QString q(std::string_view s) {
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

constexpr std::string_view kPaletteCodes[] = {"standard", "projector"};
} // namespace

// Every entry once, under a name of its own that a page can take as an element id, offered by
// some front end; the page leaves its keys to the browser.
void TestClassroomMenu::tableIsWhole() {
    using namespace classroommenu;
    std::set<Entry> entries;
    std::set<std::string_view> names;
    for (const Item& i : items()) {
        QVERIFY2(entries.insert(i.entry).second, i.name.data());
        QVERIFY2(names.insert(i.name).second, i.name.data());
        QCOMPARE(&item(i.entry), &i);
        QVERIFY(offers(i, kPage) || offers(i, kDesktop));
        QVERIFY(!i.name.empty());
        for (char c : i.name)
            QVERIFY2(std::isalnum(static_cast<unsigned char>(c)), i.name.data());
    }
    QCOMPARE(entries.size(), static_cast<std::size_t>(Entry::help) + 1);
    QVERIFY(item(Entry::language).choice && item(Entry::palette).choice);
    QVERIFY(!item(Entry::copyLink).choice);
    QVERIFY(!offers(item(Entry::copyLink), kDesktop));
    QVERIFY(!offers(item(Entry::copySetup), kPage));
    for (const Entry both : {Entry::language, Entry::palette, Entry::reset, Entry::help,
                             Entry::print})
        QCOMPARE(item(both).frontEnds, static_cast<unsigned>(kBoth));
}

void TestClassroomMenu::everyLanguageNamesEveryEntry() {
    // Each palette code the set-up's reader takes, once.
    std::set<const Palette*> read;
    for (std::string_view code : kPaletteCodes) {
        const ParsedSetup parsed = parseSetup("palette=" + std::string(code));
        QVERIFY(parsed.ignored.empty());
        read.insert(parsed.state.palette);
    }
    QCOMPARE(read.size(), std::size(kPaletteCodes));

    std::set<std::string_view> ownNames;
    for (const texts::Language* l : texts::languages()) {
        const texts::ClassroomMenu& m = l->classroom;
        QCOMPARE(m.entries.size(), classroommenu::items().size());
        std::size_t row = 0;
        for (const classroommenu::Item& i : classroommenu::items()) {
            QCOMPARE(q(m.entries[row++].entry), q(i.name));
            QVERIFY2(!m.of(i.name).empty(), i.name.data());
        }
        for (const setupkeys::Choice<Palette>& choice : setupkeys::palettes())
            QVERIFY(!m.paletteName(choice.code).empty());
        QVERIFY(ownNames.insert(l->name).second);
        // Paragraphs, one a line, without empty ones.
        QVERIFY(!q(m.help).split(QLatin1Char('\n')).contains(QString()));
        QCOMPARE(q(m.help).count(QLatin1Char('\n')), 2);
    }
}

// A caption naming a colour names one the palette on the screen draws: the planet on the
// circle is light blue in the standard palette and a dark blue on the projector.
void TestClassroomMenu::paletteCaptionsNameTheirColour_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("palette");
    QTest::addColumn<QString>("named");
    QTest::addColumn<QString>("notNamed");
    QTest::newRow("German standard") << "de" << "standard" << "hellblauen" << "";
    QTest::newRow("German projector") << "de" << "projector" << " blauen" << "hell";
    QTest::newRow("English standard") << "en" << "standard" << "light blue" << "";
    QTest::newRow("English projector") << "en" << "projector" << " blue" << "light";
}

void TestClassroomMenu::paletteCaptionsNameTheirColour() {
    QFETCH(QString, language);
    QFETCH(QString, palette);
    QFETCH(QString, named);
    QFETCH(QString, notNamed);
    const texts::Language& l = *parseSetup("lang=" + language.toStdString()).state.language;
    QCOMPARE(q(l.code), language);
    const ParsedSetup setup = parseSetup("palette=" + palette.toStdString());
    QVERIFY(setup.ignored.empty());
    const QString caption = q(l.caption("Label9", *setup.state.palette));
    QVERIFY2(caption.contains(named), qPrintable(caption));
    if (!notNamed.isEmpty())
        QVERIFY2(!caption.contains(notNamed), qPrintable(caption));
    // The window made in that palette shows it.
    NullSurface surface;
    const Form1 form(surface, ",", l, *setup.state.palette);
    QCOMPARE(q(form.Label9.Caption()), caption);
    // The rest of the sentence is the standard one.
    QCOMPARE(caption.left(20), q(l.of("Label9").caption).left(20));
    for (const texts::PaletteCaption& c : l.paletteCaptions) {
        const auto rows = setupkeys::palettes();
        QVERIFY(std::any_of(rows.begin(), rows.end(), [&](const setupkeys::Choice<Palette>& row) {
            return row.object == c.palette;
        }));
        QVERIFY(!l.of(c.control).caption.empty());
    }
}

void TestClassroomMenu::englishSpeaksTheStandardTerms() {
    const texts::Language& en = texts::kEnglish;
    QCOMPARE(q(en.spokenName("cWM")), QStringLiteral("Mean anomaly M"));
    QCOMPARE(q(en.spokenName("cWE")), QStringLiteral("Eccentric anomaly E"));
    QCOMPARE(q(en.spokenName("cWny")), QStringLiteral("True anomaly \u03BD"));
    for (const char* term : {"mean anomaly M", "eccentric anomaly E", "true anomaly \u03BD"})
        QVERIFY2(q(en.classroom.help).contains(QString::fromUtf8(term)), term);
}

QTEST_APPLESS_MAIN(TestClassroomMenu)
#include "tst_classroommenu.moc"

/*
 * Table-driven check of how a requested font name turns into font families: each row gives the
 * name, the families fonts::choice must return, whether its greek flag is set, and the
 * comma-joined list fonts::families must produce, always ending in the generic sans-serif.
 */
#include "fonts.h"

#include <QTest>

#include <string>
#include <vector>

using Families = std::vector<std::string>;
// Lets the vector of family names be a QTest data column and be compared with QCOMPARE.
Q_DECLARE_METATYPE(Families)

class TestFonts : public QObject {
    Q_OBJECT
private slots:
    void choice_data();
    void choice();
};

// Every surface sets a font name by this one choice.
void TestFonts::choice_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<Families>("families");
    QTest::addColumn<bool>("greek");
    QTest::addColumn<QString>("list");

    QTest::newRow("the text font, then the fallback")
        << "Verdana" << Families{"Verdana", "DejaVu Sans"} << false
        << "Verdana, DejaVu Sans, sans-serif";
    QTest::newRow("Symbol: Greek letters from the fallback alone")
        << "Symbol" << Families{"DejaVu Sans"} << true << "DejaVu Sans, sans-serif";
    // Symbol is recognised in any letter case, but only as the whole name: the next rows show
    // "Symbols" keeping its own name first.
    QTest::newRow("Symbol in any case")
        << "sYMBOL" << Families{"DejaVu Sans"} << true << "DejaVu Sans, sans-serif";
    // The fallback is not repeated when it is already the requested font.
    QTest::newRow("the fallback named once")
        << "DejaVu Sans" << Families{"DejaVu Sans"} << false << "DejaVu Sans, sans-serif";
    QTest::newRow("a longer name is not Symbol")
        << "Symbols" << Families{"Symbols", "DejaVu Sans"} << false
        << "Symbols, DejaVu Sans, sans-serif";
}

void TestFonts::choice() {
    QFETCH(QString, name);
    QFETCH(Families, families);
    QFETCH(bool, greek);
    QFETCH(QString, list);

    const fonts::Choice chosen = fonts::choice(name.toStdString());
    QCOMPARE(chosen.families, families);
    QCOMPARE(chosen.greek, greek);
    // The joined text is checked separately from the Choice, so both entry points must agree on
    // the same name.
    QCOMPARE(QString::fromStdString(fonts::families(name.toStdString())), list);
}

QTEST_GUILESS_MAIN(TestFonts)
#include "tst_fonts.moc"

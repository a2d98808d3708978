/*
 * Checks each bar's unit table against the design's controls and each conversion of a position: to
 * its value, to its grid text and back, and to the words assistive tools read. The value rows feed
 * bars::value, bars::gridText and unit.spoken, the last read from a Form1 on a NullSurface with
 * the bar set. The round trip walks every position from each control's min to its max.
 */
#include "barunits.h"
#include "design.h"
#include "form1.h"
#include "nullsurface.h"

#include <QtTest>

// Each bar's position in the user's terms: its value, the set-up's grid both ways, and the
// words assistive tools read.
class TestBarUnits : public QObject {
    Q_OBJECT

private slots:
    void everyBarOnce();
    void values_data();
    void values();
    void gridRoundTrip();
};

// Both lists are built in table order, so the comparison also fails on a reordered, missing or
// duplicated bar, not only on a different set.
void TestBarUnits::everyBarOnce() {
    QStringList designBars;
    for (const design::Control& c : design::kControls) {
        if (c.kind == design::Kind::ScrollBar)
            designBars << QString::fromUtf8(c.name.data(), qsizetype(c.name.size()));
    }
    QStringList unitBars;
    for (const bars::Unit& u : bars::units())
        unitBars << QString::fromUtf8(u.bar.data(), qsizetype(u.bar.size()));
    QCOMPARE(unitBars, designBars);
    // 10000 positions make e's 1 (never reached) and the time's turn.
    QCOMPARE(bars::unit("HScroll1").positions, design::control("HScroll1").max + 1.0);
    // Unlike HScroll1, HScroll2's positions equal its max, so position 10000 is a whole turn of
    // 360.
    QCOMPARE(bars::unit("HScroll2").positions, double(design::control("HScroll2").max));
}

void TestBarUnits::values_data() {
    QTest::addColumn<QString>("bar");
    QTest::addColumn<int>("position");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("grid");
    QTest::addColumn<QString>("spoken");

    QTest::newRow("e at start") << "HScroll1" << 6000 << 0.6 << "0.6" << "e = 0,6";
    QTest::newRow("e lowest") << "HScroll1" << 0 << 0.0 << "0" << "e = 0";
    QTest::newRow("e highest") << "HScroll1" << 9999 << 0.9999 << "0.9999" << "e = 0,9999";
    QTest::newRow("M at start") << "HScroll2" << 1000 << 36.0 << "36" << "M = 36,0°";
    // The spoken text keeps one decimal, so 0.036° is read as 0,0° while the grid keeps every
    // digit.
    QTest::newRow("M one step") << "HScroll2" << 1 << 0.036 << "0.036" << "M = 0,0°";
    QTest::newRow("M a whole turn") << "HScroll2" << 10000 << 360.0 << "360" << "M = 360,0°";
    // Speed converts like M, 100 × 0.036 = 3.6°, but its grid shows the raw position.
    QTest::newRow("speed at start") << "HScroll3" << 100 << 3.6 << "100" << "3,6° je Schritt";
    QTest::newRow("speed highest") << "HScroll3" << 250 << 9.0 << "250" << "9,0° je Schritt";
}

void TestBarUnits::values() {
    QFETCH(QString, bar);
    QFETCH(int, position);
    QFETCH(double, value);
    QFETCH(QString, grid);
    QFETCH(QString, spoken);
    const bars::Unit& unit = bars::unit(bar.toStdString());
    QCOMPARE(bars::value(unit, position), value);
    QCOMPARE(QString::fromStdString(bars::gridText(unit, position)), grid);

    NullSurface surface;
    Form1 form(surface, ",");
    // Form_Load runs before setValue, so the position lands on a loaded form before the spoken
    // text is read.
    form.withOneRedraw([&] {
        form.Form_Load();
        form.scrollBar(unit.bar).setValue(position);
    });
    QCOMPARE(QString::fromStdString(unit.spoken(form)), spoken);
}

void TestBarUnits::gridRoundTrip() {
    // Every position of every bar, written on its grid and read back, and the grid's value as
    // the number the user reads.
    for (const bars::Unit& unit : bars::units()) {
        const design::Control& c = design::control(unit.bar);
        for (int p = c.min; p <= c.max; ++p) {
            const std::string text = bars::gridText(unit, p);
            // std::stod reads the text back, so gridText must print enough digits for each
            // position to survive, such as 0.036 for position 1.
            const long long back = bars::gridPosition(unit, std::stod(text));
            if (back != p)
                QFAIL(qPrintable(QStringLiteral("%1 at %2 reads back as %3")
                                     .arg(unit.bar.data())
                                     .arg(p)
                                     .arg(back)));
        }
    }
    // Values far out of range come back bounded at ±1000000000, not overflowed.
    QCOMPARE(bars::gridPosition(bars::unit("HScroll3"), 1e300), 1000000000LL);
    QCOMPARE(bars::gridPosition(bars::unit("HScroll1"), -1e300), -1000000000LL);
}

QTEST_APPLESS_MAIN(TestBarUnits)
#include "tst_barunits.moc"

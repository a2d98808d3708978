/*
 * Checks machineNumber and readMachineNumber, which write and read decimal numbers with a point
 * whatever the C library's locale. Each data row is repeated once for every locale in kLocales,
 * and each test switches LC_ALL through a CLibraryLocale guard before calling, so a locale that
 * changes the C library's decimal point or grouping would show up as a wrong text or a failed
 * read. Writing rounds to at most nine decimals and drops trailing zeros; reading accepts only one
 * plain form. The round-trip test ties the two together over a range of values.
 */
#include "machinenumber.h"

#include "clibrarylocale.h"

#include <QTest>

#include <clocale>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

// Numbers for other programs: written and read alike in every locale the C library can be in,
// as a Qt program on Unix runs in the user's.
class TestMachineNumber : public QObject {
    Q_OBJECT

private slots:
    void written_data();
    void written();
    void read_data();
    void read();
    void roundTrip_data();
    void roundTrip();
};

namespace {

// The plain C locale beside locales with other decimal points: a comma for de_DE and two bytes for
// ps_AF, as tst_numbertext checks.
const char* const kLocales[] = {"C", "de_DE.UTF-8", "en_US.UTF-8", "ps_AF.UTF-8"};

// Each row once per locale, the locale in the row's name.
template <typename Row> void perLocale(const char* name, Row row) {
    // The row name is formatted as "fraction, de_DE.UTF-8"; the locale is streamed first so it
    // fills the first column, and the callback then appends the remaining columns in their
    // declared order.
    for (const char* locale : kLocales)
        row(QTest::addRow("%s, %s", name, locale) << QByteArray(locale));
}

} // namespace

void TestMachineNumber::written_data() {
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("expected");
    // The inner lambda takes value, decimals and expected by reference; that is sound only because
    // perLocale calls it before row returns.
    const auto row = [](const char* name, double value, int decimals, const char* expected) {
        perLocale(name,
                  [&](QTestData& r) { r << value << decimals << QString::fromLatin1(expected); });
    };
    row("fraction", 289.2951, 3, "289.295");
    // Just above 0.0005, so rounding to three decimals goes up instead of landing exactly on a
    // tie.
    row("rounded up", 0.0005000001, 3, "0.001");
    row("trailing zeros dropped", 13.07, 3, "13.07");
    row("whole", 579.0004, 3, "579");
    row("negative", -4.25, 3, "-4.25");
    // -0.0001 rounds to zero at three decimals and must be written without a minus sign.
    row("minus zero", -0.0001, 3, "0");
    row("thousands without a separator", 1234567.5, 1, "1234567.5");
    row("no decimals", 2.5e6, 0, "2500000");
    row("nine decimals", 1.0 / 3, 9, "0.333333333");
    // Asking for twelve decimals still gives nine: the count is capped.
    row("beyond nine decimals", 1.0 / 3, 12, "0.333333333");
    // Every digit of the integer part is written out, with no exponent form and no separator.
    row("the largest double", std::numeric_limits<double>::max(), 3,
        "179769313486231570814527423731704356798070567525844996598917476803157260780028538760589558"
        "632766878171540458953514382464234321326889464182768467546703537516986049910576551282076245"
        "490090389328944075868508455133942304583236903222948165808559332123348274797826204144723168"
        "738177180919299881250404026184124858368");
    // Non-finite values come out as lowercase words, whatever the locale.
    row("not a number", std::numeric_limits<double>::quiet_NaN(), 3, "nan");
    row("infinite", std::numeric_limits<double>::infinity(), 3, "inf");
    row("minus infinite", -std::numeric_limits<double>::infinity(), 3, "-inf");
}

void TestMachineNumber::written() {
    QFETCH(QByteArray, locale);
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(QString, expected);
    const CLibraryLocale guard(LC_ALL, locale.constData());
    // Fails instead of skipping, so a locale that cannot be set never lets a row pass unchecked.
    QVERIFY2(guard.ok(), "the C library has no such locale: CTest makes it and sets LOCPATH");
    QCOMPARE(QString::fromStdString(machineNumber(value, decimals)), expected);
}

void TestMachineNumber::read_data() {
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<double>>("expected");
    const auto row = [](const char* name, const char* text, std::optional<double> expected) {
        perLocale(name, [&](QTestData& r) { r << QString::fromLatin1(text) << expected; });
    };
    row("fraction", "289.295", 289.295);
    row("negative", "-4.25", -4.25);
    row("whole", "579", 579.0);
    row("exponent", "1.5e-3", 0.0015);
    row("exponent with sign", "2E+2", 200.0);
    // Reading is strict: only a point, an optional leading minus, digits on both sides of the
    // point and an optional exponent; anything else, including a value too large for a double,
    // gives nullopt.
    row("a comma", "289,295", std::nullopt);
    row("a group separator", "1,234.5", std::nullopt);
    row("empty", "", std::nullopt);
    row("a point alone", ".", std::nullopt);
    row("no digits before the point", ".5", std::nullopt);
    row("no digits after the point", "5.", std::nullopt);
    row("a plus sign", "+5", std::nullopt);
    row("space before", " 5", std::nullopt);
    row("space after", "5 ", std::nullopt);
    row("hexadecimal", "0x10", std::nullopt);
    row("infinity", "inf", std::nullopt);
    row("not a number", "nan", std::nullopt);
    row("exponent without digits", "1e", std::nullopt);
    row("beyond a double", "1e400", std::nullopt);
    row("trailing text", "12px", std::nullopt);
}

void TestMachineNumber::read() {
    QFETCH(QByteArray, locale);
    QFETCH(QString, text);
    QFETCH(std::optional<double>, expected);
    const CLibraryLocale guard(LC_ALL, locale.constData());
    QVERIFY2(guard.ok(), "the C library has no such locale: CTest makes it and sets LOCPATH");
    const std::optional<double> actual = readMachineNumber(text.toStdString());
    // Presence is compared first so an empty result is never dereferenced; exact equality holds
    // because each text parses to the same double as its literal.
    QCOMPARE(actual.has_value(), expected.has_value());
    if (expected)
        QCOMPARE(*actual, *expected);
}

void TestMachineNumber::roundTrip_data() {
    QTest::addColumn<QByteArray>("locale");
    for (const char* locale : kLocales)
        QTest::newRow(locale) << QByteArray(locale);
}

void TestMachineNumber::roundTrip() {
    // Nine decimals of values across the figure's range come back within half the last decimal.
    QFETCH(QByteArray, locale);
    const CLibraryLocale guard(LC_ALL, locale.constData());
    QVERIFY2(guard.ok(), "the C library has no such locale: CTest makes it and sets LOCPATH");
    for (int i = -1000; i <= 1000; ++i) {
        // i from -1000 to 1000 gives values from -100000.123456789 to 100000.123456789 in steps of
        // about 100, with digits in all nine decimals.
        const double v = i * 100.000123456789;
        const std::string text = machineNumber(v, 9);
        const std::optional<double> back = readMachineNumber(text);
        QVERIFY2(back.has_value(), text.c_str());
        // Half the ninth decimal is 0.5e-9; the extra 0.1e-9 leaves room for the double's own
        // spacing, about 1.5e-11 near 100000.
        QVERIFY2(std::fabs(*back - v) <= 0.6e-9, text.c_str());
    }
}

QTEST_GUILESS_MAIN(TestMachineNumber)
#include "tst_machinenumber.moc"

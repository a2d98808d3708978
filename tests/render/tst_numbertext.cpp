/*
 * Checks fixedOneDecimal and generalNumber, which write a double with one decimal or in a general
 * form, using the separator string the caller hands in instead of the C library's decimal point.
 * Rows come from the kCases and kNotFinite tables, fed to QTest by addRows and checked through
 * formatted; processLocaleHasNoSay reruns kCases after switching LC_NUMERIC to show the process
 * locale changes nothing. largestDoubleInFull derives DBL_MAX's digits independently by long
 * multiplication, and everyEccentricity sweeps every four-decimal value the eccentricity bar can
 * give, with its expected text built digit by digit.
 */
#include "numbertext.h"

#include "clibrarylocale.h"

#include <QTest>

#include <cfloat>
#include <clocale>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace {
// Which of the two formatters a row exercises.
enum class Format { Fixed, General };

// Sends a row to fixedOneDecimal or generalNumber with the row's separator, so the tables and the
// loop in processLocaleHasNoSay share one call.
std::string formatted(Format format, double value, std::string_view separator) {
    return format == Format::Fixed ? fixedOneDecimal(value, separator)
                                   : generalNumber(value, separator);
}

// One table row; name is both the QTest row name and, in processLocaleHasNoSay, the label in the
// failure message.
struct Case {
    const char* name;
    Format format;
    double value;
    const char* separator;
    const char* expected;
};

constexpr Format F = Format::Fixed;
constexpr Format G = Format::General;

// Texts known in advance; none of the values lies exactly halfway between two tenths.
const Case kCases[] = {
    {"0.0: zero", F, 0, ".", "0.0"},
    {"0.0: below 1 a single zero", F, 0.04, ",", "0,0"},
    {"0.0: rounded up to a tenth", F, 0.06, ".", "0.1"},
    {"0.0: one digit below 10", F, 5, ".", "5.0"},
    {"0.0: rounded to the nearest tenth, up", F, 147.66, ".", "147.7"},
    {"0.0: rounded to the nearest tenth, down", F, 147.64, ",", "147,6"},
    {"0.0: rounding carries into the whole part", F, 359.96, ".", "360.0"},
    {"0.0: rounding adds a digit", F, 9.96, ",", "10,0"},
    {"0.0: no group separator", F, 1234.56, ",", "1234,6"},
    {"0.0: negative", F, -147.66, ".", "-147.7"},
    {"0.0: negative rounded to a whole", F, -0.96, ",", "-1,0"},
    {"0.0: big, every digit", F, 1e20, ".", "100000000000000000000.0"},
    {"0.0: 2^70, every digit", F, 1180591620717411303424.0, ",", "1180591620717411303424,0"},
    {"0.0: separator of two bytes", F, 147.66, "\u066B", "147\u066B7"},
    {"0.0: separator of several characters", F, 2.26, " dec ", "2 dec 3"},
    {"general: zero", G, 0, ",", "0"},
    {"general: whole", G, 1, ".", "1"},
    {"general: start eccentricity", G, 0.6, ",", "0,6"},
    {"general: four decimals", G, 0.9999, ".", "0.9999"},
    {"general: smallest step", G, 0.0001, ",", "0,0001"},
    {"general: 15 significant digits", G, 1.0 / 3, ".", "0.333333333333333"},
    {"general: the 15th digit rounded", G, 2.0 / 3, ",", "0,666666666666667"},
    {"general: binary error beyond 15 digits hidden", G, 0.1 + 0.2, ".", "0.3"},
    {"general: no trailing zeros", G, 12.5, ",", "12,5"},
    {"general: negative", G, -0.6, ",", "-0,6"},
    {"general: negative whole", G, -42, ".", "-42"},
    {"general: 15 whole digits, no group separator", G, 123456789012345, ",", "123456789012345"},
    {"general: 16 whole digits in exponent form", G, 1234567890123456, ",", "1,23456789012346e+15"},
    {"general: big", G, 1e300, ".", "1e+300"},
    {"general: largest double", G, DBL_MAX, ",", "1,79769313486232e+308"},
    {"general: small in exponent form", G, 0.00001, ".", "1e-05"},
    {"general: negative small", G, -1.5e-7, ",", "-1,5e-07"},
    {"general: smallest subnormal", G, 5e-324, ",", "4,94065645841247e-324"},
    {"general: separator of two bytes", G, 0.6, "\u066B", "0\u066B6"},
};

// Values that are no numbers: the C library's words, with no separator.
const Case kNotFinite[] = {
    {"0.0: infinite", F, std::numeric_limits<double>::infinity(), ",", "inf"},
    {"0.0: minus infinite", F, -std::numeric_limits<double>::infinity(), ".", "-inf"},
    {"0.0: not a number", F, std::numeric_limits<double>::quiet_NaN(), ",", "nan"},
    {"general: infinite", G, std::numeric_limits<double>::infinity(), ".", "inf"},
    {"general: minus infinite", G, -std::numeric_limits<double>::infinity(), ",", "-inf"},
    {"general: not a number", G, std::numeric_limits<double>::quiet_NaN(), ".", "nan"},
};

// Skip message for a locale the C library cannot switch to; here a missing locale skips, unlike
// the machine-number tests, which fail.
QString noLocale(const QString& name) {
    return QStringLiteral("no C library locale %1 here; CTest generates it under the build "
                          "folder and sets LOCPATH")
        .arg(name);
}

// The decimal digits of 2^exponent * factor, by long multiplication, without the C library.
std::string powerOfTwoTimes(unsigned long long factor, int exponent) {
    // Starts from the factor's decimal digits and doubles the digit string exponent times, each
    // pass a schoolbook multiplication by two.
    std::string digits = std::to_string(factor);
    for (int i = 0; i < exponent; ++i) {
        int carry = 0;
        // Walks from the last digit so each carry moves left; v is at most 9·2+1 = 19, so the
        // carry is only 0 or 1.
        for (auto d = digits.rbegin(); d != digits.rend(); ++d) {
            const int v = (*d - '0') * 2 + carry;
            *d = static_cast<char>('0' + v % 10);
            carry = v / 10;
        }
        // A carry left over after the first digit becomes a new leading digit, e.g. "5" doubled
        // becomes "10".
        if (carry)
            digits.insert(digits.begin(), static_cast<char>('0' + carry));
    }
    return digits;
}
} // namespace

// Needed for Format to be a QTest column; it has to follow the anonymous namespace that defines
// the enum.
Q_DECLARE_METATYPE(Format)

class TestNumberText : public QObject {
    Q_OBJECT
private slots:
    void texts_data();
    void texts();
    void notFinite_data();
    void notFinite();
    void largestDoubleInFull();
    void everyEccentricity_data();
    void everyEccentricity();
    void processLocaleHasNoSay_data();
    void processLocaleHasNoSay();
};

namespace {
// Declares the four columns and adds one row per case; separator and expected become std::string
// so the comparison is byte for byte, multi-byte separators included.
void addRows(const Case* begin, const Case* end) {
    QTest::addColumn<Format>("format");
    QTest::addColumn<double>("value");
    QTest::addColumn<std::string>("separator");
    QTest::addColumn<std::string>("expected");
    for (const Case* c = begin; c != end; ++c)
        QTest::newRow(c->name) << c->format << c->value << std::string(c->separator)
                               << std::string(c->expected);
}
} // namespace

void TestNumberText::texts_data() {
    addRows(std::begin(kCases), std::end(kCases));
}

void TestNumberText::texts() {
    QFETCH(Format, format);
    QFETCH(double, value);
    QFETCH(std::string, separator);
    QFETCH(std::string, expected);
    // Compared as QString so a mismatch prints readable text in the QTest log.
    QCOMPARE(QString::fromStdString(formatted(format, value, separator)),
             QString::fromStdString(expected));
}

void TestNumberText::notFinite_data() {
    addRows(std::begin(kNotFinite), std::end(kNotFinite));
}

void TestNumberText::notFinite() {
    // Same columns and the same check as texts; only the rows differ.
    texts();
}

// The longest text "0.0" can make: 309 digits, the separator and the decimal, also negative.
void TestNumberText::largestDoubleInFull() {
    // DBL_MAX is (2^53 − 1)·2^(1024−53), the largest 53-bit significand at the top exponent; its
    // exact decimal expansion has 309 digits.
    const std::string digits = powerOfTwoTimes((1ULL << 53) - 1, 1024 - 53);
    QCOMPARE(digits.size(), std::size_t{309});
    // The fixed format writes every integer digit of DBL_MAX, not an exponent, then the separator
    // and a zero decimal.
    QCOMPARE(QString::fromStdString(fixedOneDecimal(DBL_MAX, ",")),
             QString::fromStdString(digits + ",0"));
    // The negative value with the two-byte separator gives the longest text of all: a minus, 309
    // digits, two separator bytes and a zero.
    QCOMPARE(QString::fromStdString(fixedOneDecimal(-DBL_MAX, "\u066B")),
             QString::fromStdString("-" + digits + "\u066B0"));
}

// Every value the eccentricity bar gives, k / (9999 + 1), against its digits written out: "0"
// for 0, else "0", the separator and the four decimals of k without trailing zeros.
void TestNumberText::everyEccentricity_data() {
    QTest::addColumn<std::string>("separator");
    QTest::addColumn<QString>("processLocale"); // the C library's; empty: as the test starts
    QTest::newRow("point") << std::string(".") << QString();
    QTest::newRow("comma") << std::string(",") << QString();
    QTest::newRow("two bytes") << std::string("\u066B") << QString();
    QTest::newRow("point while the C library writes German numbers")
        << std::string(".") << QStringLiteral("de_DE.UTF-8");
}

void TestNumberText::everyEccentricity() {
    QFETCH(std::string, separator);
    QFETCH(QString, processLocale);
    std::optional<CLibraryLocale> guard;
    if (!processLocale.isEmpty()) {
        // Only LC_NUMERIC is switched, the category that sets the C library's decimal point.
        guard.emplace(LC_NUMERIC, qPrintable(processLocale));
        if (!guard->ok())
            QSKIP(qPrintable(noLocale(processLocale)));
    }
    // k from 0 to 9999 gives e = k / 10000, every value from 0 to 0.9999.
    for (int k = 0; k <= 9999; ++k) {
        std::string expected = "0";
        if (k > 0) {
            std::string decimals = std::to_string(k);
            // Left-pads to four digits, then drops trailing zeros: k = 50 gives "0050", then
            // "005", so e = 0.005 expects "0", the separator and "005".
            decimals.insert(0, 4 - decimals.size(), '0');
            while (decimals.back() == '0')
                decimals.pop_back();
            expected += separator + decimals;
        }
        // The same division as the bar's value, so the expected text is checked against exactly
        // that double, not a rounded literal.
        const double e = static_cast<double>(k) / (static_cast<double>(9999) + 1);
        const std::string actual = generalNumber(e, separator);
        // QFAIL at the first mismatch instead of QCOMPARE, so the message carries k and both
        // texts.
        if (actual != expected)
            QFAIL(qPrintable(
                QStringLiteral("k = %1: %2, expected %3")
                    .arg(k)
                    .arg(QString::fromStdString(actual), QString::fromStdString(expected))));
    }
}

// A Qt program on Unix runs with the user's LC_NUMERIC, in which the C library prints its own
// decimal point, of one byte or several: the texts stay as the front end asked.
void TestNumberText::processLocaleHasNoSay_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<std::string>("libraryPoint");
    QTest::newRow("German: a comma") << QStringLiteral("de_DE.UTF-8") << std::string(",");
    QTest::newRow("Pashto: a point of two bytes")
        << QStringLiteral("ps_AF.UTF-8") << std::string("\u066B");
}

void TestNumberText::processLocaleHasNoSay() {
    QFETCH(QString, locale);
    QFETCH(std::string, libraryPoint);
    // LC_NUMERIC is switched to the row's locale for as long as the guard lives.
    const CLibraryLocale guard(LC_NUMERIC, qPrintable(locale));
    if (!guard.ok())
        QSKIP(qPrintable(noLocale(locale)));
    // The C library does write that point, so a text taken from it unchanged would show it.
    QCOMPARE(QString::fromUtf8(std::localeconv()->decimal_point),
             QString::fromStdString(libraryPoint));

    // Reruns every fixed case under the switched locale and expects the very same texts as without
    // it.
    for (const Case& c : kCases) {
        const std::string actual = formatted(c.format, c.value, c.separator);
        // QVERIFY2 for each case names the failing one, as this loop has no data rows of its own.
        QVERIFY2(actual == c.expected,
                 qPrintable(QStringLiteral("%1: %2, expected %3")
                                .arg(QLatin1String(c.name), QString::fromStdString(actual),
                                     QString::fromUtf8(c.expected))));
    }
}

QTEST_GUILESS_MAIN(TestNumberText)
#include "tst_numbertext.moc"

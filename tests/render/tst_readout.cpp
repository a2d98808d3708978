/*
 * Checks the angle readout: readoutOf turns the angles M, E and ny, given in radians, into texts
 * in degrees with one decimal and the caller's separator, and readoutText joins them as three
 * CRLF-separated lines "M = …", "E = …", "v = …". moments runs the whole chain from computeFrame
 * at chosen times, angles puts single values into each slot in turn, and nothingWorkedOut covers a
 * Readout that was never filled.
 */
#include "expectedfigure.h"
#include "readout.h"

#include <QTest>

#include <limits>
#include <string>

namespace {
// Pi to 15 significant digits, used only to turn the test's degrees into radians.
constexpr double kPi = 3.14159265358979;
// The decimal separators an English and a German front end hand in.
const std::string kEnglish = ".";
const std::string kGerman = ",";

double radians(double degrees) {
    return degrees * kPi / 180;
}
} // namespace

class TestReadout : public QObject {
    Q_OBJECT
private slots:
    void moments_data();
    void moments();
    void angles_data();
    void angles();
    void nothingWorkedOut();
};

// The readout of whole moments of the orbit at eccentricity 0.6.
void TestReadout::moments_data() {
    QTest::addColumn<int>("time");
    QTest::addColumn<std::string>("separator");
    QTest::addColumn<QString>("expected");

    // Time 2500 of 10000 is a quarter period, so M reads 90; E and v follow from eccentricity 0.6.
    QTest::newRow("quarter period, English")
        << 2500 << kEnglish << QStringLiteral("M = 90.0°\r\nE = 119.8°\r\nv = 147.7°");
    QTest::newRow("quarter period, German")
        << 2500 << kGerman << QStringLiteral("M = 90,0°\r\nE = 119,8°\r\nv = 147,7°");
    QTest::newRow("time 0, English")
        << 0 << kEnglish << QStringLiteral("M = 0.0°\r\nE = 0.0°\r\nv = 0.0°");
    QTest::newRow("time 0, German")
        << 0 << kGerman << QStringLiteral("M = 0,0°\r\nE = 0,0°\r\nv = 0,0°");
    QTest::newRow("start, English")
        << 1000 << kEnglish << QStringLiteral("M = 36.0°\r\nE = 67.8°\r\nv = 106.7°");
    // At the end of the time scale every angle reads 360,0, not 0,0.
    QTest::newRow("end of the time scale, German")
        << 10000 << kGerman << QStringLiteral("M = 360,0°\r\nE = 360,0°\r\nv = 360,0°");
}

void TestReadout::moments() {
    QFETCH(int, time);
    QFETCH(std::string, separator);
    QFETCH(QString, expected);

    // computeFrame takes the time and the scale's maximum 10000; FrameValues supplies M, E and ny
    // in radians.
    const FrameValues f = computeFrame(orbitAt(0.6), time, 10000);
    QCOMPARE(QString::fromStdString(readoutText(readoutOf(f.M, f.E, f.ny, separator))), expected);
}

// Single angles: width of the number, group separators, values that are not numbers.
void TestReadout::angles_data() {
    QTest::addColumn<double>("angle");
    QTest::addColumn<std::string>("separator");
    QTest::addColumn<QString>("expected");

    QTest::newRow("below 10 degrees: one digit before the point")
        << radians(5) << kEnglish << QStringLiteral("5.0°");
    QTest::newRow("below 1 degree: a single zero")
        << radians(0.04) << kGerman << QStringLiteral("0,0°");
    QTest::newRow("rounded to the nearest tenth")
        << radians(147.66) << kEnglish << QStringLiteral("147.7°");
    QTest::newRow("thousands: no group separator, English")
        << radians(1234.56) << kEnglish << QStringLiteral("1234.6°");
    QTest::newRow("thousands: no group separator, German")
        << radians(1234.56) << kGerman << QStringLiteral("1234,6°");
    QTest::newRow("a separator of several bytes taken whole")
        << radians(1234.56) << std::string("\u066B") << QStringLiteral("1234\u066B6°");
    // Non-finite angles show a dash instead of a number or the C library's word.
    QTest::newRow("not a number: a dash")
        << std::numeric_limits<double>::quiet_NaN() << kEnglish << QStringLiteral("\u2013");
    QTest::newRow("infinite: a dash")
        << std::numeric_limits<double>::infinity() << kGerman << QStringLiteral("\u2013");
}

void TestReadout::angles() {
    QFETCH(double, angle);
    QFETCH(std::string, separator);
    QFETCH(QString, expected);

    // Each part holds its angle so, and each line of the label shows it after its name.
    const auto q = [](const std::string& text) { return QString::fromStdString(text); };
    // line picks the which-th CRLF-separated line of the joined readout: 0 for M, 1 for E, 2 for
    // v.
    const auto line = [&](double M, double E, double ny, int which) {
        return q(readoutText(readoutOf(M, E, ny, separator)))
            .section(QStringLiteral("\r\n"), which, which);
    };
    // The angle goes into one slot at a time with the others zero, so each field is checked on its
    // own.
    QCOMPARE(q(readoutOf(angle, 0, 0, separator).M), expected);
    QCOMPARE(q(readoutOf(0, angle, 0, separator).E), expected);
    QCOMPARE(q(readoutOf(0, 0, angle, separator).ny), expected);
    QCOMPARE(line(angle, 0, 0, 0), QStringLiteral("M = ") + expected);
    QCOMPARE(line(0, angle, 0, 1), QStringLiteral("E = ") + expected);
    QCOMPARE(line(0, 0, angle, 2), QStringLiteral("v = ") + expected);
}

// A readout nothing was worked out for shows nothing, not three bare names.
void TestReadout::nothingWorkedOut() {
    // A default Readout counts as empty and joins to an empty string.
    QVERIFY(Readout{}.empty());
    QCOMPARE(QString::fromStdString(readoutText(Readout{})), QString());
    // A NaN angle still yields a readout, holding a dash in its place, so it is not empty.
    QVERIFY(!readoutOf(std::numeric_limits<double>::quiet_NaN(), 0, 0, kEnglish).empty());
}

QTEST_GUILESS_MAIN(TestReadout)
#include "tst_readout.moc"

#include "expectedfigure.h"
#include "options.h"
#include "recordingsurface.h"
#include "redraw.h"

#include <QLocale>
#include <QTest>

#include <clocale>
#include <string>

namespace {
std::string quarterPeriodReadout(const std::string& separator) {
    RecordingSurface surface;
    return readoutText(
        Redraw(surface, orbitAt(0.6), separator).zeichnen(2500, 10000, Options::start()));
}

std::string expectedReadout(const std::string& separator) {
    return "M = 90" + separator + "0°\r\nE = 119" + separator + "8°\r\nv = 147" + separator + "7°";
}
} // namespace

// The front end hands the redraw the decimal separator of the locale the program starts in,
// as Qt reads it; the C library, set to that locale by the application object, has no say.
// CTest runs this suite once per locale, naming in KEPLER_EXPECTED_DECIMAL the separator that
// locale uses.
class TestSystemReadout : public QObject {
    Q_OBJECT
private slots:
    void followsStartLocale();
    void separatorAsHandedIn_data();
    void separatorAsHandedIn();
};

// What the desktop hands in, QLocale().decimalPoint(), is the locale's separator, and the
// readout carries it.
void TestSystemReadout::followsStartLocale() {
    const QString separator = qEnvironmentVariable("KEPLER_EXPECTED_DECIMAL");
    if (separator.isEmpty())
        QSKIP("run through CTest, which sets the locale and the expected separator");

    QCOMPARE(QLocale().decimalPoint(), separator);
    const std::string handedIn = QLocale().decimalPoint().toStdString();
    QCOMPARE(quarterPeriodReadout(handedIn), expectedReadout(separator.toStdString()));
}

// Whichever locale the process runs in, the readout shows the separator handed in and nothing
// the C library would print.
void TestSystemReadout::separatorAsHandedIn_data() {
    QTest::addColumn<std::string>("separator");
    QTest::newRow("point") << std::string(".");
    QTest::newRow("comma") << std::string(",");
}

void TestSystemReadout::separatorAsHandedIn() {
    QFETCH(std::string, separator);
    QCOMPARE(quarterPeriodReadout(separator), expectedReadout(separator));
    // The German run only shows something if the C library does print a comma.
    if (qEnvironmentVariable("KEPLER_EXPECTED_DECIMAL") == QLatin1String(",") &&
        std::string(std::localeconv()->decimal_point) != ",")
        QSKIP("the C library found no German locale (see LOCPATH in the CMake file)");
}

QTEST_GUILESS_MAIN(TestSystemReadout)
#include "tst_systemreadout.moc"

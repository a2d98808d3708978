#include "expectedfigure.h"
#include "fakehost.h"
#include "recordingsurface.h"
#include "redraw.h"

#include <QTest>

// The redraw writes the readout in the locale the program was started with. CTest runs this
// suite once per locale, naming in KEPLER_EXPECTED_DECIMAL the separator that locale uses.
class TestSystemReadout : public QObject {
    Q_OBJECT
private slots:
    void followsStartLocale();
};

void TestSystemReadout::followsStartLocale() {
    const QString separator = qEnvironmentVariable("KEPLER_EXPECTED_DECIMAL");
    if (separator.isEmpty())
        QSKIP("run through CTest, which sets the locale and the expected separator");

    const OrbitState o = orbitAt(0.6);
    RecordingSurface surface;
    FakeHost host;
    host.time = 2500;
    Redraw(surface, host, o).zeichnen();

    const QString expected = QStringLiteral("M = 90") + separator +
                             QStringLiteral("0°\r\nE = 119") + separator +
                             QStringLiteral("8°\r\nv = 147") + separator + QStringLiteral("7°");
    QCOMPARE(host.readout, expected);
}

QTEST_GUILESS_MAIN(TestSystemReadout)
#include "tst_systemreadout.moc"

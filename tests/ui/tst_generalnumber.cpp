/*
 * Checks generalNumber against every eccentricity the bar can produce, in three locales. Each data
 * row supplies a locale and its expected decimal separator. The test builds the expected text by
 * hand for each k and stops at the first k whose text differs.
 */
#include "generalnumber.h"

#include <QtTest>

class TestGeneralNumber : public QObject {
    Q_OBJECT

private slots:
    void everyEccentricity_data();
    void everyEccentricity();
};

void TestGeneralNumber::everyEccentricity_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("separator");
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates) << ".";
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << ",";
    QTest::newRow("C") << QLocale::c() << ".";
}

// Every value the eccentricity bar gives, k / 10000, against its digits written out: "0" for
// 0, else "0", the separator and the four decimals of k without trailing zeros.
void TestGeneralNumber::everyEccentricity() {
    QFETCH(QLocale, locale);
    QFETCH(QString, separator);
    for (int k = 0; k <= 9999; ++k) {
        QString expected = QStringLiteral("0");
        if (k > 0) {
            // Padding to four digits and dropping trailing zeros turns k = 5 into "0005", giving
            // "0.0005", and k = 6000 into "6", giving "0.6" (German "0,6").
            QString decimals = QString::number(k).rightJustified(4, QLatin1Char('0'));
            while (decimals.endsWith(QLatin1Char('0')))
                decimals.chop(1);
            expected += separator + decimals;
        }
        // The same division HScroll1_Change uses, with the bar's maximum of 9999: value / (max +
        // 1).
        const double e = static_cast<double>(k) / (static_cast<double>(9999) + 1);
        const QString actual = generalNumber(e, locale);
        if (actual != expected)
            QFAIL(
                qPrintable(QStringLiteral("k = %1: %2, expected %3").arg(k).arg(actual, expected)));
    }
}

QTEST_MAIN(TestGeneralNumber)
#include "tst_generalnumber.moc"

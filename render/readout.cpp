#include "readout.h"

#include <cmath>

QString readoutDegrees(double radians, const QLocale& locale) {
    if (!std::isfinite(radians))
        return QStringLiteral(u"\u2013");
    const double degrees = radians * 180 / 3.14159265358979;
    // Digits and sign stay plain ASCII as in the pattern; only the separator is the locale's.
    QString text = QString::number(degrees, 'f', 1);
    const qsizetype point = text.lastIndexOf(u'.');
    if (point >= 0)
        text.replace(point, 1, locale.decimalPoint());
    return text + u'\u00B0';
}

QString readoutText(double M, double E, double ny, const QLocale& locale) {
    const QString crlf = QStringLiteral("\r\n");
    return QStringLiteral("M = ") + readoutDegrees(M, locale) + crlf + QStringLiteral("E = ") +
           readoutDegrees(E, locale) + crlf + QStringLiteral("v = ") + readoutDegrees(ny, locale);
}

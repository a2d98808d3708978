#include "readout.h"

#include <cmath>

namespace {
// Appends instead of returning, so that the whole readout grows in one buffer.
void appendDegrees(QString& text, double radians, const QString& decimalPoint) {
    if (!std::isfinite(radians)) {
        text += u'\u2013';
        return;
    }
    const double degrees = radians * 180 / 3.14159265358979;
    // Digits and sign stay plain ASCII as in the pattern; only the separator is the locale's.
    const QString digits = QString::number(degrees, 'f', 1);
    const qsizetype point = digits.lastIndexOf(u'.');
    if (point >= 0) {
        text += QStringView(digits).first(point);
        text += decimalPoint;
        text += QStringView(digits).sliced(point + 1);
    } else {
        text += digits;
    }
    text += u'\u00B0';
}
} // namespace

QString readoutDegrees(double radians, const QLocale& locale) {
    QString text;
    appendDegrees(text, radians, locale.decimalPoint());
    return text;
}

QString readoutText(double M, double E, double ny, const QLocale& locale) {
    return readoutText(M, E, ny, locale.decimalPoint());
}

QString readoutText(double M, double E, double ny, const QString& decimalPoint) {
    QString text;
    text.reserve(48); // three lines of up to "v = -12345.6°" and two CR LF
    text += u"M = ";
    appendDegrees(text, M, decimalPoint);
    text += u"\r\nE = ";
    appendDegrees(text, E, decimalPoint);
    text += u"\r\nv = ";
    appendDegrees(text, ny, decimalPoint);
    return text;
}

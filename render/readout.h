#pragma once

#include <QLocale>
#include <QString>

// One angle for the readout: its degrees in the pattern "0.0" (no group separators, one
// decimal) with the decimal separator of `locale`, followed by the degree sign. An angle that
// is not a finite number shows as a dash without a degree sign.
QString readoutDegrees(double radians, const QLocale& locale);

// The three lines "M = …", "E = …" and "v = …", joined by CR LF, no line break after the last.
QString readoutText(double M, double E, double ny, const QLocale& locale);
// The same with the locale's decimal separator looked up beforehand, once rather than per line.
QString readoutText(double M, double E, double ny, const QString& decimalPoint);

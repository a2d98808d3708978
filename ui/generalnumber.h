#pragma once

#include <QLocale>
#include <QString>

// `value` in the general number format: up to 15 significant digits, no trailing zeros, no
// group separators, the decimal separator of `locale`.
QString generalNumber(double value, const QLocale& locale = QLocale());

/*
 * Formats a double with up to 15 significant digits and no group separators.
 */
#include "generalnumber.h"

QString generalNumber(double value, const QLocale& locale) {
    QLocale plain = locale;
    plain.setNumberOptions(plain.numberOptions() | QLocale::OmitGroupSeparator);
    return plain.toString(value, 'g', 15);
}

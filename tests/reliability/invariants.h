#pragma once

#include "form1.h"

#include <QLocale>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <cmath>

// What must hold between any two user actions, whatever came before. Returns what is broken,
// or an empty string.
inline QString brokenInvariant(const Form1& form, QSize windowSize) {
    const bool circle = form.cKB.Value() == 1;
    for (const CheckBox* box : {&form.cP1, &form.cWM, &form.cP2, &form.cWE, &form.cPrj}) {
        if (box->isEnabled() != circle)
            return QStringLiteral("%1 is %2 while cKB is %3")
                .arg(box->objectName(), box->isEnabled() ? "enabled" : "disabled",
                     circle ? "checked" : "unchecked");
    }
    for (const CheckBox* box : {&form.cP, &form.cWny, &form.cKB, &form.Check1}) {
        if (!box->isEnabled())
            return box->objectName() + QStringLiteral(" is disabled");
    }

    const int k = form.HScroll1.Value();
    if (k < 0 || k > 9999)
        return QStringLiteral("HScroll1 at %1").arg(k);
    if (form.orbit().e != k / 10000.0)
        return QStringLiteral("e = %1 with HScroll1 at %2").arg(form.orbit().e, 0, 'g', 17).arg(k);
    // The eccentricity in plain decimals, written out here digit by digit.
    QString decimals = QString::number(k).rightJustified(4, QLatin1Char('0'));
    while (decimals.endsWith(QLatin1Char('0')))
        decimals.chop(1);
    const QString label = decimals.isEmpty()
                              ? QStringLiteral("e = 0")
                              : QStringLiteral("e = 0") + QLocale().decimalPoint() + decimals;
    if (form.Label1.Caption() != label)
        return QStringLiteral("Label1 shows \"%1\", expected \"%2\"")
            .arg(form.Label1.Caption(), label);

    const int time = form.HScroll2.Value();
    if (time < 0 || time > 10000)
        return QStringLiteral("time at %1").arg(time);
    const int speed = form.HScroll3.Value();
    if (speed < 1 || speed > 250)
        return QStringLiteral("speed at %1").arg(speed);

    const QStringList lines = form.Label10.Caption().split(QStringLiteral("\r\n"));
    static const QRegularExpression line(QStringLiteral("^([MEv]) = (\\d{1,3})[.,](\\d)°$"));
    const char names[] = {'M', 'E', 'v'};
    if (lines.size() != 3)
        return QStringLiteral("readout \"%1\" has %2 lines")
            .arg(form.Label10.Caption())
            .arg(lines.size());
    for (int i = 0; i < 3; ++i) {
        const QRegularExpressionMatch match = line.match(lines[i]);
        if (!match.hasMatch() || match.captured(1) != QLatin1Char(names[i]))
            return QStringLiteral("readout line \"%1\"").arg(lines[i]);
        const double degrees = match.captured(2).toInt() + match.captured(3).toInt() / 10.0;
        if (degrees < 0 || degrees > 360)
            return QStringLiteral("readout line \"%1\" out of 0..360").arg(lines[i]);
        // M is the time as a fraction of a full turn, rounded to a tenth of a degree.
        if (i == 0 && std::abs(degrees - time * 0.036) > 0.05 + 1e-9)
            return QStringLiteral("readout \"%1\" at time %2").arg(lines[i]).arg(time);
    }

    if (form.Timer1.Enabled() != (form.Check1.Value() == 1))
        return QStringLiteral("Timer1 %1 with Check1 at %2")
            .arg(form.Timer1.Enabled() ? "running" : "stopped")
            .arg(form.Check1.Value());
    if (form.size() != windowSize)
        return QStringLiteral("window %1 x %2").arg(form.width()).arg(form.height());
    return {};
}

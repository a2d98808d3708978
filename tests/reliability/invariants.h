/*
 * Describes what must hold in the program's form models and in the Qt widgets that show them, as
 * text: each check returns a description of the first problem it finds, or an empty string.
 * brokenInvariant runs the model checks first, the widget checks only when the models pass, and
 * then compares the real timer, the window state and the window size. A caller passes the window
 * size it recorded at the start, and optionally the window's real timer.
 */
#pragma once

#include "mainwindow.h"

#include <QLocale>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <cmath>
#include <string_view>

namespace invariants {

// brokenView walks these name lists alone, so a widget missing from them goes unchecked.
inline const char* const kBoxes[] = {"cP",  "cWny", "cKB",  "cP1",   "cWM",
                                     "cP2", "cWE",  "cPrj", "Check1"};
inline const char* const kBars[] = {"HScroll1", "HScroll2", "HScroll3"};
inline const char* const kLabels[] = {"Label1", "Label2", "Label3", "Label4",  "Label5", "Label6",
                                      "Label7", "Label8", "Label9", "Label10", "Label11"};

// Uses the view's explicit length, since a string_view need not end in a null byte.
inline QString text(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

// The widgets show what their models hold: check marks and greying, values and ranges,
// captions (a widget shows CR LF as a line break).
inline QString brokenView(MainWindow& window) {
    Form1& form = window.form();
    for (const char* name : kBoxes) {
        const CheckBox& model = form.checkBox(name);
        CheckBoxView& view = window.checkBox(name);
        // Compares addresses: the widget must hold the very model in the form, not a copy with
        // equal values.
        if (&view.model() != &model)
            return QStringLiteral("the %1 widget shows another model").arg(name);
        // A value of 1 must show a check mark; any other value must show unchecked, and no partial
        // state is accepted.
        if (view.checkState() != (model.Value() == 1 ? Qt::Checked : Qt::Unchecked))
            return QStringLiteral("%1 shows check state %2 for the value %3")
                .arg(name)
                .arg(int(view.checkState()))
                .arg(model.Value());
        if (view.isEnabled() != model.Enabled())
            return QStringLiteral("%1 looks %2 while its model is %3")
                .arg(name, view.isEnabled() ? "enabled" : "greyed",
                     model.Enabled() ? "enabled" : "disabled");
    }
    for (const char* name : kBars) {
        const ScrollBar& model = form.scrollBar(name);
        ScrollBarView& view = window.scrollBar(name);
        if (&view.model() != &model)
            return QStringLiteral("the %1 widget shows another model").arg(name);
        // Between two actions no thumb is held: the thumb stands at the value.
        if (model.dragging() || view.isSliderDown())
            return QStringLiteral("%1 still dragged").arg(name);
        // Both the value and the thumb position must equal the model value, since a thumb left
        // behind by dragging would differ from the value.
        if (view.value() != model.Value() || view.sliderPosition() != model.Value())
            return QStringLiteral("%1 shows %2 (thumb at %3) for the value %4")
                .arg(name)
                .arg(view.value())
                .arg(view.sliderPosition())
                .arg(model.Value());
        if (view.minimum() != model.Min() || view.maximum() != model.Max() ||
            view.singleStep() != model.SmallChange() || view.pageStep() != model.LargeChange())
            return QStringLiteral("%1 shows the range %2..%3, steps %4 and %5")
                .arg(name)
                .arg(view.minimum())
                .arg(view.maximum())
                .arg(view.singleStep())
                .arg(view.pageStep());
    }
    for (const char* name : kLabels) {
        const Label& model = form.label(name);
        LabelView& view = window.label(name);
        if (&view.model() != &model)
            return QStringLiteral("the %1 widget shows another model").arg(name);
        QString caption = text(model.Caption());
        // Only the CR LF pair becomes a line break; a lone CR or LF in a caption is compared as it
        // stands.
        caption.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        if (view.text() != caption)
            return QStringLiteral("%1 shows \"%2\" for the caption \"%3\"")
                .arg(name, view.text(), caption);
    }
    return {};
}

// The models agree with each other and hold sane values.
inline QString brokenModels(const Form1& form) {
    // The five circle options must be enabled exactly when cKB is checked, while the other four
    // boxes must be enabled in every case.
    const bool circle = form.cKB.Value() == 1;
    for (const CheckBox* box : {&form.cP1, &form.cWM, &form.cP2, &form.cWE, &form.cPrj}) {
        if (box->Enabled() != circle)
            return QStringLiteral("%1 is %2 while cKB is %3")
                .arg(text(box->design().name), box->Enabled() ? "enabled" : "disabled",
                     circle ? "checked" : "unchecked");
    }
    for (const CheckBox* box : {&form.cP, &form.cWny, &form.cKB, &form.Check1}) {
        if (!box->Enabled())
            return text(box->design().name) + QStringLiteral(" is disabled");
    }

    const int k = form.HScroll1.Value();
    if (k < 0 || k > 9999)
        return QStringLiteral("HScroll1 at %1").arg(k);
    // Compared with !=, so e must come from the same division: 6000 gives exactly 6000 / 10000.0.
    if (form.orbit().e != k / 10000.0)
        return QStringLiteral("e = %1 with HScroll1 at %2").arg(form.orbit().e, 0, 'g', 17).arg(k);
    // The eccentricity in plain decimals, written out here digit by digit.
    QString decimals = QString::number(k).rightJustified(4, QLatin1Char('0'));
    // For k = 6000 the padded 6000 loses its trailing zeros to 6, giving e = 0.6 with the locale's
    // decimal point; k = 5 pads to 0005 and gives e = 0.0005; k = 0 chops to nothing and gives e =
    // 0.
    while (decimals.endsWith(QLatin1Char('0')))
        decimals.chop(1);
    const QString label = decimals.isEmpty()
                              ? QStringLiteral("e = 0")
                              : QStringLiteral("e = 0") + QLocale().decimalPoint() + decimals;
    if (text(form.Label1.Caption()) != label)
        return QStringLiteral("Label1 holds \"%1\", expected \"%2\"")
            .arg(text(form.Label1.Caption()), label);

    const int time = form.HScroll2.Value();
    if (time < 0 || time > 10000)
        return QStringLiteral("time at %1").arg(time);
    const int speed = form.HScroll3.Value();
    if (speed < 1 || speed > 250)
        return QStringLiteral("speed at %1").arg(speed);

    const QString readout = text(form.Label10.Caption());
    const QStringList lines = readout.split(QStringLiteral("\r\n"));
    // Each readout line must name M, E and v in that order, with one to three whole digits, a
    // point or comma, and exactly one decimal.
    static const QRegularExpression line(QStringLiteral("^([MEv]) = (\\d{1,3})[.,](\\d)°$"));
    const char names[] = {'M', 'E', 'v'};
    if (lines.size() != 3)
        return QStringLiteral("readout \"%1\" has %2 lines").arg(readout).arg(lines.size());
    for (int i = 0; i < 3; ++i) {
        const QRegularExpressionMatch match = line.match(lines[i]);
        if (!match.hasMatch() || match.captured(1) != QLatin1Char(names[i]))
            return QStringLiteral("readout line \"%1\"").arg(lines[i]);
        // The captures 44 and 4 give 44.4; for M at time 1234, 1234 · 0.036 = 44.424°, within the
        // 0.05 allowed for rounding to a tenth, plus 1e-9 for floating-point noise.
        const double degrees = match.captured(2).toInt() + match.captured(3).toInt() / 10.0;
        if (degrees < 0 || degrees > 360)
            return QStringLiteral("readout line \"%1\" out of 0..360").arg(lines[i]);
        // M is the time as a fraction of a full turn, rounded to a tenth of a degree.
        if (i == 0 && std::abs(degrees - time * 0.036) > 0.05 + 1e-9)
            return QStringLiteral("readout \"%1\" at time %2").arg(lines[i]).arg(time);
    }

    // The model's timer must run exactly while Check1 holds 1.
    if (form.Timer1.Enabled() != (form.Check1.Value() == 1))
        return QStringLiteral("Timer1 %1 with Check1 at %2")
            .arg(form.Timer1.Enabled() ? "running" : "stopped")
            .arg(form.Check1.Value());
    return {};
}

} // namespace invariants

// What must hold between any two user actions, whatever came before: in the models, in the
// widgets that show them, in the window. `realTimer`, where the test knows it, is the window's
// own timer, which must run exactly while the model's does. Returns what is broken, or an
// empty string.
inline QString brokenInvariant(MainWindow& window, QSize windowSize,
                               const QTimer* realTimer = nullptr) {
    Form1& form = window.form();
    // Models come first, so a broken model is reported rather than the widget mismatch that
    // follows from it.
    QString broken = invariants::brokenModels(form);
    if (broken.isEmpty())
        broken = invariants::brokenView(window);
    if (!broken.isEmpty())
        return broken;
    // A null realTimer skips this check.
    if (realTimer && realTimer->isActive() != form.Timer1.Enabled())
        return QStringLiteral("the window's timer is %1 while Timer1 is %2")
            .arg(realTimer->isActive() ? "running" : "stopped",
                 form.Timer1.Enabled() ? "enabled" : "disabled");
    // Minimized maps to 1 and maximized to 2, with minimized taking precedence if the window
    // reports both; any other state maps to 0.
    const int state = window.isMinimized() ? 1 : window.isMaximized() ? 2 : 0;
    if (form.WindowState != state)
        return QStringLiteral("WindowState %1 for a window in state %2")
            .arg(form.WindowState)
            .arg(state);
    // The window must keep the size the caller recorded before the actions began.
    if (window.size() != windowSize)
        return QStringLiteral("window %1 x %2").arg(window.width()).arg(window.height());
    return {};
}

/*
 * Exercises the animation window Form1 as a whole. The tests cover its design and start-up state,
 * its fixed layout given in twips, its accessible names, the check-box cascades and interlocks,
 * the timer, the number texts per locale, and keyboard and mouse input. Most tests attach a Log
 * after setup and compare the exact order of handlers entered and redraws finished that one action
 * produces. Tests that change the default locale rely on initTestCase and cleanup to reset it to
 * US English, so every test starts with a decimal point. Geometry is checked as twips divided by
 * 15 per pixel.
 */
#include "form1.h"
#include "mousedrag.h"

#include <QAccessible>
#include <QtTest>

#include <cmath>

class TestForm1 : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void designState();
    void startState();
    void window();
    void layout_data();
    void layout();
    void accessibleNames();

    void cascade_data();
    void cascade();
    void interlocks();

    void timerTick_data();
    void timerTick();
    void animationSwitch();
    void eLabel_data();
    void eLabel();
    void resizeAndMinimise();
    void userLocale();

    void focusOrder_data();
    void focusOrder();
    void keysOnFocusedBars_data();
    void keysOnFocusedBars();
    void spaceOnFocusedBox();
    void thumbDrag_data();
    void thumbDrag();
};

namespace {

// Used both as default locales and to format the expected angle texts.
const QLocale english(QLocale::English, QLocale::UnitedStates);
const QLocale german(QLocale::German, QLocale::Germany);

// The handlers in the order they are entered, with "zeichnen" for each finished redraw.
struct Log {
    // A handler's name is logged on entry and "zeichnen" is logged when a redraw finishes. A
    // handler entered from inside another therefore appears before the outer handler's redraw.
    QStringList entries;
    explicit Log(Form1& form) {
        QObject::connect(&form, &Form1::handlerEntered,
                         [this](const char* name) { entries << QLatin1String(name); });
        QObject::connect(&form, &Form1::redrawn, [this] { entries << QStringLiteral("zeichnen"); });
    }
};

void show(Form1& form) {
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
}

// The keyboard tests need an active window, because focus and key events reach a widget only in
// the active window.
void showActive(Form1& form) {
    show(form);
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
}

// A click on the box's square, where every style takes it.
void click(CheckBox& box) {
    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(7, box.height() / 2));
}

// Tests name their controls by object name, so both helpers look the child up by that name.
CheckBox& boxNamed(Form1& form, const QString& name) {
    auto* box = form.findChild<CheckBox*>(name);
    Q_ASSERT(box);
    return *box;
}

ScrollBar& barNamed(Form1& form, const QString& name) {
    auto* bar = form.findChild<ScrollBar*>(name);
    Q_ASSERT(bar);
    return *bar;
}

// Label1's top edge, 7530 twips, in centimetres as the window reports it.
const float T = static_cast<float>(7530 * 2.54 / 1440);

} // namespace

// Both this setup and cleanup reset the default locale, so that eLabel and userLocale leave no
// locale behind for the next test.
void TestForm1::initTestCase() {
    QLocale::setDefault(english);
}

void TestForm1::cleanup() {
    QLocale::setDefault(english);
}

// The form has not been shown yet, so no handler has run. There are no redraws, the bars hold
// their design values, and e and both axes are still zero.
void TestForm1::designState() {
    Form1 form;
    QCOMPARE(form.redrawCount(), 0);
    QCOMPARE(form.Label1.Caption(), QStringLiteral("e = 0"));
    QCOMPARE(form.Label10.Caption(), QString());
    QCOMPARE(form.HScroll1.Value(), 0);
    QCOMPARE(form.HScroll1.Max(), 9999);
    QCOMPARE(form.HScroll2.Value(), 0);
    QCOMPARE(form.HScroll2.Max(), 10000);
    QCOMPARE(form.HScroll3.Value(), 100);
    QCOMPARE(form.HScroll3.minimum(), 1);
    QCOMPARE(form.HScroll3.Max(), 250);
    QCOMPARE(form.Check1.Value(), 0);
    QVERIFY(!form.Timer1.Enabled());
    QCOMPARE(form.orbit().e, 0.0);
    QCOMPARE(form.orbit().a, 0.0);
    QCOMPARE(form.orbit().b, 0.0);
}

void TestForm1::startState() {
    Form1 form;
    Log log(form);
    // The start-up handlers run during show itself, so the log is complete at the next check.
    // Waiting for the window to be exposed adds nothing to it.
    form.show();
    // Load sets e (redraw at time 0), then the time (redraw at 1000); showing resizes.
    const QStringList startUp{"Form_Load", "HScroll1_Change", "zeichnen", "HScroll2_Change",
                              "zeichnen",  "Form_Resize",     "zeichnen"};
    QCOMPARE(log.entries, startUp);
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(log.entries, startUp);
    QCOMPARE(form.redrawCount(), 3);

    QCOMPARE(form.HScroll1.Value(), 6000);
    QCOMPARE(form.HScroll2.Value(), 1000);
    QCOMPARE(form.HScroll3.Value(), 100);
    // e = 0.6 comes from the bar value 6000 divided by 10000.
    QCOMPARE(form.Label1.Caption(), QStringLiteral("e = 0.6"));
    // A time of 1000 out of 10000 gives M = 360 × 1000 / 10000 = 36.0°.
    QCOMPARE(form.Label10.Caption(), QStringLiteral("M = 36.0°\r\nE = 67.8°\r\nv = 106.7°"));
    QCOMPARE(form.orbit().e, 0.6);
    QCOMPARE(form.Label1.Top(), T);
    // T is about 13.28, so a ≈ 5.977 and b = a · √(1 − 0.6²) = 0.8a ≈ 4.782, which lies within
    // 0.005 of 4.78.
    QCOMPARE(form.orbit().a, static_cast<double>(T) * 0.45);
    QCOMPARE(form.orbit().my, static_cast<double>(T) * 0.5);
    QCOMPARE(form.orbit().mx, static_cast<double>(T) * 0.5 + 1);
    QVERIFY(std::abs(form.orbit().b - 4.78) < 0.005);
    QCOMPARE(form.Check1.Value(), 0);
    QVERIFY(!form.Timer1.Enabled());

    // All eight display boxes start enabled, and only cPrj starts unchecked.
    for (CheckBox* box : {&form.cP, &form.cWny, &form.cKB, &form.cP1, &form.cWM, &form.cP2,
                          &form.cWE, &form.cPrj}) {
        QVERIFY2(box->isEnabled(), qPrintable(box->objectName()));
        QCOMPARE(box->Value(), box == &form.cPrj ? 0 : 1);
    }
    QCOMPARE(form.focusWidget(), &form.HScroll1);
}

// Equal minimum and maximum sizes fix the window at 775 × 614 pixels, with no minimise or maximise
// button. P's rectangle is the twips 45, 30, 8685, 7410 divided by 15.
void TestForm1::window() {
    Form1 form;
    QCOMPARE(form.windowTitle(), QStringLiteral("Animation zur Keplerschen Gleichung"));
    QCOMPARE(form.size(), QSize(775, 614));
    QCOMPARE(form.minimumSize(), QSize(775, 614));
    QCOMPARE(form.maximumSize(), QSize(775, 614));
    const Qt::WindowFlags flags = form.windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(flags & Qt::WindowSystemMenuHint);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QCOMPARE(form.palette().color(QPalette::Window), QColor(64, 0, 0));
    QCOMPARE(form.P.geometry(), QRect(3, 2, 579, 494));
}

// Fixed compares the whole rectangle, AutoSize only the top-left corner, and AutoHeight the corner
// and the width, leaving the grown side free.
enum Sizing { Fixed, AutoSize, AutoHeight };

void TestForm1::layout_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("twips");
    QTest::addColumn<int>("sizing");
    QTest::addColumn<int>("fontPixels");
    QTest::addColumn<QString>("caption");
    // Keeps each row to one line: name, twip rectangle, sizing, font size in pixels and expected
    // caption, where empty means no caption check.
    auto row = [](const char* name, int left, int top, int width, int height, Sizing sizing,
                  int pixels, const QString& caption) {
        QTest::newRow(name) << QString::fromLatin1(name) << QRect(left, top, width, height)
                            << int(sizing) << pixels << caption;
    };
    row("HScroll1", 2310, 7875, 8475, 240, Fixed, 13, {});
    row("Label1", 2325, 7530, 525, 240, AutoSize, 13, "e = 0");
    row("HScroll2", 2310, 8175, 8475, 240, Fixed, 13, {});
    row("Check1", 2355, 8670, 1515, 285, Fixed, 13, "Animation");
    row("HScroll3", 6105, 8685, 2625, 255, Fixed, 13, {});
    row("Label2", 225, 7875, 1875, 240, AutoSize, 13, "num. Exzentrizität:");
    row("Label3", 1065, 8160, 1035, 240, AutoSize, 13, "Zeitpunkt:");
    row("Label4", 4260, 8685, 1665, 240, AutoSize, 13, "Geschwindigkeit:");
    row("cKB", 9150, 5595, 1260, 285, Fixed, 11, "Kreisbahn");
    row("cP1", 9375, 5895, 1440, 285, Fixed, 11, "virt. Planet 1");
    row("cP2", 9375, 6615, 1425, 285, Fixed, 11, "virt. Planet 2");
    row("cWM", 9585, 6165, 1125, 285, Fixed, 11, "Winkel M");
    row("cWE", 9600, 6870, 1095, 285, Fixed, 11, "Winkel E");
    row("cWny", 9390, 5235, 885, 285, Fixed, 11, "Winkel");
    row("Label5", 10320, 5265, 90, 195, AutoSize, 11, "ν");
    row("Label6", 8790, 4590, 975, 240, AutoSize, 13, "Anzeigen:");
    row("P", 45, 30, 8685, 7410, Fixed, 13, {});
    row("Label7", 8730, 120, 2625, 840, AutoHeight, 12,
        "Der Winkel M nimmt proportional zur Zeit zu, d.h. der graue Planet bewegt sich "
        "gleichmäßig.");
    row("Label8", 8730, 1245, 2580, 1095, Fixed, 12,
        "Der Winkel E ist die Lösung der Keplerschen Gleichung  E = M + e · sin(E).");
    row("Label9", 8730, 2130, 2655, 1395, Fixed, 12,
        "Die Position des echten Planeten ergibt sich aus der senkrechten Projektion des "
        "hellblauen Planeten auf die Ellipse.");
    row("Label10", 8730, 3540, 1395, 615, Fixed, 12, {});
    row("Label11", 9525, 8970, 2055, 195, AutoSize, 11, {});
    row("cP", 9165, 4935, 885, 285, Fixed, 11, "Planet");
    row("cPrj", 9375, 7230, 1350, 285, Fixed, 11, "Projektion");
}

void TestForm1::layout() {
    QFETCH(QString, name);
    QFETCH(QRect, twips);
    QFETCH(int, sizing);
    QFETCH(int, fontPixels);
    QFETCH(QString, caption);
    Form1 form;
    show(form);
    auto* widget = form.findChild<QWidget*>(name);
    QVERIFY(widget);
    // Integer division truncates. For example, Check1's 2355, 8670, 1515, 285 twips become 157,
    // 578, 101, 19 pixels.
    const QRect design(twips.x() / 15, twips.y() / 15, twips.width() / 15, twips.height() / 15);
    switch (sizing) {
    case Fixed:
        QCOMPARE(widget->geometry(), design);
        break;
    case AutoSize:
        QCOMPARE(widget->pos(), design.topLeft());
        break;
    case AutoHeight:
        QCOMPARE(widget->pos(), design.topLeft());
        QCOMPARE(widget->width(), design.width());
        break;
    }
    // QRect's right() is x + width − 1, so a value below 775 keeps the last pixel inside the
    // window.
    QVERIFY2(widget->geometry().right() < 775 && widget->geometry().bottom() < 614,
             "inside the window");
    QCOMPARE(widget->font().pixelSize(), fontPixels);
    QVERIFY(widget->font().families().startsWith(QStringLiteral("Verdana")));
    if (auto* label = qobject_cast<Label*>(widget)) {
        // Label1 is skipped because its design caption "e = 0" has already been replaced by the
        // start-up value when the form is shown.
        if (!caption.isEmpty() && name != QStringLiteral("Label1"))
            QCOMPARE(label->Caption(), caption);
        if (sizing == AutoSize)
            QVERIFY(label->width() >= label->fontMetrics().horizontalAdvance(label->text()));
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::white));
        QVERIFY(!label->autoFillBackground());
    } else if (auto* box = qobject_cast<CheckBox*>(widget)) {
        QCOMPARE(box->text(), caption);
        QCOMPARE(box->palette().color(QPalette::WindowText), QColor(Qt::white));
    }
}

void TestForm1::accessibleNames() {
    Form1 form;
    // cWny's accessible name adds the ν that its caption lacks; the ν is shown beside the box by
    // Label5.
    const std::pair<QWidget*, QString> expected[] = {{&form.HScroll1, "num. Exzentrizität"},
                                                     {&form.HScroll2, "Zeitpunkt"},
                                                     {&form.HScroll3, "Geschwindigkeit"},
                                                     {&form.Check1, "Animation"},
                                                     {&form.cP, "Planet"},
                                                     {&form.cWny, "Winkel ν"},
                                                     {&form.cKB, "Kreisbahn"},
                                                     {&form.cP1, "virt. Planet 1"},
                                                     {&form.cWM, "Winkel M"},
                                                     {&form.cP2, "virt. Planet 2"},
                                                     {&form.cWE, "Winkel E"},
                                                     {&form.cPrj, "Projektion"}};
    for (const auto& [widget, name] : expected) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
        QVERIFY(iface);
        QCOMPARE(iface->text(QAccessible::Name), name);
    }
    // Every child widget, including the plain labels and P, must report some non-empty accessible
    // name.
    for (QWidget* widget : form.findChildren<QWidget*>()) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
        QVERIFY(iface);
        QVERIFY2(!iface->text(QAccessible::Name).isEmpty(), qPrintable(widget->objectName()));
    }
}

// Before each row, all boxes are checked except cPrj. A planet box copies its new value to its
// angle box, and that write runs the angle box's Click only when the value changes.
void TestForm1::cascade_data() {
    QTest::addColumn<QString>("clicked");
    QTest::addColumn<QStringList>("uncheckedBefore"); // written to 0 before the click
    QTest::addColumn<QStringList>("handlers");
    const QString z = QStringLiteral("zeichnen");
    QTest::newRow("cKB") << "cKB" << QStringList{} << QStringList{"cKB_Click", z};
    // cP goes from 1 to 0 while cWny is still 1. The copy therefore changes cWny, whose handler
    // runs inside cP_Click before either redraw finishes.
    QTest::newRow("cP, cWny differs")
        << "cP" << QStringList{} << QStringList{"cP_Click", "cWny_Click", z, z};
    // cWny is set to 0 beforehand, so copying cP's new 0 changes nothing and runs no second
    // handler.
    QTest::newRow("cP, cWny already equal")
        << "cP" << QStringList{"cWny"} << QStringList{"cP_Click", z};
    // The unlogged write of 0 to cP is expected to have carried 0 over to cWny. Clicking cP back
    // to 1 then differs from cWny again.
    QTest::newRow("cP checked again, cWny follows")
        << "cP" << QStringList{"cP"} << QStringList{"cP_Click", "cWny_Click", z, z};
    QTest::newRow("cP1, cWM differs")
        << "cP1" << QStringList{} << QStringList{"cP1_Click", "cWM_Click", z, z};
    QTest::newRow("cP1, cWM already equal")
        << "cP1" << QStringList{"cWM"} << QStringList{"cP1_Click", z};
    QTest::newRow("cP2, cWE differs")
        << "cP2" << QStringList{} << QStringList{"cP2_Click", "cWE_Click", z, z};
    QTest::newRow("cP2, cWE already equal")
        << "cP2" << QStringList{"cWE"} << QStringList{"cP2_Click", z};
    QTest::newRow("cWny") << "cWny" << QStringList{} << QStringList{"cWny_Click", z};
    QTest::newRow("cWM") << "cWM" << QStringList{} << QStringList{"cWM_Click", z};
    QTest::newRow("cWE") << "cWE" << QStringList{} << QStringList{"cWE_Click", z};
    QTest::newRow("cPrj") << "cPrj" << QStringList{} << QStringList{"cPrj_Click", z};
}

void TestForm1::cascade() {
    QFETCH(QString, clicked);
    QFETCH(QStringList, uncheckedBefore);
    QFETCH(QStringList, handlers);
    Form1 form;
    show(form);
    // These writes happen before the Log exists, so any handlers they run are left out of the
    // comparison.
    for (const QString& name : uncheckedBefore)
        boxNamed(form, name).setValue(0);
    Log log(form);
    const int redrawsBefore = form.redrawCount();
    CheckBox& box = boxNamed(form, clicked);
    const int before = box.Value();
    click(box);
    QCOMPARE(box.Value(), 1 - before);
    QCOMPARE(log.entries, handlers);
    // Every logged "zeichnen" must match one step of the form's redraw counter.
    QCOMPARE(form.redrawCount() - redrawsBefore, int(handlers.count(QStringLiteral("zeichnen"))));
    // A planet box hands its value on to its angle box, never the other way.
    const std::pair<const char*, const char*> copies[] = {
        {"cP", "cWny"}, {"cP1", "cWM"}, {"cP2", "cWE"}};
    for (const auto& [planet, angle] : copies) {
        if (clicked == QLatin1String(planet))
            QCOMPARE(boxNamed(form, angle).Value(), box.Value());
        if (clicked == QLatin1String(angle))
            QCOMPARE(boxNamed(form, planet).Value(), 1);
    }
}

// Unchecking cKB greys cP1, cP2, cWE, cWM and cPrj, but their values stay. A second click on cKB
// re-enables them with the same values.
void TestForm1::interlocks() {
    Form1 form;
    show(form);
    CheckBox* const governed[] = {&form.cP1, &form.cP2, &form.cWE, &form.cWM, &form.cPrj};
    Log log(form);
    click(form.cKB);
    QCOMPARE(log.entries, (QStringList{"cKB_Click", "zeichnen"}));
    for (CheckBox* box : governed) {
        QVERIFY2(!box->isEnabled(), qPrintable(box->objectName()));
        // Greyed, but the check mark stays.
        QCOMPARE(box->Value(), box == &form.cPrj ? 0 : 1);
    }
    QVERIFY(form.cP.isEnabled());
    QVERIFY(form.cWny.isEnabled());
    QVERIFY(form.cKB.isEnabled());
    // The form's own queries, keyed by Option::cP1, agree with the greyed widget.
    QVERIFY(!form.enabled(Option::cP1));
    QCOMPARE(form.value(Option::cP1), 1);

    // A greyed box takes no clicks.
    log.entries.clear();
    click(form.cP1);
    click(form.cPrj);
    // Clicks on greyed boxes run no handler and change no value.
    QCOMPARE(log.entries, QStringList{});
    QCOMPARE(form.cP1.Value(), 1);
    QCOMPARE(form.cPrj.Value(), 0);

    // The planet still hands its value to cWny, which is never greyed.
    click(form.cP);
    // cP went from 1 to 0 and passed that 0 on to cWny.
    QCOMPARE(form.cWny.Value(), 0);

    log.entries.clear();
    click(form.cKB);
    QCOMPARE(log.entries, (QStringList{"cKB_Click", "zeichnen"}));
    for (CheckBox* box : governed) {
        QVERIFY(box->isEnabled());
        QCOMPARE(box->Value(), box == &form.cPrj ? 0 : 1);
    }
}

// The rows fit (time + speed) modulo 10000. For example, 9950 + 100 = 10050 gives 50, and 10000 +
// 100 gives 100 even though 10000 is the time bar's Max.
void TestForm1::timerTick_data() {
    QTest::addColumn<int>("time");
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("next");
    QTest::newRow("start speed") << 1000 << 100 << 1100;
    QTest::newRow("9900 + 100 wraps to 0") << 9900 << 100 << 0;
    QTest::newRow("9999 + 1 wraps to 0") << 9999 << 1 << 0;
    QTest::newRow("9950 + 100 wraps to 50") << 9950 << 100 << 50;
    QTest::newRow("10000 + 100 gives 100") << 10000 << 100 << 100;
    QTest::newRow("0 + 250") << 0 << 250 << 250;
    QTest::newRow("9999 + 250 wraps to 249") << 9999 << 250 << 249;
}

void TestForm1::timerTick() {
    QFETCH(int, time);
    QFETCH(int, speed);
    QFETCH(int, next);
    Form1 form;
    show(form);
    form.HScroll2.setValue(time);
    form.HScroll3.setValue(speed);
    Log log(form);
    // Calls the tick handler directly, with the timer still off, so that exactly one tick is
    // logged.
    form.Timer1_Timer();
    QCOMPARE(form.HScroll2.Value(), next);
    // Exactly one redraw per tick, from the Change that the write runs.
    QCOMPARE(log.entries, (QStringList{"Timer1_Timer", "HScroll2_Change", "zeichnen"}));
}

void TestForm1::animationSwitch() {
    Form1 form;
    show(form);
    Log log(form);
    click(form.Check1);
    // Switching the animation on runs no redraw of its own.
    QCOMPARE(log.entries, QStringList{"Check1_Click"});
    QVERIFY(form.Timer1.Enabled());
    // The interval is 25 ms on a precise timer.
    QCOMPARE(form.Timer1.interval(), 25);
    QCOMPARE(form.Timer1.timerType(), Qt::PreciseTimer);
    // The real timer drives the time bar.
    QTRY_VERIFY(form.HScroll2.Value() > 1000);
    QVERIFY(log.entries.contains(QStringLiteral("Timer1_Timer")));

    click(form.Check1);
    QVERIFY(!form.Timer1.Enabled());
    const int stopped = form.HScroll2.Value();
    log.entries.clear();
    // Events still queued are handled here. Any tick among them would move the bar, and the
    // following checks would fail.
    QCoreApplication::processEvents();
    QCOMPARE(form.HScroll2.Value(), stopped);
    QVERIFY(!log.entries.contains(QStringLiteral("Timer1_Timer")));
}

// The caption shows e = value / 10000 with the default locale's separator and no trailing zeros.
// For example, 500 gives 0.05, and 6000 gives 0.6 or 0,6.
void TestForm1::eLabel_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("caption");
    QTest::newRow("English, 0") << english << 0 << "e = 0";
    QTest::newRow("English, start") << english << 6000 << "e = 0.6";
    QTest::newRow("English, smallest step") << english << 1 << "e = 0.0001";
    QTest::newRow("English, largest") << english << 9999 << "e = 0.9999";
    QTest::newRow("English, 0.1234") << english << 1234 << "e = 0.1234";
    QTest::newRow("English, 0.05") << english << 500 << "e = 0.05";
    QTest::newRow("German, 0") << german << 0 << "e = 0";
    QTest::newRow("German, start") << german << 6000 << "e = 0,6";
    QTest::newRow("German, smallest step") << german << 1 << "e = 0,0001";
    QTest::newRow("German, largest") << german << 9999 << "e = 0,9999";
}

void TestForm1::eLabel() {
    QFETCH(QLocale, locale);
    QFETCH(int, value);
    QFETCH(QString, caption);
    QLocale::setDefault(locale);
    Form1 form;
    show(form);
    // After load the bar already holds 6000, and writing an equal value gives no Change. The 6000
    // rows therefore move it to 6001 first, so the logged write is a real change.
    if (value == form.HScroll1.Value())
        form.HScroll1.setValue(value + 1);
    Log log(form);
    form.HScroll1.setValue(value);
    QCOMPARE(log.entries, (QStringList{"HScroll1_Change", "zeichnen"}));
    QCOMPARE(form.Label1.Caption(), caption);
    QCOMPARE(form.orbit().e, value / 10000.0);
    // b = a · √(1 − e²). For example, the value 6000 gives b = 0.8a.
    QCOMPARE(form.orbit().b, form.orbit().a * std::sqrt(1 - std::pow(value / 10000.0, 2)));
    // The label grows to the right; its top, which sizes the figure, stays.
    QCOMPARE(form.Label1.pos(), QPoint(155, 502));
    QVERIFY(form.Label1.width() >= form.Label1.fontMetrics().horizontalAdvance(caption));
}

// Minimising runs Form_Resize with no redraw. Restoring runs Form_Resize and one redraw, and
// leaves a, b and the centre unchanged.
void TestForm1::resizeAndMinimise() {
    Form1 form;
    show(form);
    const OrbitState before = form.orbit();
    Log log(form);
    form.setWindowState(Qt::WindowMinimized);
    QCoreApplication::processEvents();
    QCOMPARE(log.entries, QStringList{"Form_Resize"});

    log.entries.clear();
    form.setWindowState(Qt::WindowNoState);
    QCoreApplication::processEvents();
    QCOMPARE(log.entries, (QStringList{"Form_Resize", "zeichnen"}));
    QCOMPARE(form.orbit().a, before.a);
    QCOMPARE(form.orbit().b, before.b);
    QCOMPARE(form.orbit().mx, before.mx);
    QCOMPARE(form.orbit().my, before.my);
}

// Both number texts follow the user's locale. Run once under LC_ALL=C.UTF-8 and once under
// LC_ALL=de_DE.UTF-8 (see CMakeLists.txt).
void TestForm1::userLocale() {
    // Replaces the English default set in initTestCase with the system locale; cleanup puts
    // English back afterwards.
    QLocale::setDefault(QLocale::system());
    // The expected separator is chosen from the LC_ALL prefix that the test is run with.
    const bool german = qgetenv("LC_ALL").startsWith("de");
    Form1 form;
    show(form);
    QCOMPARE(form.Label1.Caption(), german ? QStringLiteral("e = 0,6") : QStringLiteral("e = 0.6"));
    QCOMPARE(form.Label10.Caption(), german
                                         ? QStringLiteral("M = 36,0°\r\nE = 67,8°\r\nv = 106,7°")
                                         : QStringLiteral("M = 36.0°\r\nE = 67.8°\r\nv = 106.7°"));
}

// Each order lists its first widget again at the end, so size − 1 Tabs make a full round. With
// circle off, cKB is unchecked, which greys five boxes, and focus passes over them.
void TestForm1::focusOrder_data() {
    QTest::addColumn<bool>("circle");
    QTest::addColumn<QStringList>("order");
    QTest::newRow("all enabled") << true
                                 << QStringList{"HScroll1", "HScroll2", "Check1", "HScroll3",
                                                "cKB",      "cP1",      "cP2",    "cWM",
                                                "cWE",      "cWny",     "P",      "cP",
                                                "cPrj",     "HScroll1"};
    QTest::newRow("circle off skips the greyed boxes")
        << false << QStringList{"HScroll1", "HScroll2", "Check1", "HScroll3", "cKB",
                                "cWny",     "P",        "cP",     "HScroll1"};
}

void TestForm1::focusOrder() {
    QFETCH(bool, circle);
    QFETCH(QStringList, order);
    Form1 form;
    showActive(form);
    if (!circle)
        form.cKB.setValue(0);
    form.HScroll1.setFocus();
    QStringList seen{QApplication::focusWidget()->objectName()};
    for (qsizetype i = 1; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        seen << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(seen, order);
    // And back the other way.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    // Backtab from the round's end must land on the second-to-last entry, which is cPrj or cP.
    QCOMPARE(QApplication::focusWidget()->objectName(), order.at(order.size() - 2));
}

// The time bar's Page Up from 1000 to 900 shows a page of 100, and End reaches Max 10000. Keys on
// the speed bar HScroll3 log no handler and no redraw.
void TestForm1::keysOnFocusedBars_data() {
    QTest::addColumn<QString>("bar");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("expected");
    QTest::addColumn<QStringList>("handlers");
    const QStringList e{"HScroll1_Change", "zeichnen"};
    const QStringList t{"HScroll2_Change", "zeichnen"};
    QTest::newRow("e, Right") << "HScroll1" << int(Qt::Key_Right) << 6001 << e;
    QTest::newRow("e, Left") << "HScroll1" << int(Qt::Key_Left) << 5999 << e;
    QTest::newRow("e, Down") << "HScroll1" << int(Qt::Key_Down) << 6001 << e;
    QTest::newRow("e, Up") << "HScroll1" << int(Qt::Key_Up) << 5999 << e;
    QTest::newRow("e, Page Down") << "HScroll1" << int(Qt::Key_PageDown) << 6100 << e;
    QTest::newRow("e, Page Up") << "HScroll1" << int(Qt::Key_PageUp) << 5900 << e;
    QTest::newRow("e, Home") << "HScroll1" << int(Qt::Key_Home) << 0 << e;
    QTest::newRow("e, End") << "HScroll1" << int(Qt::Key_End) << 9999 << e;
    QTest::newRow("time, Right") << "HScroll2" << int(Qt::Key_Right) << 1001 << t;
    QTest::newRow("time, Page Up") << "HScroll2" << int(Qt::Key_PageUp) << 900 << t;
    QTest::newRow("time, End") << "HScroll2" << int(Qt::Key_End) << 10000 << t;
    QTest::newRow("speed, Right") << "HScroll3" << int(Qt::Key_Right) << 101 << QStringList{};
    // The speed bar's page is 1, so Page Down takes 100 to 101.
    QTest::newRow("speed, Page Down")
        << "HScroll3" << int(Qt::Key_PageDown) << 101 << QStringList{};
    QTest::newRow("speed, End") << "HScroll3" << int(Qt::Key_End) << 250 << QStringList{};
}

void TestForm1::keysOnFocusedBars() {
    QFETCH(QString, bar);
    QFETCH(int, key);
    QFETCH(int, expected);
    QFETCH(QStringList, handlers);
    Form1 form;
    showActive(form);
    ScrollBar& target = barNamed(form, bar);
    target.setFocus();
    // Focus lands only because showActive made the window active.
    QCOMPARE(QApplication::focusWidget(), &target);
    Log log(form);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QCOMPARE(target.Value(), expected);
    QCOMPARE(log.entries, handlers);
}

void TestForm1::spaceOnFocusedBox() {
    Form1 form;
    showActive(form);
    form.cPrj.setFocus();
    QCOMPARE(QApplication::focusWidget(), &form.cPrj);
    Log log(form);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    // cPrj starts unchecked, so Space checks it, and one handler and one redraw follow.
    QCOMPARE(form.cPrj.Value(), 1);
    QCOMPARE(log.entries, (QStringList{"cPrj_Click", "zeichnen"}));
}

void TestForm1::thumbDrag_data() {
    QTest::addColumn<QString>("bar");
    QTest::addColumn<QString>("scroll");
    QTest::addColumn<QString>("change");
    QTest::newRow("eccentricity") << "HScroll1"
                                  << "HScroll1_Scroll"
                                  << "HScroll1_Change";
    QTest::newRow("time") << "HScroll2"
                          << "HScroll2_Scroll"
                          << "HScroll2_Change";
}

void TestForm1::thumbDrag() {
    QFETCH(QString, bar);
    QFETCH(QString, scroll);
    QFETCH(QString, change);
    Form1 form;
    show(form);
    ScrollBar& target = barNamed(form, bar);
    const QPoint grip = thumbRect(target).center();
    Log log(form);
    QStringList labels;
    // Records Label1's caption at each finished redraw: one per move and one for the release.
    connect(&form, &Form1::redrawn, [&] { labels << form.Label1.Caption(); });

    sendMouse(&target, QEvent::MouseButtonPress, grip);
    QList<int> values;
    for (int dx : {40, 80}) {
        sendMouse(&target, QEvent::MouseMove, grip + QPoint(dx, 0));
        values << target.Value();
    }
    // The two moves must land on different values, or the sequence checks below could not tell
    // them apart.
    QVERIFY(values[0] != values[1]);
    // Each position is applied in full while the thumb moves, with no Change of its own.
    const QStringList step{scroll, change, QStringLiteral("zeichnen")};
    QCOMPARE(log.entries, step + step);
    sendMouse(&target, QEvent::MouseButtonRelease, grip + QPoint(80, 0));
    const QStringList release{change, QStringLiteral("zeichnen")};
    QCOMPARE(log.entries, step + step + release);
    QCOMPARE(target.Value(), values[1]);

    if (&target == &form.HScroll1) {
        // The label followed the thumb: Value was already there when Scroll ran.
        auto text = [](int k) {
            // Pads to four decimals and drops trailing zeros. For example, 6000 becomes "6000" and
            // then "6", giving "e = 0.6", and 500 becomes "0500" and then "05", giving "e = 0.05".
            QString decimals = QString::number(k).rightJustified(4, QLatin1Char('0'));
            while (decimals.endsWith(QLatin1Char('0')))
                decimals.chop(1);
            return QStringLiteral("e = 0.") + decimals;
        };
        // The release redraws at the value already reached, so the last caption repeats the second
        // move's caption.
        QCOMPARE(labels, (QStringList{text(values[0]), text(values[1]), text(values[1])}));
    } else {
        // The readout followed the time: M = 360° * Value / 10000.
        QCOMPARE(labels.size(), 3);
        const QString m =
            QStringLiteral("M = %1°").arg(english.toString(values[1] * 360.0 / 10000, 'f', 1));
        QVERIFY2(form.Label10.Caption().startsWith(m), qPrintable(form.Label10.Caption()));
    }
}

QTEST_MAIN(TestForm1)
#include "tst_form1.moc"

/*
 * Checks the event rules of the CheckBox, ScrollBar, Label and Timer models, each built from a
 * design::Control record. A test assigns a handler member such as Click, Change, Scroll or OnTimer
 * and connects to the model's changed notifier, then drives the model through writes, keys,
 * clicks, drags, held presses and ticks. It asserts both the resulting value and the order and
 * count of the events. Throughout, the view's notification comes before the handler, a write that
 * changes nothing fires nothing, and a drag reports Scroll while the thumb moves and Change once
 * at release.
 */
#include "checkbox.h"
#include "label.h"
#include "scrollbar.h"
#include "timer.h"

#include <QtTest>

#include <vector>

// The control models' event rules, without any toolkit.
class TestControls : public QObject {
    Q_OBJECT

private slots:
    void checkBoxWrite_data();
    void checkBoxWrite();
    void checkBoxEnabledWriteRunsNothing();
    void checkBoxToggle_data();
    void checkBoxToggle();
    void viewSeesStateBeforeHandler();

    void scrollBarWrite_data();
    void scrollBarWrite();
    void scrollBarSteps_data();
    void scrollBarSteps();
    void scrollBarDrag_data();
    void scrollBarDrag();
    void scrollBarWriteDuringDrag();
    void scrollBarHold_data();
    void scrollBarHold();
    void scrollBarHoldEndsWithRelease();

    void labelCaptionAndTop();
    void timerTicksOnlyWhileEnabled();
};

namespace {

// The record is value-initialised, so every field not set here is zero or empty.
design::Control boxDesign(int value) {
    design::Control d{};
    d.name = "Box";
    d.kind = design::Kind::CheckBox;
    d.value = value;
    d.enabled = true;
    return d;
}

// small and large fill the design's smallChange and largeChange, the steps of an arrow and of a
// page.
design::Control barDesign(int min, int max, int small, int large, int value) {
    design::Control d{};
    d.name = "Bar";
    d.kind = design::Kind::ScrollBar;
    d.min = min;
    d.max = max;
    d.smallChange = small;
    d.largeChange = large;
    d.value = value;
    d.enabled = true;
    return d;
}

// Counts the events of a scroll bar and what Value was when each came.
struct BarEvents {
    int changes = 0;
    int scrolls = 0;
    QList<int> changeValues;
    QList<int> scrollValues;

    explicit BarEvents(ScrollBar& bar) {
        bar.Change = [this, &bar] {
            ++changes;
            changeValues << bar.Value();
        };
        bar.Scroll = [this, &bar] {
            ++scrolls;
            scrollValues << bar.Value();
        };
    }
};

} // namespace

void TestControls::checkBoxWrite_data() {
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("written");
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("clicks");
    // A Click fires only when the checked state actually changes; rewriting the current state
    // fires none.
    QTest::newRow("check") << 0 << 1 << 1 << 1;
    QTest::newRow("uncheck") << 1 << 0 << 0 << 1;
    QTest::newRow("checked again") << 1 << 1 << 1 << 0;
    QTest::newRow("unchecked again") << 0 << 0 << 0 << 0;
    // Anything but 0 checks, as a truth value would.
    QTest::newRow("-1 checks") << 0 << -1 << 1 << 1;
    QTest::newRow("-1 on a checked box") << 1 << -1 << 1 << 0;
}

void TestControls::checkBoxWrite() {
    QFETCH(int, start);
    QFETCH(int, written);
    QFETCH(int, expected);
    QFETCH(int, clicks);
    const design::Control d = boxDesign(start);
    CheckBox box(d);
    QCOMPARE(box.Value(), start);
    int seen = 0;
    int valueInside = -1;
    box.Click = [&] {
        ++seen;
        valueInside = box.Value();
    };
    box.setValue(written);
    // The handler has run before the write returns, and saw the new value.
    QCOMPARE(seen, clicks);
    if (clicks > 0)
        QCOMPARE(valueInside, expected);
    QCOMPARE(box.Value(), expected);
}

void TestControls::checkBoxEnabledWriteRunsNothing() {
    const design::Control d = boxDesign(1);
    CheckBox box(d);
    int clicks = 0;
    int shown = 0;
    box.Click = [&] { ++clicks; };
    box.changed.connect([&] { ++shown; });
    // Disabling notifies the view but never runs Click, and neither the mark nor the value is
    // touched.
    box.setEnabled(false);
    QVERIFY(!box.Enabled());
    QCOMPARE(box.Value(), 1);
    box.setEnabled(false);
    box.setEnabled(true);
    QCOMPARE(clicks, 0);
    // The two notifications come from the first disable and the final enable; the repeated disable
    // adds none.
    QCOMPARE(shown, 2); // a view follows each real change, not the repeated write
    QCOMPARE(box.Value(), 1);
}

void TestControls::checkBoxToggle_data() {
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("start");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<int>("expected");
    QTest::newRow("checked, enabled") << true << 1 << true << 0;
    QTest::newRow("unchecked, enabled") << true << 0 << true << 1;
    // A disabled box refuses the toggle: toggle returns false, the mark stays and no Click runs.
    QTest::newRow("disabled keeps its mark") << false << 1 << false << 1;
}

void TestControls::checkBoxToggle() {
    QFETCH(bool, enabled);
    QFETCH(int, start);
    QFETCH(bool, taken);
    QFETCH(int, expected);
    const design::Control d = boxDesign(start);
    CheckBox box(d);
    box.setEnabled(enabled);
    int clicks = 0;
    box.Click = [&] { ++clicks; };
    QCOMPARE(box.toggle(), taken);
    QCOMPARE(box.Value(), expected);
    QCOMPARE(clicks, taken ? 1 : 0);
}

// A view that follows the model must already show the new value when the handler runs, or a
// handler that repaints would paint the old state.
void TestControls::viewSeesStateBeforeHandler() {
    const design::Control bd = boxDesign(0);
    CheckBox box(bd);
    std::vector<QString> order;
    box.changed.connect([&] { order.push_back(QStringLiteral("view %1").arg(box.Value())); });
    box.Click = [&] { order.push_back(QStringLiteral("Click")); };
    box.setValue(1);
    QCOMPARE(order, (std::vector<QString>{"view 1", "Click"}));

    const design::Control sd = barDesign(0, 10, 1, 1, 5);
    ScrollBar bar(sd);
    order.clear();
    bar.changed.connect([&] { order.push_back(QStringLiteral("view %1").arg(bar.Value())); });
    bar.Change = [&] { order.push_back(QStringLiteral("Change")); };
    bar.Scroll = [&] { order.push_back(QStringLiteral("Scroll")); };
    // setValue gives the view and then Change; dragTo gives the view and then Scroll. endDrag
    // gives only Change, with no view notification, since the value does not move at release.
    bar.setValue(7);
    bar.beginDrag();
    bar.dragTo(3);
    bar.endDrag();
    QCOMPARE(order,
             (std::vector<QString>{"view 7", "Change", "view 3", "Scroll", "Change"}));
}

void TestControls::scrollBarWrite_data() {
    QTest::addColumn<int>("written");
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("changes");
    // The range is 0 to 9999 starting at 1000. Out-of-range writes are clamped, and the clamped
    // value is what Change sees; writing 1000 again fires nothing.
    QTest::newRow("new value") << 6000 << 6000 << 1;
    QTest::newRow("same value") << 1000 << 1000 << 0;
    QTest::newRow("to Min") << 0 << 0 << 1;
    QTest::newRow("to Max") << 9999 << 9999 << 1;
    QTest::newRow("past Max is clamped") << 12000 << 9999 << 1;
    QTest::newRow("below Min is clamped") << -5 << 0 << 1;
}

void TestControls::scrollBarWrite() {
    QFETCH(int, written);
    QFETCH(int, expected);
    QFETCH(int, changes);
    const design::Control d = barDesign(0, 9999, 1, 100, 1000);
    ScrollBar bar(d);
    QCOMPARE(bar.Value(), 1000);
    BarEvents events(bar);
    bar.setValue(written);
    QCOMPARE(bar.Value(), expected);
    QCOMPARE(events.changes, changes);
    QCOMPARE(events.scrolls, 0);
    // The handler ran inside the write, with the value in place.
    if (changes > 0)
        QCOMPARE(events.changeValues, QList<int>{expected});
}

void TestControls::scrollBarSteps_data() {
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("large");
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("changes");
    // The eccentricity bar's settings: small change 1, large change 100.
    const auto e = [](const char* name, int start, const char* action, int expected,
                      int changes) {
        QTest::newRow(name) << 0 << 9999 << 100 << start << QString::fromLatin1(action)
                            << expected << changes;
    };
    e("Right steps up", 6000, "Right", 6001, 1);
    e("Down steps up", 6000, "Down", 6001, 1);
    e("Left steps down", 6000, "Left", 5999, 1);
    e("Up steps down", 6000, "Up", 5999, 1);
    e("Page Down pages up", 6000, "PageDown", 6100, 1);
    e("Page Up pages down", 6000, "PageUp", 5900, 1);
    e("Home goes to Min", 6000, "Home", 0, 1);
    e("End goes to Max", 6000, "End", 9999, 1);
    e("Right at Max", 9999, "Right", 9999, 0);
    e("Left at Min", 0, "Left", 0, 0);
    // 9950 + 100 clamps to 9999; the value still moved, so one Change fires.
    e("Page Down stops at Max", 9950, "PageDown", 9999, 1);
    e("Page Up stops at Min", 50, "PageUp", 0, 1);
    // At Max, End leaves the value where it is and fires no Change, as do Right at Max and Left at
    // Min.
    e("End at Max", 9999, "End", 9999, 0);
    // smallStep and largeStep stand for clicks on an arrow and on the trough beside the thumb;
    // they step like the arrow keys and the page keys.
    e("right arrow", 6000, "arrow+", 6001, 1);
    e("left arrow", 6000, "arrow-", 5999, 1);
    e("right of the thumb", 6000, "page+", 6100, 1);
    e("left of the thumb", 6000, "page-", 5900, 1);
    e("left of the thumb at Min", 0, "page-", 0, 0);
    // The speed bar's: Min 1, large change 1.
    QTest::newRow("speed, Page Down") << 1 << 250 << 1 << 100 << "PageDown" << 101 << 1;
    QTest::newRow("speed, Home") << 1 << 250 << 1 << 100 << "Home" << 1 << 1;
    QTest::newRow("speed, Left at Min") << 1 << 250 << 1 << 1 << "Left" << 1 << 0;
}

void TestControls::scrollBarSteps() {
    QFETCH(int, min);
    QFETCH(int, max);
    QFETCH(int, large);
    QFETCH(int, start);
    QFETCH(QString, action);
    QFETCH(int, expected);
    QFETCH(int, changes);
    const design::Control d = barDesign(min, max, 1, large, start);
    ScrollBar bar(d);
    BarEvents events(bar);
    using Key = ScrollBar::Key;
    // Maps the action names of the table to keys; key() must report every one of these keys as
    // handled.
    const std::pair<const char*, Key> keys[] = {
        {"Right", Key::Right},       {"Down", Key::Down},     {"Left", Key::Left},
        {"Up", Key::Up},             {"PageDown", Key::PageDown}, {"PageUp", Key::PageUp},
        {"Home", Key::Home},         {"End", Key::End}};
    bool done = false;
    for (const auto& [name, key] : keys) {
        if (action == QLatin1String(name)) {
            QVERIFY(bar.key(key));
            done = true;
        }
    }
    if (action == QLatin1String("arrow+"))
        bar.smallStep(+1);
    else if (action == QLatin1String("arrow-"))
        bar.smallStep(-1);
    else if (action == QLatin1String("page+"))
        bar.largeStep(+1);
    else if (action == QLatin1String("page-"))
        bar.largeStep(-1);
    else
        QVERIFY2(done, qPrintable(action));
    QCOMPARE(bar.Value(), expected);
    QCOMPARE(events.changes, changes);
    QCOMPARE(events.scrolls, 0);
}

void TestControls::scrollBarDrag_data() {
    QTest::addColumn<QList<int>>("positions"); // where the thumb is moved, in order
    QTest::addColumn<QList<int>>("scrollValues");
    QTest::addColumn<int>("changesOnRelease");
    // Range 0 to 10, picked up at 5. Moving to the current position gives no Scroll. A position
    // past 10 is clamped and reported as 10. Release gives a Change only when the value ends away
    // from 5, so there and back gives none.
    QTest::newRow("press and release") << QList<int>{} << QList<int>{} << 0;
    QTest::newRow("to where it was") << QList<int>{5} << QList<int>{} << 0;
    QTest::newRow("one way") << QList<int>{6, 7, 8} << QList<int>{6, 7, 8} << 1;
    QTest::newRow("to the left") << QList<int>{3} << QList<int>{3} << 1;
    QTest::newRow("there and back") << QList<int>{7, 5} << QList<int>{7, 5} << 0;
    QTest::newRow("past the end") << QList<int>{12} << QList<int>{10} << 1;
}

void TestControls::scrollBarDrag() {
    QFETCH(QList<int>, positions);
    QFETCH(QList<int>, scrollValues);
    QFETCH(int, changesOnRelease);
    const design::Control d = barDesign(0, 10, 1, 1, 5);
    ScrollBar bar(d);
    BarEvents events(bar);
    bar.beginDrag();
    QVERIFY(bar.dragging());
    for (int p : positions)
        bar.dragTo(p);
    // Each Scroll found Value already at the thumb's new position; no Change while dragging.
    QCOMPARE(events.scrollValues, scrollValues);
    QCOMPARE(events.changes, 0);
    bar.endDrag();
    QVERIFY(!bar.dragging());
    QCOMPARE(events.changes, changesOnRelease);
    QCOMPARE(events.scrolls, int(scrollValues.size()));
    // A second release without a press does nothing.
    bar.endDrag();
    QCOMPARE(events.changes, changesOnRelease);
}

void TestControls::scrollBarWriteDuringDrag() {
    const design::Control d = barDesign(0, 10, 1, 1, 5);
    ScrollBar bar(d);
    BarEvents events(bar);
    bar.beginDrag();
    bar.dragTo(8);
    QCOMPARE(events.scrolls, 1);
    // A write from a handler (a timer tick) is a Change, not a position of the thumb.
    bar.setValue(2);
    QCOMPARE(events.changes, 1);
    QCOMPARE(events.scrolls, 1);
    QCOMPARE(bar.Value(), 2);
    // Released where the write put it, away from where it was picked up: one more Change.
    bar.endDrag();
    QCOMPARE(events.changes, 2);
}

using Part = ScrollBar::Part;
// Needed for Part and QList<Part> to be QTest data columns.
Q_DECLARE_METATYPE(ScrollBar::Part)

// A press that is held: the part under the pointer at each repeat decides whether it steps.
void TestControls::scrollBarHold_data() {
    QTest::addColumn<int>("start");
    QTest::addColumn<Part>("pressed");
    QTest::addColumn<QList<Part>>("under"); // the part under the pointer at each repeat
    QTest::addColumn<QList<int>>("changeValues");
    // Range 0 to 1000, arrow step 1, page 100. The press steps at once (501), then each repeat
    // over the same arrow steps again: 502, 503.
    QTest::newRow("arrow held over it")
        << 500 << Part::RightArrow << QList<Part>{Part::RightArrow, Part::RightArrow}
        << QList<int>{501, 502, 503};
    // Repeats with the pointer over another part step nothing; stepping resumes when it is back on
    // the pressed arrow, so 499 at the press and 498 at the last repeat.
    QTest::newRow("arrow, pointer off and back")
        << 500 << Part::LeftArrow
        << QList<Part>{Part::None, Part::LeftTrough, Part::Thumb, Part::LeftArrow}
        << QList<int>{499, 498};
    QTest::newRow("arrow at the end")
        << 1000 << Part::RightArrow << QList<Part>{Part::RightArrow} << QList<int>{};
    // Press 600, repeat 700. Then the thumb is under the pointer, so the paging stops.
    QTest::newRow("trough stops when the thumb reaches the pointer")
        << 500 << Part::RightTrough << QList<Part>{Part::RightTrough, Part::Thumb, Part::Thumb}
        << QList<int>{600, 700};
    // Press 400, repeat 300. The pointer now lies over the other trough, meaning the thumb has
    // passed it, so no further step.
    QTest::newRow("trough, thumb past the pointer")
        << 500 << Part::LeftTrough << QList<Part>{Part::LeftTrough, Part::RightTrough}
        << QList<int>{400, 300};
    QTest::newRow("trough, pointer moved on")
        << 500 << Part::RightTrough << QList<Part>{Part::Thumb, Part::RightTrough}
        << QList<int>{600, 700};
    // 850 pages to 950, then clamps at 1000 rather than reaching 1050.
    QTest::newRow("trough to the end, clamped")
        << 850 << Part::RightTrough << QList<Part>{Part::RightTrough, Part::RightTrough}
        << QList<int>{950, 1000};
    QTest::newRow("thumb does not repeat")
        << 500 << Part::Thumb << QList<Part>{Part::Thumb} << QList<int>{};
    QTest::newRow("nothing pressed")
        << 500 << Part::None << QList<Part>{Part::None} << QList<int>{};
}

void TestControls::scrollBarHold() {
    QFETCH(int, start);
    QFETCH(Part, pressed);
    QFETCH(QList<Part>, under);
    QFETCH(QList<int>, changeValues);
    const design::Control d = barDesign(0, 1000, 1, 100, start);
    ScrollBar bar(d);
    BarEvents events(bar);
    const bool repeats = pressed != Part::None && pressed != Part::Thumb;
    // press returns the delay before the first repeat, or 0 when the press does not repeat
    // (nothing or the thumb).
    QCOMPARE(bar.press(pressed), repeats ? ScrollBar::kRepeatDelay : 0);
    QCOMPARE(bar.held(), pressed);
    for (Part p : under)
        QCOMPARE(bar.repeat(p), repeats ? ScrollBar::kRepeatInterval : 0);
    QCOMPARE(events.changeValues, changeValues);
    QCOMPARE(events.scrolls, 0);
    // Pressing the thumb starts a drag instead of a repeat.
    QCOMPARE(bar.dragging(), pressed == Part::Thumb);
    bar.release();
    QCOMPARE(bar.held(), Part::None);
    QVERIFY(!bar.dragging());
    // After release, repeat returns 0 and changes nothing.
    QCOMPARE(bar.repeat(pressed), 0);
    QCOMPARE(events.changeValues, changeValues);
}

void TestControls::scrollBarHoldEndsWithRelease() {
    const design::Control d = barDesign(0, 1000, 1, 100, 500);
    ScrollBar bar(d);
    // A handler that ends the press (a modal event loop losing the pointer, say): no more repeat.
    bar.Change = [&bar] { bar.release(); };
    // The step at the press runs Change, which releases the bar, so press reports no delay and
    // nothing is held afterwards.
    QCOMPARE(bar.press(Part::RightArrow), 0);
    QCOMPARE(bar.held(), Part::None);
    QCOMPARE(bar.repeat(Part::RightArrow), 0);
    QCOMPARE(bar.Value(), 501);
    // A new press ends the drag of the thumb first, with its Change.
    bar.Change = nullptr;
    BarEvents events(bar);
    // The drag to 600 gives Scroll 600. The arrow press first ends the drag with Change 600, since
    // the value moved from 501, then steps to 599.
    bar.press(Part::Thumb);
    bar.dragTo(600);
    bar.press(Part::LeftArrow);
    QCOMPARE(events.scrollValues, QList<int>{600});
    QCOMPARE(events.changeValues, (QList<int>{600, 599}));
}

void TestControls::labelCaptionAndTop() {
    design::Control d{};
    d.name = "Label";
    d.kind = design::Kind::Label;
    d.top = 7530;
    Label label(d, "e = 0");
    QCOMPARE(label.Caption(), std::string("e = 0"));
    // The top edge in centimetres, single precision, as the window reports it.
    QCOMPARE(label.Top(), static_cast<float>(7530 * 2.54 / 1440));
    int changes = 0;
    int refreshes = 0;
    label.changed.connect([&] { ++changes; });
    label.refreshed.connect([&] { ++refreshes; });
    const std::string caption = "M = 36.0°\r\nE = 67.8°\r\nv = 106.7°";
    label.setCaption(caption);
    // Writing the same caption again sends no changed notification, which the single change below
    // confirms.
    label.setCaption(caption);
    QCOMPARE(label.Caption(), caption);
    QCOMPARE(label.shownText(), std::string("M = 36.0°\nE = 67.8°\nv = 106.7°"));
    QCOMPARE(changes, 1);
    // Refresh sends refreshed even though the caption did not change.
    label.Refresh();
    QCOMPARE(refreshes, 1);

    // Only a CR before an LF goes: a caption's other characters are shown as they are.
    label.setCaption("a\r\r\nb\rc\nd\r\n");
    // In "\r\r\n" only the second CR comes before an LF, so the first stays; the lone "\r" before
    // c also stays.
    QCOMPARE(label.shownText(), std::string("a\r\nb\rc\nd\n"));
}

void TestControls::timerTicksOnlyWhileEnabled() {
    design::Control d{};
    d.name = "Timer";
    d.kind = design::Kind::Timer;
    d.interval = 25;
    // With enabled left false in the design record, the timer starts stopped.
    Timer timer(d);
    int ticks = 0;
    timer.OnTimer = [&] { ++ticks; };
    QVERIFY(!timer.Enabled());
    QCOMPARE(timer.Interval(), 25);
    // A tick that was already waiting when the timer stopped does nothing.
    timer.tick();
    QCOMPARE(ticks, 0);
    timer.setEnabled(true);
    timer.tick();
    timer.tick();
    QCOMPARE(ticks, 2);
    // Once disabled again, further ticks are ignored and the count stays at the two from the
    // enabled period.
    timer.setEnabled(false);
    timer.tick();
    QCOMPARE(ticks, 2);
}

QTEST_APPLESS_MAIN(TestControls)
#include "tst_controls.moc"

/*
 * Drives the CheckBox, ScrollBar and Label controls through Qt Test. The tests check which signal
 * fires for a program write and which for user input, and what value a handler reads at that
 * moment. Check boxes are tested for Click on writes, on greying and on mouse or space input.
 * Scroll bars are tested for Change and Scroll on writes, keys, clicks on their parts and thumb
 * drags. Labels are tested for auto-sizing, line breaks in captions and a top edge in centimetres.
 * Each event recorder is connected after the start value is set, so it counts only the action
 * under test.
 */
#include "checkbox.h"
#include "label.h"
#include "mousedrag.h"
#include "scrollbar.h"

#include <QtTest>

class TestControls : public QObject {
    Q_OBJECT

private slots:
    void checkBoxWrite_data();
    void checkBoxWrite();
    void checkBoxEnabledWriteRunsNothing();
    void checkBoxInput_data();
    void checkBoxInput();

    void scrollBarWrite_data();
    void scrollBarWrite();
    void scrollBarKeys_data();
    void scrollBarKeys();
    void scrollBarClicks_data();
    void scrollBarClicks();
    void scrollBarDrag_data();
    void scrollBarDrag();
    void scrollBarWriteDuringDrag();

    void labelAutoSizeSingleLine();
    void labelAutoSizeWordWrap();
    void labelCaptionKeepsCrLf();
    void labelTopInCentimetres();
};

namespace {

// Counts the events of a scroll bar and what Value was when each Scroll came.
struct BarEvents {
    int changes = 0;
    int scrolls = 0;
    // Filled in the same Scroll handler as scrollPositions, so the two lists line up entry by
    // entry and scrollBarDrag can compare them whole.
    QList<int> scrollValues;
    QList<int> scrollPositions;

    // Only signals emitted after construction are counted, which is why each test builds the
    // recorder after the fixture or bar has taken its start value.
    explicit BarEvents(ScrollBar& bar) {
        QObject::connect(&bar, &ScrollBar::Change, [this] { ++changes; });
        QObject::connect(&bar, &ScrollBar::Scroll, [this, &bar] {
            ++scrolls;
            scrollValues << bar.Value();
            scrollPositions << bar.sliderPosition();
        });
    }
};

// A bar alone in a shown window, so that the style lays it out as on screen.
struct BarFixture {
    // Declared before bar, so it is built first and destroyed last; the child bar is gone before
    // the window would delete its children.
    QWidget window;
    ScrollBar bar{&window};

    // The small and large changes go into Qt's single step and page step. The window is 20 pixels
    // wider than the bar, which leaves a 10-pixel margin on each side.
    BarFixture(int min, int max, int small, int large, int start, int width = 400) {
        window.resize(width + 20, 40);
        bar.setGeometry(10, 10, width, 16);
        bar.setRange(min, max);
        bar.setSingleStep(small);
        bar.setPageStep(large);
        bar.setValue(start);
        // Showing the window lets the style compute real sub-control rectangles, which the click
        // and drag tests aim at.
        window.show();
    }
};

} // namespace

void TestControls::checkBoxWrite_data() {
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("written");
    QTest::addColumn<int>("clicks");
    // A Click is expected only where the written value differs from the start value. For example,
    // 0 then 1 gives one Click, while 1 then 1 gives none.
    QTest::newRow("check") << 0 << 1 << 1;
    QTest::newRow("uncheck") << 1 << 0 << 1;
    QTest::newRow("checked again") << 1 << 1 << 0;
    QTest::newRow("unchecked again") << 0 << 0 << 0;
}

void TestControls::checkBoxWrite() {
    QFETCH(int, start);
    QFETCH(int, written);
    QFETCH(int, clicks);
    CheckBox box(QStringLiteral("Box"), nullptr);
    box.setValue(start);
    int seen = 0;
    int valueInside = -1;
    // Reads Value inside the handler to prove that the new value is stored before Click is
    // emitted.
    connect(&box, &CheckBox::Click, [&] {
        ++seen;
        valueInside = box.Value();
    });
    box.setValue(written);
    // The handler has run before the write returns, and saw the new value.
    QCOMPARE(seen, clicks);
    if (clicks > 0)
        QCOMPARE(valueInside, written);
    QCOMPARE(box.Value(), written);
}

// Greying and un-greying a checked box must neither run Click nor clear the check mark.
void TestControls::checkBoxEnabledWriteRunsNothing() {
    CheckBox box(QStringLiteral("Box"), nullptr);
    box.setValue(1);
    int clicks = 0;
    connect(&box, &CheckBox::Click, [&] { ++clicks; });
    box.setEnabled(false);
    QCOMPARE(box.Value(), 1);
    box.setEnabled(true);
    QCOMPARE(clicks, 0);
    QCOMPARE(box.Value(), 1);
}

void TestControls::checkBoxInput_data() {
    QTest::addColumn<bool>("space");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("clicks");
    QTest::newRow("mouse") << false << true << 1;
    QTest::newRow("space bar") << true << true << 1;
    QTest::newRow("mouse on a disabled box") << false << false << 0;
    QTest::newRow("space bar on a disabled box") << true << false << 0;
}

// The box starts checked, so one accepted mouse click or space press unchecks it, and the handler
// already reads 0. On a disabled box both inputs are ignored and the value stays 1.
void TestControls::checkBoxInput() {
    QFETCH(bool, space);
    QFETCH(bool, enabled);
    QFETCH(int, clicks);
    QWidget window;
    CheckBox box(QStringLiteral("Box"), &window);
    box.setGeometry(10, 10, 100, 19);
    box.setValue(1);
    box.setEnabled(enabled);
    window.show();
    int seen = 0;
    int valueInside = -1;
    connect(&box, &CheckBox::Click, [&] {
        ++seen;
        valueInside = box.Value();
    });
    if (space)
        QTest::keyClick(&box, Qt::Key_Space);
    else
        QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(7, box.height() / 2));
    QCOMPARE(seen, clicks);
    QCOMPARE(box.Value(), clicks == 1 ? 0 : 1);
    if (clicks == 1)
        QCOMPARE(valueInside, 0);
}

// The bar starts at 1000, so writing 1000 is the unchanged row; 0 and 9999 are the ends set by
// setRange.
void TestControls::scrollBarWrite_data() {
    QTest::addColumn<int>("written");
    QTest::addColumn<int>("changes");
    QTest::newRow("new value") << 6000 << 1;
    QTest::newRow("same value") << 1000 << 0;
    QTest::newRow("to Min") << 0 << 1;
    QTest::newRow("to Max") << 9999 << 1;
}

void TestControls::scrollBarWrite() {
    QFETCH(int, written);
    QFETCH(int, changes);
    ScrollBar bar(nullptr);
    bar.setRange(0, 9999);
    bar.setValue(1000);
    BarEvents events(bar);
    int valueInside = -1;
    connect(&bar, &ScrollBar::Change, [&] { valueInside = bar.Value(); });
    bar.setValue(written);
    QCOMPARE(events.changes, changes);
    // No row expects a Scroll: a program write counts only as Change.
    QCOMPARE(events.scrolls, 0);
    if (changes > 0)
        QCOMPARE(valueInside, written);
}

// Each row gives range, large change, start value and key. The fixture fixes the small change at
// 1. Rows at an end expect no Change because the value cannot move.
void TestControls::scrollBarKeys_data() {
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("large");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("changes");
    // The eccentricity bar's settings: small change 1, large change 100.
    QTest::newRow("Right steps up") << 0 << 9999 << 100 << 6000 << int(Qt::Key_Right) << 6001 << 1;
    QTest::newRow("Down steps up") << 0 << 9999 << 100 << 6000 << int(Qt::Key_Down) << 6001 << 1;
    QTest::newRow("Left steps down") << 0 << 9999 << 100 << 6000 << int(Qt::Key_Left) << 5999 << 1;
    QTest::newRow("Up steps down") << 0 << 9999 << 100 << 6000 << int(Qt::Key_Up) << 5999 << 1;
    QTest::newRow("Page Down pages up")
        << 0 << 9999 << 100 << 6000 << int(Qt::Key_PageDown) << 6100 << 1;
    QTest::newRow("Page Up pages down")
        << 0 << 9999 << 100 << 6000 << int(Qt::Key_PageUp) << 5900 << 1;
    QTest::newRow("Home goes to Min") << 0 << 9999 << 100 << 6000 << int(Qt::Key_Home) << 0 << 1;
    QTest::newRow("End goes to Max") << 0 << 9999 << 100 << 6000 << int(Qt::Key_End) << 9999 << 1;
    QTest::newRow("Right at Max") << 0 << 9999 << 100 << 9999 << int(Qt::Key_Right) << 9999 << 0;
    QTest::newRow("Left at Min") << 0 << 9999 << 100 << 0 << int(Qt::Key_Left) << 0 << 0;
    // 9950 + 100 = 10050 lies past Max, so the value stops at 9999. This still counts as one
    // Change, because the value moved.
    QTest::newRow("Page Down stops at Max")
        << 0 << 9999 << 100 << 9950 << int(Qt::Key_PageDown) << 9999 << 1;
    // 50 − 100 = −50 lies below Min, so the value stops at 0.
    QTest::newRow("Page Up stops at Min")
        << 0 << 9999 << 100 << 50 << int(Qt::Key_PageUp) << 0 << 1;
    QTest::newRow("End at Max") << 0 << 9999 << 100 << 9999 << int(Qt::Key_End) << 9999 << 0;
    // The speed bar's: Min 1, large change 1.
    QTest::newRow("speed, Page Down") << 1 << 250 << 1 << 100 << int(Qt::Key_PageDown) << 101 << 1;
    QTest::newRow("speed, Home") << 1 << 250 << 1 << 100 << int(Qt::Key_Home) << 1 << 1;
    QTest::newRow("speed, Left at Min") << 1 << 250 << 1 << 1 << int(Qt::Key_Left) << 1 << 0;
}

void TestControls::scrollBarKeys() {
    QFETCH(int, min);
    QFETCH(int, max);
    QFETCH(int, large);
    QFETCH(int, start);
    QFETCH(int, key);
    QFETCH(int, expected);
    QFETCH(int, changes);
    BarFixture fixture(min, max, 1, large, start);
    BarEvents events(fixture.bar);
    // The key goes straight to the bar. The checks that follow show that keys move Value through
    // Change and produce no Scroll.
    QTest::keyClick(&fixture.bar, Qt::Key(key));
    QCOMPARE(fixture.bar.Value(), expected);
    QCOMPARE(events.changes, changes);
    QCOMPARE(events.scrolls, 0);
}

void TestControls::scrollBarClicks_data() {
    QTest::addColumn<int>("part");
    QTest::addColumn<int>("expected");
    QTest::newRow("right arrow") << int(QStyle::SC_ScrollBarAddLine) << 6001;
    QTest::newRow("left arrow") << int(QStyle::SC_ScrollBarSubLine) << 5999;
    QTest::newRow("right of the thumb") << int(QStyle::SC_ScrollBarAddPage) << 6100;
    QTest::newRow("left of the thumb") << int(QStyle::SC_ScrollBarSubPage) << 5900;
}

void TestControls::scrollBarClicks() {
    QFETCH(int, part);
    QFETCH(int, expected);
    BarFixture fixture(0, 9999, 1, 100, 6000);
    ScrollBar& bar = fixture.bar;
    // QVERIFY rejects an empty rectangle, because its centre would not lie inside the part being
    // tested.
    const QRect target = scrollBarPart(bar, QStyle::SubControl(part));
    QVERIFY(!target.isEmpty());
    BarEvents events(bar);
    // Press and release at the same point count as one click. Arrows move by the small change of
    // 1, and the trough beside the thumb moves by the page of 100.
    sendMouse(&bar, QEvent::MouseButtonPress, target.center());
    sendMouse(&bar, QEvent::MouseButtonRelease, target.center());
    QCOMPARE(bar.Value(), expected);
    QCOMPARE(events.changes, 1);
    QCOMPARE(events.scrolls, 0);
}

// The 400 pixels hold only ten steps, so a 1-pixel move stays on the pressed value and each
// 60-pixel move reaches a new value, as the rows expect.
void TestControls::scrollBarDrag_data() {
    // A bar of 0 to 10 on 400 pixels: every value spans many pixels, so that going back to
    // the pressed point gives back the pressed value.
    QTest::addColumn<QList<int>>("moves"); // offsets from the pressed point, in pixels
    QTest::addColumn<int>("scrolls");
    QTest::addColumn<int>("changesOnRelease");
    QTest::newRow("press and release") << QList<int>{} << 0 << 0;
    QTest::newRow("less than a step") << QList<int>{1} << 0 << 0;
    // Three moves give three Scrolls, and the release gives one Change because the final value
    // differs from the pressed one.
    QTest::newRow("one way") << QList<int>{60, 120, 180} << 3 << 1;
    QTest::newRow("to the left") << QList<int>{-70} << 1 << 1;
    // The drag returns to the pressed point, so the value returns to 5, and the release reports no
    // Change.
    QTest::newRow("there and back") << QList<int>{60, 0} << 2 << 0;
}

void TestControls::scrollBarDrag() {
    QFETCH(QList<int>, moves);
    QFETCH(int, scrolls);
    QFETCH(int, changesOnRelease);
    BarFixture fixture(0, 10, 1, 1, 5);
    ScrollBar& bar = fixture.bar;
    BarEvents events(bar);
    // Pressing at the thumb's centre starts a drag, which isSliderDown confirms before any move.
    const QPoint grip = thumbRect(bar).center();
    sendMouse(&bar, QEvent::MouseButtonPress, grip);
    QVERIFY(bar.isSliderDown());
    int last = bar.Value();
    for (int dx : moves) {
        sendMouse(&bar, QEvent::MouseMove, grip + QPoint(dx, 0));
        // A Scroll is checked only after a move that changed the value; a move that keeps the
        // value adds no entry.
        if (bar.Value() != last)
            QCOMPARE(events.scrollValues.last(), bar.Value());
        last = bar.Value();
    }
    QCOMPARE(events.scrolls, scrolls);
    // Each Scroll found Value already at the thumb's new position.
    QCOMPARE(events.scrollValues, events.scrollPositions);
    QCOMPARE(events.changes, 0);
    // Releasing at the last moved point keeps the release from counting as one more move.
    sendMouse(&bar, QEvent::MouseButtonRelease,
              grip + QPoint(moves.isEmpty() ? 0 : moves.last(), 0));
    // The release gives a Change only when the value differs from the value at the press, and it
    // adds no Scroll.
    QCOMPARE(events.changes, changesOnRelease);
    QCOMPARE(events.scrolls, scrolls);
}

void TestControls::scrollBarWriteDuringDrag() {
    BarFixture fixture(0, 10, 1, 1, 5);
    ScrollBar& bar = fixture.bar;
    BarEvents events(bar);
    const QPoint grip = thumbRect(bar).center();
    sendMouse(&bar, QEvent::MouseButtonPress, grip);
    // An 80-pixel move from the thumb's centre crosses into a new value, which the single Scroll
    // confirms.
    sendMouse(&bar, QEvent::MouseMove, grip + QPoint(80, 0));
    QCOMPARE(events.scrolls, 1);
    // A write from a handler (a timer tick) is a Change, not a position of the thumb.
    bar.setValue(2);
    QCOMPARE(events.changes, 1);
    QCOMPARE(events.scrolls, 1);
    QCOMPARE(bar.Value(), 2);
}

// The label sits at 155, 502 pixels, which are Label1's design twips divided by 15. The longer
// caption must widen it to fit without moving it or wrapping to a second line.
void TestControls::labelAutoSizeSingleLine() {
    QWidget window;
    Label label(QStringLiteral("e = 0"), &window);
    label.setGeometry(155, 502, 35, 16);
    label.setAutoSize(true);
    const int narrow = label.width();
    label.setCaption(QStringLiteral("e = 0.9999"));
    QCOMPARE(label.pos(), QPoint(155, 502));
    QVERIFY(label.width() > narrow);
    QVERIFY(label.width() >= label.fontMetrics().horizontalAdvance(label.text()));
    QVERIFY(label.height() < 2 * label.fontMetrics().height());
}

// With word wrap on, auto-size keeps the width of 100 and grows the height to at least three line
// spacings for the long caption.
void TestControls::labelAutoSizeWordWrap() {
    QWidget window;
    Label label(QStringLiteral("kurz"), &window);
    label.setGeometry(10, 20, 100, 16);
    label.setWordWrap(true);
    label.setAutoSize(true);
    label.setCaption(QStringLiteral("ein Text mit vielen Wörtern, der nicht in eine Zeile passt"));
    QCOMPARE(label.geometry().topLeft(), QPoint(10, 20));
    QCOMPARE(label.width(), 100);
    QVERIFY(label.height() >= 3 * label.fontMetrics().lineSpacing());
}

// Caption returns the text with its CR LF pairs intact. The shown text carries a plain line feed
// in their place, so it splits into the three readout lines.
void TestControls::labelCaptionKeepsCrLf() {
    Label label(QString(), nullptr);
    const QString caption = QStringLiteral("M = 36.0°\r\nE = 67.8°\r\nv = 106.7°");
    label.setCaption(caption);
    QCOMPARE(label.Caption(), caption);
    QVERIFY(!label.text().contains(QLatin1Char('\r')));
    QCOMPARE(label.text().split(QLatin1Char('\n')).size(), 3);
}

void TestControls::labelTopInCentimetres() {
    QWidget window;
    Label label(QStringLiteral("e = 0"), &window);
    label.setGeometry(155, 502, 35, 16); // 7530 twips from the top
    // The top of 502 pixels is 502 × 15 = 7530 twips. At 1440 twips per inch and 2.54 cm per inch,
    // that is about 13.28 cm, compared as a float.
    QCOMPARE(label.Top(), static_cast<float>(7530 * 2.54 / 1440));
}

QTEST_MAIN(TestControls)
#include "tst_controls.moc"

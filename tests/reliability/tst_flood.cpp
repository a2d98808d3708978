// Floods of scroll events on the eccentricity bar, all waiting at once. HScroll1_Change ends
// in DoEvents, which runs the next waiting event's handler inside it, so a flood nests handler
// in handler: 10,000 waiting events once overflowed the stack with Qt's own event dispatcher
// (QT_NO_GLIB=1; CMakeLists.txt runs this suite with both dispatchers). The flood must run
// through on a bounded stack, and the last event must win: the window ends where the same
// events take a bare bar that handles each before the next arrives.

#include "../desktop/mousedrag.h"
#include "invariants.h"
#include "mainwindow.h"

#include <QAbstractEventDispatcher>
#include <QtTest>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <string_view>

class TestFlood : public QObject {
    Q_OBJECT

private slots:
    void flood_data();
    void flood();
};

namespace {

constexpr int kEvents = 10000;
// Far below the 8 MiB main-thread stack; an unbounded flood needs several times that.
constexpr std::uintptr_t kStackBound = 1024 * 1024;

enum Kind { Keys, Writes, ThumbMoves };

// The i-th key of a flood: mostly single steps both ways, now and then a page or an end, so
// that the value wanders over the whole range and the last keys decide where it ends.
Qt::Key keyAt(int i) {
    static const Qt::Key keys[] = {Qt::Key_Right,  Qt::Key_Left,  Qt::Key_Right,    Qt::Key_Down,
                                   Qt::Key_Up,     Qt::Key_Right, Qt::Key_PageDown, Qt::Key_Right,
                                   Qt::Key_PageUp, Qt::Key_Right, Qt::Key_Home,     Qt::Key_End};
    const int n = int(std::size(keys));
    return keys[(i * 7 + i / n) % n];
}

// A scrambled walk over 0..9999.
int valueAt(int i) {
    return int((i * 7919LL + 13) % 10000);
}

// Horizontal offset of the i-th move from the grip: a sweep to and fro across the bar and
// a little beyond its ends.
int moveAt(int i, int width) {
    const int span = 2 * width;
    const int t = (i * 3) % span;
    return (t < width ? t : span - t) - width / 2;
}

std::unique_ptr<QMouseEvent> mouse(QWidget& widget, QEvent::Type type, QPoint at) {
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons held =
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton);
    return std::make_unique<QMouseEvent>(type, QPointF(at), QPointF(widget.mapToGlobal(at)), button,
                                         held, Qt::NoModifier);
}

// Sends the flood of `kind` to `bar` one event at a time, or, with `post`, queues all of it.
// Keys and the mouse go to the widget; value writes, as the program makes them, to its model.
void deliver(ScrollBarView& bar, Kind kind, bool post) {
    auto send = [&](std::unique_ptr<QEvent> event) {
        if (post)
            QCoreApplication::postEvent(&bar, event.release());
        else
            QApplication::sendEvent(&bar, event.get());
    };
    switch (kind) {
    case Keys:
        for (int i = 0; i < kEvents; ++i)
            send(std::make_unique<QKeyEvent>(QEvent::KeyPress, keyAt(i), Qt::NoModifier));
        break;
    case Writes:
        for (int i = 0; i < kEvents; ++i) {
            const int v = valueAt(i);
            ScrollBar& model = bar.model();
            if (post)
                QMetaObject::invokeMethod(
                    &bar, [&model, v] { model.setValue(v); }, Qt::QueuedConnection);
            else
                model.setValue(v);
        }
        break;
    case ThumbMoves: {
        const QPoint grip = thumbRect(bar).center();
        // The press comes first, so that the moves find the thumb held.
        QApplication::sendEvent(&bar, mouse(bar, QEvent::MouseButtonPress, grip).get());
        QPoint at = grip;
        for (int i = 0; i < kEvents; ++i) {
            at = grip + QPoint(moveAt(i, bar.width()), 0);
            send(mouse(bar, QEvent::MouseMove, at));
        }
        send(mouse(bar, QEvent::MouseButtonRelease, at));
        break;
    }
    }
}

// Where the flood takes a bar like `shown` when nothing but the bar itself handles it: a model
// of the same design, without handlers, and its widget in the same place.
int referenceValue(ScrollBarView& shown, Kind kind) {
    QWidget window;
    window.resize(shown.window()->size());
    ScrollBar model(shown.model().design());
    model.setValue(shown.model().Value());
    ScrollBarView bar(model, palette::kStandard, &window);
    bar.setGeometry(shown.geometry());
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return -1;
    deliver(bar, kind, false);
    if (bar.value() != model.Value())
        return -1;
    return model.Value();
}

// Qt's own dispatcher (QT_NO_GLIB=1) lets DoEvents nest one level per waiting event.
bool nestingDispatcher() {
    const QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    return dispatcher && dispatcher->inherits("QEventDispatcherUNIX");
}

} // namespace

void TestFlood::flood_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("animating");
    QTest::newRow("keys") << int(Keys) << false;
    QTest::newRow("value writes") << int(Writes) << false;
    QTest::newRow("thumb moves") << int(ThumbMoves) << false;
    QTest::newRow("thumb moves, animating") << int(ThumbMoves) << true;
}

void TestFlood::flood() {
    QFETCH(int, kind);
    QFETCH(bool, animating);

    MainWindow window;
    Form1& form = window.form();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QSize size = window.size();
    ScrollBarView& bar = window.scrollBar("HScroll1");
    const int expected = referenceValue(bar, Kind(kind));
    QVERIFY(expected >= 0);
    QVERIFY(expected != form.HScroll1.Value());
    if (animating) {
        CheckBoxView& animation = window.checkBox("Check1");
        QTest::mouseClick(&animation, Qt::LeftButton, {}, QPoint(7, animation.height() / 2));
        QVERIFY(form.Timer1.Enabled());
    }

    int changes = 0;
    int ticks = 0;
    char top = 0;
    auto deepest = reinterpret_cast<std::uintptr_t>(&top);
    form.handlerEntered = [&](std::string_view name) {
        char here = 0;
        deepest = std::min(deepest, reinterpret_cast<std::uintptr_t>(&here));
        if (name == "HScroll1_Change")
            ++changes;
        else if (name == "Timer1_Timer")
            ++ticks;
    };
    // The window's DoEvents, counting how deep it nests.
    int nesting = 0;
    int deepestNesting = 0;
    const std::function<void()> doEvents = form.DoEvents;
    QVERIFY(doEvents);
    form.DoEvents = [&] {
        deepestNesting = std::max(deepestNesting, ++nesting);
        doEvents();
        --nesting;
    };
    deliver(bar, Kind(kind), true);
    // One pass handles everything that waits, the nested handlers included.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
    form.DoEvents = doEvents;
    form.handlerEntered = nullptr;
    const std::uintptr_t stack = reinterpret_cast<std::uintptr_t>(&top) - deepest;
    qInfo("%d changes of e, %d ticks, DoEvents %d deep, %llu KiB of stack", changes, ticks,
          deepestNesting, static_cast<unsigned long long>(stack / 1024));
    QVERIFY2(changes >= kEvents / 2, qPrintable(QString::number(changes)));
    // Every change lets the waiting events through; with Qt's own dispatcher they nest deeper
    // than GLib lets them, one level per waiting event until the bound stops them, and the
    // stack must stay small all the same.
    QVERIFY2(deepestNesting >= 1, qPrintable(QString::number(deepestNesting)));
    if (nestingDispatcher())
        QVERIFY2(deepestNesting > 2, qPrintable(QString::number(deepestNesting)));
    QVERIFY2(stack < kStackBound, qPrintable(QString::number(stack)));
    QCOMPARE(form.HScroll1.Value(), expected);
    QCOMPARE(form.orbit().e, expected / 10000.0);
    const QString broken = brokenInvariant(window, size);
    QVERIFY2(broken.isEmpty(), qPrintable(broken));
}

QTEST_MAIN(TestFlood)
#include "tst_flood.moc"

// Floods of scroll events on the eccentricity bar, all waiting at once. HScroll1_Change ends
// in DoEvents, which runs the next waiting event's handler inside it, so a flood nests handler
// in handler: 10,000 waiting events once overflowed the stack with Qt's own event dispatcher
// (QT_NO_GLIB=1; CMakeLists.txt runs this suite with both dispatchers). The flood must run
// through on a bounded stack, and the last event must win: the window ends where the same
// events take a bare bar that handles each before the next arrives.

#include "../ui/mousedrag.h"
#include "form1.h"
#include "invariants.h"

#include <QtTest>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>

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
void deliver(ScrollBar& bar, Kind kind, bool post) {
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
            if (post)
                QMetaObject::invokeMethod(
                    &bar, [&bar, v] { bar.setValue(v); }, Qt::QueuedConnection);
            else
                bar.setValue(v);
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

// Where the flood takes a bar like `model` when nothing but the bar itself handles it.
int referenceValue(const ScrollBar& model, Kind kind) {
    QWidget window;
    window.resize(model.window()->size());
    ScrollBar bar(&window);
    bar.setGeometry(model.geometry());
    bar.setRange(model.minimum(), model.maximum());
    bar.setSingleStep(model.singleStep());
    bar.setPageStep(model.pageStep());
    bar.setValue(model.value());
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return -1;
    deliver(bar, kind, false);
    return bar.Value();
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

    Form1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QSize size = form.size();
    const int expected = referenceValue(form.HScroll1, Kind(kind));
    QVERIFY(expected >= 0);
    QVERIFY(expected != form.HScroll1.Value());
    if (animating) {
        QTest::mouseClick(&form.Check1, Qt::LeftButton, {}, QPoint(7, form.Check1.height() / 2));
        QVERIFY(form.Timer1.Enabled());
    }

    int changes = 0;
    char top = 0;
    auto deepest = reinterpret_cast<std::uintptr_t>(&top);
    connect(&form, &Form1::handlerEntered, [&](const char* name) {
        char here = 0;
        deepest = std::min(deepest, reinterpret_cast<std::uintptr_t>(&here));
        if (qstrcmp(name, "HScroll1_Change") == 0)
            ++changes;
    });
    deliver(form.HScroll1, Kind(kind), true);
    // One pass handles everything that waits, the nested handlers included.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
    const std::uintptr_t stack = reinterpret_cast<std::uintptr_t>(&top) - deepest;
    qInfo("%d changes of e, %llu KiB of stack", changes,
          static_cast<unsigned long long>(stack / 1024));
    QVERIFY2(changes >= kEvents / 2, qPrintable(QString::number(changes)));
    QVERIFY2(stack < kStackBound, qPrintable(QString::number(stack)));
    QCOMPARE(form.HScroll1.Value(), expected);
    QCOMPARE(form.orbit().e, expected / 10000.0);
    const QString broken = brokenInvariant(form, size);
    QVERIFY2(broken.isEmpty(), qPrintable(broken));
}

QTEST_MAIN(TestFlood)
#include "tst_flood.moc"

// The animation at its highest speed for 20,000 ticks, driven by ticking the timer model
// without waiting for the window's timer, whose own ticks are held back. Every tick must
// redraw once and keep the window sane, and the process must not grow: resident memory after
// the last tick stays within 2 MB of what it was after tick 1,000, once fonts, caches and the
// allocator have settled.
//
// Under AddressSanitizer freed memory sits in a quarantine of its own and resident memory says
// nothing about leaks, so there the bound is not checked; the run itself is, and LeakSanitizer
// checks what is left at exit.

#include "heldtimer.h"
#include "invariants.h"
#include "mainwindow.h"

#include <QtTest>

#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kResidentMemoryMeaningful = false;
#else
constexpr bool kResidentMemoryMeaningful = true;
#endif

namespace {

// Resident set size in bytes, from /proc/self/statm.
long long residentBytes() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    if (fields.size() < 2)
        return -1;
    return fields[1].toLongLong() * sysconf(_SC_PAGESIZE);
}

} // namespace

class TestSoak : public QObject {
    Q_OBJECT

private slots:
    void animationAtFullSpeed();
};

void TestSoak::animationAtFullSpeed() {
    constexpr int kTicks = 20000;
    constexpr int kSettled = 1000;
    constexpr long long kTolerance = 2 * 1024 * 1024;

    MainWindow window;
    Form1& form = window.form();
    HeldTimer hold(window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QSize size = window.size();
    // Full speed and the animation on, as the user sets them: End on the speed bar, a click on
    // the box.
    ScrollBarView& speed = window.scrollBar("HScroll3");
    speed.setFocus(Qt::TabFocusReason);
    QTest::keyClick(&speed, Qt::Key_End);
    QCOMPARE(form.HScroll3.Value(), form.HScroll3.Max());
    CheckBoxView& animation = window.checkBox("Check1");
    QTest::mouseClick(&animation, Qt::LeftButton, {}, QPoint(7, animation.height() / 2));
    QVERIFY(form.Timer1.Enabled());
    // The ticks come from the loop below; the window's timer runs but its ticks are held back.
    const QString unheld = verifyHeld(window, hold);
    QVERIFY2(unheld.isEmpty(), qPrintable(unheld));

    long long settled = -1;
    for (int tick = 1; tick <= kTicks; ++tick) {
        const int before = form.HScroll2.Value();
        const int redraws = form.redrawCount();
        form.Timer1.tick();
        // What the event loop does between two ticks: paints, deferred deletes.
        QCoreApplication::processEvents();
        if (form.HScroll2.Value() != (before + 250) % 10000 || form.redrawCount() != redraws + 1)
            QFAIL(qPrintable(QStringLiteral("tick %1: time %2 -> %3, %4 redraws")
                                 .arg(tick)
                                 .arg(before)
                                 .arg(form.HScroll2.Value())
                                 .arg(form.redrawCount() - redraws)));
        if (tick % 100 == 0) {
            const QString broken = brokenInvariant(window, size, hold.timer());
            if (!broken.isEmpty())
                QFAIL(qPrintable(QStringLiteral("tick %1: %2").arg(tick).arg(broken)));
        }
        if (tick == kSettled)
            settled = residentBytes();
    }
    const long long last = residentBytes();
    qInfo("resident memory after tick %d: %lld KiB, after tick %d: %lld KiB", kSettled,
          settled / 1024, kTicks, last / 1024);
    QVERIFY(settled > 0 && last > 0);
    if (kResidentMemoryMeaningful)
        QVERIFY2(last - settled <= kTolerance,
                 qPrintable(QStringLiteral("grew by %1 KiB").arg((last - settled) / 1024)));
}

QTEST_MAIN(TestSoak)
#include "tst_soak.moc"

#pragma once

#include "mainwindow.h"

#include <QCoreApplication>
#include <QEvent>
#include <QString>
#include <QTimer>
#include <QtTest>

// Holds back the ticks of the window's own animation timer, so that ticks come from the test
// alone and a run depends on nothing but its actions: the real timer would add one whenever
// 25 ms pass in the event loop, which DoEvents runs in the middle of handlers. The timer stays
// switched on and off by the window as the model says; only its timeouts are swallowed.
// `verifyHeld` proves that the held timer is the one that runs the animation.
class HeldTimer : public QObject {
public:
    explicit HeldTimer(MainWindow& window) : window_(window) {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~HeldTimer() override { QCoreApplication::instance()->removeEventFilter(this); }
    HeldTimer(const HeldTimer&) = delete;
    HeldTimer& operator=(const HeldTimer&) = delete;

    // The window's timer once one of its ticks has been held back, else nullptr.
    const QTimer* timer() const { return timer_; }
    int held() const { return held_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Timer)
            return false;
        if (watched != &window_.animationTimer())
            return false;
        timer_ = &window_.animationTimer();
        ++held_;
        return true;
    }

private:
    MainWindow& window_;
    const QTimer* timer_ = nullptr;
    int held_ = 0;
};

// With the animation switched on, lets the event loop run for several of the timer's
// intervals: the held timer must be the running one, and the time must not have moved.
// Returns what is wrong, or an empty string.
inline QString verifyHeld(MainWindow& window, const HeldTimer& hold) {
    Form1& form = window.form();
    if (!form.Timer1.Enabled())
        return QStringLiteral("the animation is stopped");
    const int time = form.HScroll2.Value();
    const int redraws = form.redrawCount();
    const int heldBefore = hold.held();
    QTest::qWait(8 * form.Timer1.Interval());
    if (hold.held() == heldBefore || !hold.timer())
        return QStringLiteral("no tick of the window's timer was held back");
    if (!hold.timer()->isActive())
        return QStringLiteral("the held timer is not running");
    if (form.HScroll2.Value() != time || form.redrawCount() != redraws)
        return QStringLiteral("the time moved from %1 to %2 with the timer held")
            .arg(time)
            .arg(form.HScroll2.Value());
    return {};
}

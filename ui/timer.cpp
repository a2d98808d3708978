/*
 * A precise QTimer whose setEnabled starts or stops it only on a real change.
 */
#include "timer.h"

Timer::Timer(QObject* parent) : QTimer(parent) {
    setTimerType(Qt::PreciseTimer);
}

void Timer::setEnabled(bool on) {
    if (on == isActive())
        return;
    if (on)
        start();
    else
        stop();
}

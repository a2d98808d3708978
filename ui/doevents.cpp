/*
 * Passes the waiting events to QCoreApplication::processEvents once, then returns.
 */
#include "doevents.h"

#include <QCoreApplication>

void DoEvents() {
    QCoreApplication::processEvents();
}

// The yardstick for bench/startup.sh: a bare Qt window with one label, up to its first frame.

#include "firstframe.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    QLabel label(QStringLiteral("Animation zur Keplerschen Gleichung"), &window);
    FirstFrame probe(window);
    window.show();
    const int rc = QApplication::exec();
    probe.report();
    return rc;
}

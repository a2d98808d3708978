// The program's start-up up to its first frame, for bench/startup.sh. Starts exactly as the
// program does, then quits after the first frame.

#include "firstframe.h"
#include "mainwindow.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.kepleranimation"));
    MainWindow window;
    FirstFrame probe(window);
    window.show();
    const int rc = QApplication::exec();
    probe.report();
    return rc;
}

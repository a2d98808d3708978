// The program's start-up up to its first frame, for bench/startup.sh. Starts exactly as the
// program does, then quits after the first frame.

#include "appid.h"
#include "firstframe.h"
#include "layout.h"
#include "mainwindow.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(qstr(design::kAppId));
    MainWindow window;
    FirstFrame probe(window);
    window.show();
    const int rc = QApplication::exec();
    probe.report();
    return rc;
}

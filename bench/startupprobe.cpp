// The program's start-up up to its first frame, for bench/startup.sh. Starts exactly as the
// program does, then quits after the first frame.

#include "firstframe.h"
#include "form1.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.kepleranimation"));
    Form1 form;
    FirstFrame probe(form);
    form.show();
    const int rc = QApplication::exec();
    probe.report();
    return rc;
}

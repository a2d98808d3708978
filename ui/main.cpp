#include "form1.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    Form1 form;
    // Window icon: kepler::applicationIcon() from packaging/keplericon.h, once linked, goes here.
    form.show();
    return QApplication::exec();
}

#include "mainwindow.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <tuple>
#include <vector>

namespace {

bool starting = true;
QtMessageHandler qtHandler = nullptr;
// What Qt says while it connects to the display, held back until it is known whether it did.
std::vector<std::tuple<QtMsgType, QString, QByteArray>> heldBack;

// Without a display Qt ends the program with a fatal message, a core dump and the advice to
// reinstall it. Started over SSH or from a plain console, one line and status 1 say it better.
void messages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (starting && type == QtFatalMsg) {
        std::fputs("kepler-animation: needs a graphical session, but no display could be "
                   "opened.\n",
                   stderr);
        std::fflush(stderr);
        std::_Exit(1);
    }
    if (starting) {
        heldBack.emplace_back(type, message, QByteArray(context.category));
        return;
    }
    qtHandler(type, context, message);
}

void started() {
    starting = false;
    for (const auto& [type, message, category] : heldBack) {
        const QMessageLogContext context(nullptr, 0, nullptr, category.constData());
        qtHandler(type, context, message);
    }
    heldBack.clear();
}

} // namespace

int main(int argc, char* argv[]) {
    qtHandler = qInstallMessageHandler(messages);
    QApplication app(argc, argv);
    started();
    // Lets Wayland desktops match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.kepleranimation"));
    MainWindow window;
    window.show();
    return QApplication::exec();
}

#include "appid.h"
#include "commandline.h"
#include "figurefile.h"
#include "join.h"
#include "layout.h"
#include "startwindow.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <tuple>
#include <vector>

namespace {

bool starting = true;
// The command line as read before Qt took its own options out of it.
const CommandLine* earlyLine = nullptr;
QtMessageHandler qtHandler = nullptr;
// What Qt says while it connects to the display, held back until it is known whether it did.
std::vector<std::tuple<QtMsgType, QString, QByteArray>> heldBack;

void say(const std::string& line) {
    std::fprintf(stderr, "kepler-animation: %s\n", line.c_str());
}

// A mistake on the command line: the reason, the usage and status 2.
int usageError(const std::string& error) {
    say(error);
    std::fputs(commandLineUsage().c_str(), stderr);
    return 2;
}

// Without a display Qt ends the program with a fatal message, a core dump and the advice to
// reinstall it. Started over SSH or from a plain console, one line and status 1 say it better;
// a command line that could not have been followed anyway gets its usage error, as it would
// with a display (Qt's own options are known only once it has a display).
void messages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (starting && type == QtFatalMsg) {
        if (earlyLine != nullptr && !earlyLine->error.empty()) {
            const int status = usageError(earlyLine->error);
            std::fflush(stderr);
            std::_Exit(status);
        }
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

int exportFigure(const CommandLine& line, const SetupState& state) {
    const QString path = QString::fromStdString(line.exportPath);
    const QString error = line.format == PictureFormat::svg
                              ? figurefile::write(figurefile::svg(state), path)
                              : figurefile::write(figurefile::image(state, line.scale), path);
    if (!error.isEmpty()) {
        say(join("cannot write ", line.exportPath, ": ", error.toStdString()));
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    // Before Qt starts: help and export need no display, so they must not wait for one.
    const CommandLine early = parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (early.help) {
        std::fputs(commandLineUsage().c_str(), stdout);
        return 0;
    }
    if (!early.exportPath.empty())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    earlyLine = &early;

    qtHandler = qInstallMessageHandler(messages);
    QApplication app(argc, argv);
    started();
    // What is left once Qt has taken its own options.
    std::vector<std::string> arguments;
    for (const QString& argument : QCoreApplication::arguments().mid(1))
        arguments.push_back(argument.toStdString());
    const CommandLine line = parseCommandLine(arguments);
    if (!line.error.empty())
        return usageError(line.error);
    const ParsedSetup setup = parseSetup(line.setup);
    if (!setup.ignored.empty())
        say(ignoredSummary(setup.ignored));
    if (!line.exportPath.empty())
        return exportFigure(line, setup.state);

    // Lets Wayland desktops match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(qstr(design::kAppId));
    const std::unique_ptr<WindowHost> host = openWindow(line, setup);
    return QApplication::exec();
}

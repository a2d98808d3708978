/*
 * Builds and shows the window, applying the set-up only when one was given.
 */
#include "startwindow.h"

std::unique_ptr<WindowHost> openWindow(const CommandLine& line, const ParsedSetup& setup) {
    auto host = std::make_unique<WindowHost>(setup.state, !line.setup.empty());
    host->show();
    return host;
}

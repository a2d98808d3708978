#include "startwindow.h"

#include "setupapply.h"

std::unique_ptr<MainWindow> openWindow(const CommandLine& line, const ParsedSetup& setup) {
    auto window = std::make_unique<MainWindow>(texts::language(setup.state.language),
                                               paletteFor(setup.state.palette));
    if (!line.setup.empty())
        window->setStartSetup(setup.state);
    window->show();
    return window;
}

#pragma once

#include "commandline.h"
#include "setupstate.h"
#include "windowhost.h"

#include <memory>

// The window as the program opens it for its command line, shown, in the host that keeps it:
// in the set-up's language and palette, the set-up applied only when the command line gave
// one, so that a plain start runs the start sequence alone.
std::unique_ptr<WindowHost> openWindow(const CommandLine& line, const ParsedSetup& setup);

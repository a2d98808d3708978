#pragma once

#include <string_view>

// A lookup by one of the program's own names found nothing: a programming error. Says which
// name on standard error and ends the program.
[[noreturn]] void lookupFailed(std::string_view what, std::string_view name);

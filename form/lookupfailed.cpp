/*
 * Says which kind and name a lookup missed on standard error, then aborts.
 */
#include "lookupfailed.h"

#include <cstdio>
#include <cstdlib>

void lookupFailed(std::string_view what, std::string_view name) {
    std::fprintf(stderr, "no %.*s named \"%.*s\"\n", static_cast<int>(what.size()), what.data(),
                 static_cast<int>(name.size()), name.data());
    std::abort();
}

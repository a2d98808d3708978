#include "fonts.h"

namespace fonts {

std::string families(std::string_view name) {
    std::string list(name);
    if (name != kFallback) {
        list += ", ";
        list += kFallback;
    }
    return list + ", sans-serif";
}

} // namespace fonts

#pragma once

#include <string>
#include <string_view>

// Joins texts by appending them: GCC 12 warns falsely about `"literal" + std::string` when it
// inlines, and the build treats warnings as errors.
template <typename... Parts>
std::string join(const Parts&... parts) {
    std::string out;
    (out.append(std::string_view(parts)), ...);
    return out;
}

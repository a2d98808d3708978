#pragma once

#include <cstdlib>
#include <string_view>

namespace design {

// A front end's view of the control with that design name, among views (pointers or owning
// pointers) whose model holds its design row. Only the design's names are asked for: another
// ends the program, as `control` does.
template <typename Views> auto& viewNamed(const Views& views, std::string_view name) {
    for (const auto& view : views) {
        if (view->model().design().name == name)
            return *view;
    }
    std::abort();
}

} // namespace design

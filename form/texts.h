#pragma once

#include <string_view>

// Texts the window shows that belong to no control of the design.
namespace texts {

// Shown in the window area when the program has stopped on an error, above the error's own
// text.
inline constexpr std::string_view kHalted =
    "Das Programm wurde wegen eines Fehlers angehalten. Laden Sie die Seite neu, um es wieder "
    "zu starten. Für einen Fehlerbericht:";

} // namespace texts

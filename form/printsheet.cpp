/*
 * Assembles a printed page from a window's present state. The page holds the current set-up, held
 * still in the projector palette. Below it come three value lines in the window's own words. Then
 * follow the eight display options in the window's order, under the names a screen reader gives
 * them, and last the link the caller hands in.
 */
#include "printsheet.h"

#include "form1.h"
#include "setupapply.h"
#include "spokentext.h"

#include <array>
#include <string_view>
#include <utility>

namespace {
// The display options, top to bottom as the window shows them, each with its place in
// DisplayOptions.
constexpr std::array<std::pair<std::string_view, Toggle DisplayOptions::*>, 8> kBoxes{{
    {"cP", &DisplayOptions::planet},
    {"cWny", &DisplayOptions::nyAngle},
    {"cKB", &DisplayOptions::circle},
    {"cP1", &DisplayOptions::planet1},
    {"cWM", &DisplayOptions::mAngle},
    {"cP2", &DisplayOptions::planet2},
    {"cWE", &DisplayOptions::eAngle},
    {"cPrj", &DisplayOptions::projection},
}};

std::string labelled(std::string_view label, const std::string& value) {
    return std::string(label) + " " + value;
}
} // namespace

PrintSheet printSheet(const Form1& form, std::string link) {
    const texts::Language& words = form.texts();
    PrintSheet sheet;
    sheet.title = words.title;
    sheet.figure = currentSetup(form);
    // The printed figure differs from the screen: light palette and no animation.
    sheet.figure.palette = &palette::kProjector;
    sheet.figure.running = false;
    sheet.values = {
        labelled(words.of("Label2").caption, spoken::eccentricity(form)),
        labelled(words.of("Label3").caption, spoken::time(form)),
        std::string(words.of("Label10").description) + ": " + spoken::readout(form),
    };
    sheet.boxesHeading = words.of("Label6").caption;
    const DisplayOptions shown = form.displayOptions();
    // Each pair links a design name to its member of DisplayOptions, so a caption and its box
    // state always come from the same option; checked means a value of 1.
    for (const auto& [name, option] : kBoxes) {
        const Toggle& box = shown.*option;
        sheet.boxes.push_back({std::string(words.spokenName(name)), box.value == 1, box.enabled});
    }
    sheet.linkHeading = words.classroom.link;
    sheet.link = std::move(link);
    return sheet;
}

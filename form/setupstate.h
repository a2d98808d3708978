#pragma once

#include "palette.h"
#include "texts.h"

#include <string>
#include <string_view>
#include <vector>

// The whole set-up of the window, as the controls hold it: the scroll bars' positions, the
// boxes' check marks, whether the animation runs, and the palette and language. What the
// controls derive from these (which boxes are greyed, the e label, the figure) is not part of
// it. A default-constructed set-up is the window at start; its keys, their ranges and start
// values are in setupkeys.h.
struct SetupState {
    int eccentricity; // HScroll1, ten-thousandths: 0 .. 9999
    int time;         // HScroll2, ten-thousandths of a revolution: 0 .. 10000
    int speed;        // HScroll3, steps per tick: 1 .. 250
    bool running;     // Check1
    bool cP, cWny, cKB, cP1, cWM, cP2, cWE, cPrj;
    bool plot; // the diagram of E and ν against M, open beside the window
    // One of the rows of the set-up's palette and language choices.
    const Palette* palette;
    const texts::Language* language;

    SetupState();
    bool operator==(const SetupState&) const = default;
};

// A set-up read from text, and one short sentence for each part of the text that was ignored,
// clamped or replaced by the default, in the order met.
struct ParsedSetup {
    SetupState state;
    std::vector<std::string> ignored;
};

// The longest text read; what lies beyond is ignored (and said so).
inline constexpr std::size_t kMaxSetupLength = 1024;

// Reads `key=value` pairs joined by `&`, over the start set-up. The text may be a whole link:
// what follows its first `#` is read, or what follows a leading `?`. Keys and values may be
// percent-encoded. Numbers take `.` or `,` as the decimal separator and are rounded to the
// nearest position of their control; a number outside its control's range is clamped to the
// nearest end. Where a key comes more than once the last one counts: a malformed last one
// leaves the key at its start, reported. Empty pairs are skipped silently; anything else that
// cannot be read is ignored and reported, and the rest still applies.
ParsedSetup parseSetup(std::string_view text);

// The text of a set-up: e and M always, every other key only where it differs from the start.
// parseSetup gives back exactly the same set-up.
std::string writeSetup(const SetupState& state);

// One line saying what was ignored, for standard error or the console: empty when nothing was.
// Long lists are cut short with a count of the rest.
std::string ignoredSummary(const std::vector<std::string>& ignored);

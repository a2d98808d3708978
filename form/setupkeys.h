#pragma once

#include "setupstate.h"

#include <span>
#include <string>
#include <string_view>
#include <variant>

// The set-up's keys as one table: each with the field it sets, its range, grid and start value
// and, for a choice, the rows it chooses from. The reader, the writer, the command line and the
// README's table of keys all go through it.
namespace setupkeys {

// A value a choice key can name: its code in the set-up, and what it stands for.
template <typename T> struct Choice {
    std::string_view code;
    const T* object;
};

// A scroll bar's position, written on its grid (barunits.h). Its range and start are the bar's
// in the design.
struct Number {
    int SetupState::*position;
    std::string_view bar;
    std::string_view meaning; // what the value stands for, for the README
};

// A check box's mark, 0 or 1; its start is the box's in the design.
struct Flag {
    bool SetupState::*checked;
    std::string_view box;
};

// A part the window opens beside itself, 0 or 1; closed at the start.
struct Part {
    bool SetupState::*open;
    std::string_view meaning; // what opens, for the README
};

// One of a list of rows; the first is the start.
template <typename T> struct OneOf {
    const T* SetupState::*chosen;
    std::span<const Choice<T>> (*rows)();
    std::string_view noun; // what a row is, in messages
};

// Lambdas for std::visit over a key's field, one for each kind.
template <typename... F> struct Overloaded : F... {
    using F::operator()...;
};
// Not every compiler deduces an aggregate's template arguments by itself yet.
template <typename... F> Overloaded(F...) -> Overloaded<F...>;

struct Key {
    std::string_view name;
    std::variant<Number, Flag, Part, OneOf<Palette>, OneOf<texts::Language>> field;
    bool alwaysWritten = false; // written even at its start value, so a link shows it
};

// Whether the key chooses among rows (a palette, a language) rather than setting a number, a
// mark or an open part.
bool isChoice(const Key& key);

// In the order they are written.
std::span<const Key> keys();
// The key of that name; nullptr for an unknown one.
const Key* find(std::string_view name);

// The palettes, the standard one first.
std::span<const Choice<Palette>> palettes();
// The languages, in the order of `texts::languages()`: German, the default, first.
std::span<const Choice<texts::Language>> languages();

// What the key holds in `state`, as the writer writes it.
std::string valueText(const Key& key, const SetupState& state);
// Puts the key back to its start value.
void reset(const Key& key, SetupState& state);

// The codes a choice key takes, "a|b" joined by `separator`; `last` joins the last two where
// given ("`a`, `b` or `c`").
std::string codes(const Key& key, std::string_view separator, std::string_view last = {},
                  std::string_view quote = {});

// The table of keys in the README, in Markdown, one line a row.
std::string markdownTable();

} // namespace setupkeys

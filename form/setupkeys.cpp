/*
 * Holds the set-up's keys in one fixed table and answers questions about them by visiting each
 * key's field: a bar position, a check mark, an open part, or a choice among palette or language
 * rows. valueText and reset read and write the SetupState member the field points to, codes lists
 * a choice's row codes, and markdownTable combines these into the README's table. The table's
 * order is the order keys() returns and the writer writes.
 */
#include "setupkeys.h"

#include "barunits.h"
#include "design.h"
#include "join.h"

#include <algorithm>
#include <array>
#include <vector>

namespace setupkeys {

namespace {

// The standard palette stays first, as reset takes the first row as the start.
constexpr std::array<Choice<Palette>, 2> kPalettes{{
    {"standard", &palette::kStandard},
    {"projector", &palette::kProjector},
}};

std::span<const Choice<Palette>> paletteRows() {
    return kPalettes;
}

std::span<const Choice<texts::Language>> languageRows() {
    // Built once, on the first call, from texts::languages(); the rows hold pointers to the
    // languages and views of their codes rather than copies.
    static const std::vector<Choice<texts::Language>> rows = [] {
        std::vector<Choice<texts::Language>> all;
        for (const texts::Language* language : texts::languages())
            all.push_back({language->code, language});
        return all;
    }();
    return rows;
}

// M is the mean anomaly in degrees, 0.036 a step of the time; the boxes are named after what
// they show.
const std::array<Key, 15> kKeys{{
    {"e", Number{&SetupState::eccentricity, "HScroll1", "numerical eccentricity"}, true},
    {"M",
     Number{&SetupState::time, "HScroll2", "the time as the mean anomaly in degrees"},
     true},
    {"speed", Number{&SetupState::speed, "HScroll3",
                     "the animation's step per tick in ten-thousandths of a turn"}},
    {"run", Flag{&SetupState::running, "Check1"}},
    {"planet", Flag{&SetupState::cP, "cP"}},
    {"angleNu", Flag{&SetupState::cWny, "cWny"}},
    {"circle", Flag{&SetupState::cKB, "cKB"}},
    {"planet1", Flag{&SetupState::cP1, "cP1"}},
    {"angleM", Flag{&SetupState::cWM, "cWM"}},
    {"planet2", Flag{&SetupState::cP2, "cP2"}},
    {"angleE", Flag{&SetupState::cWE, "cWE"}},
    {"projection", Flag{&SetupState::cPrj, "cPrj"}},
    {"plot", Part{&SetupState::plot, "the diagram of E and ν against M"}},
    {"palette", OneOf<Palette>{&SetupState::palette, paletteRows, "palette"}},
    {"lang", OneOf<texts::Language>{&SetupState::language, languageRows, "language"}},
}};

} // namespace

bool isChoice(const Key& key) {
    // Decided by excluding the three plain kinds, so each OneOf alternative counts as a choice.
    return !std::holds_alternative<Number>(key.field) && !std::holds_alternative<Flag>(key.field) &&
           !std::holds_alternative<Part>(key.field);
}

std::span<const Key> keys() {
    return kKeys;
}

const Key* find(std::string_view name) {
    // A linear search with exact, case-sensitive comparison; the table's names are distinct, so
    // the first match is the only one.
    const auto key =
        std::find_if(kKeys.begin(), kKeys.end(), [&](const Key& k) { return k.name == name; });
    return key == kKeys.end() ? nullptr : &*key;
}

std::span<const Choice<Palette>> palettes() {
    return paletteRows();
}

std::span<const Choice<texts::Language>> languages() {
    return languageRows();
}

std::string valueText(const Key& key, const SetupState& state) {
    return std::visit(
        Overloaded{
            [&](const Number& n) { return bars::gridText(bars::unit(n.bar), state.*n.position); },
            [&](const Flag& f) { return std::string(state.*f.checked ? "1" : "0"); },
            [&](const Part& p) { return std::string(state.*p.open ? "1" : "0"); },
            [&](const auto& choice) {
                for (const auto& row : choice.rows()) {
                    // Rows are matched by the object's address, so a pointer that is no row's
                    // gives the empty string.
                    if (row.object == state.*choice.chosen)
                        return std::string(row.code);
                }
                return std::string();
            },
        },
        key.field);
}

void reset(const Key& key, SetupState& state) {
    std::visit(Overloaded{
                   [&](const Number& n) {
                       state.*n.position = design::startValue(design::control(n.bar));
                   },
                   [&](const Flag& f) {
                       // A box whose designed start is 1 starts checked; any other start leaves it
                       // unchecked.
                       state.*f.checked = design::startValue(design::control(f.box)) == 1;
                   },
                   [&](const Part& p) { state.*p.open = false; },
                   [&](const auto& choice) { state.*choice.chosen = choice.rows().front().object; },
               },
               key.field);
}

std::string codes(const Key& key, std::string_view separator, std::string_view last,
                  std::string_view quote) {
    // Stays empty for a non-choice key, which then yields an empty string.
    std::vector<std::string_view> all;
    std::visit(Overloaded{
                   [](const Number&) {},
                   [](const Flag&) {},
                   [](const Part&) {},
                   [&](const auto& choice) {
                       for (const auto& row : choice.rows())
                           all.push_back(row.code);
                   },
               },
               key.field);
    std::string text;
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (i > 0)
            text += i + 1 == all.size() && !last.empty() ? last : separator;
        text += join(quote, all[i], quote);
    }
    return text;
}

std::string markdownTable() {
    // A default SetupState holds every key's start value, which fills the table's Start column.
    const SetupState start;
    std::string table = "| Key | Value | Start |\n|-----|-------|-------|\n";
    for (const Key& key : kKeys) {
        const std::string value = std::visit(
            Overloaded{
                [](const Number& n) {
                    const design::Control& bar = design::control(n.bar);
                    const bars::Unit& unit = bars::unit(n.bar);
                    std::string text = join(n.meaning, ", ", bars::gridText(unit, bar.min), " to ",
                                            bars::gridText(unit, bar.max));
                    // The step is named only when one grid unit does not read as "1".
                    if (const std::string step = bars::gridText(unit, 1); step != "1")
                        text += join(" in steps of ", step);
                    return text;
                },
                [](const Flag& f) {
                    // A box is described by its German spoken name, whatever the window's
                    // language.
                    return join("the box \"", texts::kGerman.spokenName(f.box),
                                "\", `1` checked, `0` not");
                },
                [](const Part& p) { return join(p.meaning, ", `1` open, `0` closed"); },
                [&key](const auto&) { return codes(key, ", ", " or ", "`"); },
            },
            key.field);
        table += join("| `", key.name, "` | ", value, " | ", valueText(key, start), " |\n");
    }
    return table;
}

} // namespace setupkeys

#include "setupstate.h"

#include "design.h"
#include "join.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>

namespace {

// A number on a scroll bar's grid: the text shows position * unit / 10^decimals.
struct Grid {
    int unit;
    int decimals;
    const char* bar;
};

enum class Kind { Number, Flag, Palette, Language };

struct Key {
    std::string_view name;
    Kind kind;
    int SetupState::*position = nullptr; // Number
    bool SetupState::*flag = nullptr;    // Flag
    Grid grid{};
};

// In the order they are written. M is the mean anomaly in degrees, 0.036 a step of the time;
// the boxes are named after what they show.
const std::array<Key, 14> kKeys = {{
    {"e", Kind::Number, &SetupState::eccentricity, nullptr, {1, 4, "HScroll1"}},
    {"M", Kind::Number, &SetupState::time, nullptr, {36, 3, "HScroll2"}},
    {"speed", Kind::Number, &SetupState::speed, nullptr, {1, 0, "HScroll3"}},
    {"run", Kind::Flag, nullptr, &SetupState::running, {}},
    {"planet", Kind::Flag, nullptr, &SetupState::cP, {}},
    {"angleNu", Kind::Flag, nullptr, &SetupState::cWny, {}},
    {"circle", Kind::Flag, nullptr, &SetupState::cKB, {}},
    {"planet1", Kind::Flag, nullptr, &SetupState::cP1, {}},
    {"angleM", Kind::Flag, nullptr, &SetupState::cWM, {}},
    {"planet2", Kind::Flag, nullptr, &SetupState::cP2, {}},
    {"angleE", Kind::Flag, nullptr, &SetupState::cWE, {}},
    {"projection", Kind::Flag, nullptr, &SetupState::cPrj, {}},
    {"palette", Kind::Palette, nullptr, nullptr, {}},
    {"lang", Kind::Language, nullptr, nullptr, {}},
}};

constexpr std::size_t kMaxValueLength = 32;
constexpr std::size_t kMaxShown = 24;
constexpr std::size_t kMaxReported = 8;

bool startChecked(std::string_view box) {
    return design::control(box).value == 1;
}

bool readable(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte >= 0x20 && byte < 0x7f;
    });
}

// User text as it may appear in a message: printable ASCII, the rest escaped, cut short.
std::string shown(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    std::size_t i = 0;
    for (; i < text.size() && out.size() < kMaxShown; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte >= 0x20 && byte < 0x7f) {
            out += static_cast<char>(byte);
        } else {
            out += "\\x";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xf];
        }
    }
    if (i < text.size())
        out += "...";
    return out;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::optional<std::string> percentDecoded(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        if (i + 2 >= text.size())
            return std::nullopt;
        const int high = hexDigit(text[i + 1]);
        const int low = hexDigit(text[i + 2]);
        if (high < 0 || low < 0)
            return std::nullopt;
        out += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return out;
}

// A plain decimal: an optional sign, digits, and a fraction after `.` or `,`. No exponents,
// no infinities, nothing after the number. Read digit by digit, as the C library's readers
// follow the locale and not every standard library reads floating point from characters.
std::optional<double> decimal(std::string_view text) {
    std::size_t i = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (!text.empty() && (text[0] == '+' || text[0] == '-'))
        ++i;
    double value = 0;
    double fraction = 0; // place of the next fraction digit; 0 before the separator
    int digits = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            ++digits;
            if (fraction == 0) {
                value = value * 10 + (c - '0');
            } else {
                value += (c - '0') * fraction;
                fraction /= 10;
            }
        } else if ((c == '.' || c == ',') && fraction == 0) {
            fraction = 0.1;
        } else {
            return std::nullopt;
        }
    }
    if (digits == 0)
        return std::nullopt;
    return negative ? -value : value;
}

std::string onGrid(long long position, const Grid& grid) {
    long long scaled = position * grid.unit;
    long long power = 1;
    for (int i = 0; i < grid.decimals; ++i)
        power *= 10;
    std::string text = std::to_string(scaled / power);
    long long fraction = scaled % power;
    if (fraction != 0) {
        std::string digits = std::to_string(fraction);
        digits.insert(0, static_cast<std::size_t>(grid.decimals) - digits.size(), '0');
        while (digits.back() == '0')
            digits.pop_back();
        text += '.';
        text += digits;
    }
    return text;
}

class Reader {
public:
    ParsedSetup result;

    void read(std::string_view text) {
        if (const std::size_t hash = text.find('#'); hash != std::string_view::npos)
            text.remove_prefix(hash + 1);
        else if (!text.empty() && text.front() == '?')
            text.remove_prefix(1);
        if (text.size() > kMaxSetupLength) {
            // Cut at a pair's end, so that no pair is read half.
            text = text.substr(0, kMaxSetupLength + 1);
            const std::size_t end = text.rfind('&');
            text = text.substr(0, end == std::string_view::npos ? 0 : end);
            report(join("the text is longer than ", std::to_string(kMaxSetupLength),
                        " characters: the rest ignored"));
        }
        while (!text.empty()) {
            const std::size_t end = std::min(text.find('&'), text.size());
            pair(text.substr(0, end));
            text.remove_prefix(std::min(end + 1, text.size()));
        }
    }

private:
    void report(std::string message) { result.ignored.push_back(std::move(message)); }

    void pair(std::string_view text) {
        if (text.empty())
            return;
        const std::size_t equals = text.find('=');
        if (equals == std::string_view::npos) {
            report(join("\"", shown(text), "\": no value"));
            return;
        }
        const auto name = percentDecoded(text.substr(0, equals));
        const auto value = percentDecoded(text.substr(equals + 1));
        if (!name || !value) {
            report(join("\"", shown(text), "\": broken %-escape"));
            return;
        }
        if (!readable(*name) || !readable(*value)) {
            report(join("\"", shown(text), "\": unreadable characters"));
            return;
        }
        const auto key = std::find_if(kKeys.begin(), kKeys.end(),
                                      [&](const Key& k) { return k.name == *name; });
        if (key == kKeys.end()) {
            report(join("\"", shown(*name), "\": unknown key"));
            return;
        }
        const auto index = static_cast<std::size_t>(key - kKeys.begin());
        if (seen[index] == 1)
            report(join(key->name, ": given more than once, the last one counts"));
        ++seen[index];
        const std::string what = join(key->name, "=", shown(*value));
        if (value->empty()) {
            report(join(what, ": no value"));
            return;
        }
        if (value->size() > kMaxValueLength) {
            report(join(what, ": too long"));
            return;
        }
        switch (key->kind) {
        case Kind::Number:
            number(*key, *value, what);
            break;
        case Kind::Flag:
            if (*value == "0" || *value == "1")
                result.state.*key->flag = *value == "1";
            else
                report(join(what, ": neither 0 nor 1"));
            break;
        case Kind::Palette:
            if (*value == "standard" || *value == "projector") {
                result.state.palette =
                    *value == "projector" ? PaletteChoice::projector : PaletteChoice::standard;
            } else {
                result.state.palette = PaletteChoice::standard;
                report(join(what, ": unknown palette, standard used"));
            }
            break;
        case Kind::Language:
            if (*value == "de" || *value == "en") {
                result.state.language = *value == "en" ? LanguageChoice::en : LanguageChoice::de;
            } else {
                result.state.language = LanguageChoice::de;
                report(join(what, ": unknown language, de used"));
            }
            break;
        }
    }

    void number(const Key& key, std::string_view text, const std::string& what) {
        const std::optional<double> value = decimal(text);
        if (!value) {
            report(join(what, ": not a number"));
            return;
        }
        const design::Control& bar = design::control(key.grid.bar);
        // Bounded first, so that a huge number cannot overflow on its way to the grid.
        const double steps = std::clamp(*value * std::pow(10.0, key.grid.decimals) / key.grid.unit,
                                        -1e9, 1e9);
        long long position = std::llround(steps);
        if (position < bar.min || position > bar.max) {
            position = std::clamp<long long>(position, bar.min, bar.max);
            report(join(what, ": out of range, ", onGrid(position, key.grid), " used"));
        }
        result.state.*key.position = static_cast<int>(position);
    }

    std::array<int, kKeys.size()> seen{};
};

} // namespace

SetupState::SetupState()
    : speed(design::control("HScroll3").value), running(startChecked("Check1")),
      cP(startChecked("cP")), cWny(startChecked("cWny")), cKB(startChecked("cKB")),
      cP1(startChecked("cP1")), cWM(startChecked("cWM")), cP2(startChecked("cP2")),
      cWE(startChecked("cWE")), cPrj(startChecked("cPrj")) {}

ParsedSetup parseSetup(std::string_view text) {
    Reader reader;
    reader.read(text);
    return std::move(reader.result);
}

std::string writeSetup(const SetupState& state) {
    const SetupState start;
    std::string text;
    const auto add = [&](std::string_view key, std::string_view value) {
        if (!text.empty())
            text += '&';
        text.append(key).append("=").append(value);
    };
    for (const Key& key : kKeys) {
        switch (key.kind) {
        case Kind::Number:
            if (key.name == "e" || key.name == "M" || state.*key.position != start.*key.position)
                add(key.name, onGrid(state.*key.position, key.grid));
            break;
        case Kind::Flag:
            if (state.*key.flag != start.*key.flag)
                add(key.name, state.*key.flag ? "1" : "0");
            break;
        case Kind::Palette:
            if (state.palette != start.palette)
                add(key.name, state.palette == PaletteChoice::projector ? "projector" : "standard");
            break;
        case Kind::Language:
            if (state.language != start.language)
                add(key.name, state.language == LanguageChoice::en ? "en" : "de");
            break;
        }
    }
    return text;
}

std::string ignoredSummary(const std::vector<std::string>& ignored) {
    if (ignored.empty())
        return {};
    std::string line = "ignored in the set-up: ";
    for (std::size_t i = 0; i < ignored.size() && i < kMaxReported; ++i)
        line += join(i == 0 ? "" : "; ", ignored[i]);
    if (ignored.size() > kMaxReported)
        line += join("; and ", std::to_string(ignored.size() - kMaxReported), " more");
    return line;
}

/*
 * Reads a set-up from text of key=value pairs, writes one back, and gives SetupState its start
 * values. parseSetup hands the text to Reader, which drops everything up to a '#' or a leading
 * '?', limits the length and splits at '&'; each pair is percent-decoded, checked for printable
 * ASCII, a known key and a value length, then read by its key's kind. A rejected or adjusted pair
 * never stops the reading: it leaves a message in result.ignored, which ignoredSummary turns into
 * one line. writeSetup writes only keys that differ from the start or are always written.
 */
#include "setupstate.h"

#include "barunits.h"
#include "design.h"
#include "join.h"
#include "setupkeys.h"

#include <algorithm>
#include <optional>
#include <variant>

namespace {

using setupkeys::Overloaded;

constexpr std::size_t kMaxValueLength = 32;
constexpr std::size_t kMaxShown = 24;
constexpr std::size_t kMaxReported = 8;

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
    // The limit is on output length, so an escape begun just below it can leave up to 27
    // characters before the "...".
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
    // The "..." marks only that input bytes were left unshown.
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
        // A '%' needs two characters after it: "a%4" fails, "a%20" gives "a ".
        if (i + 2 >= text.size())
            return std::nullopt;
        const int high = hexDigit(text[i + 1]);
        const int low = hexDigit(text[i + 2]);
        if (high < 0 || low < 0)
            return std::nullopt;
        // The decoded byte may be any value, a control or non-ASCII one included; pair checks
        // readability afterwards.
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

class Reader {
public:
    ParsedSetup result;

    void read(std::string_view text) {
        // Everything up to the first '#' is dropped, so a whole link can be passed; otherwise a
        // single leading '?' is.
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
            // find gives npos for the last pair, which min turns into the text's size; the same
            // min on the next line then empties the text.
            const std::size_t end = std::min(text.find('&'), text.size());
            pair(text.substr(0, end));
            text.remove_prefix(std::min(end + 1, text.size()));
        }
    }

private:
    void report(std::string message) { result.ignored.push_back(std::move(message)); }

    void pair(std::string_view text) {
        // Empty pairs, as from "&&" or a trailing '&', are skipped without a message.
        if (text.empty())
            return;
        const std::size_t equals = text.find('=');
        if (equals == std::string_view::npos) {
            report(join("\"", shown(text), "\": no value"));
            return;
        }
        const auto name = percentDecoded(text.substr(0, equals));
        const auto value = percentDecoded(text.substr(equals + 1));
        const setupkeys::Key* key = name ? setupkeys::find(*name) : nullptr;
        if (key) {
            // The last occurrence counts, a malformed one too: the key starts afresh.
            const auto index = static_cast<std::size_t>(key - setupkeys::keys().data());
            // Reported on the second occurrence only, so a key given three times yields one
            // message.
            if (seen[index] == 1)
                report(join(key->name, ": given more than once, the last one counts"));
            ++seen[index];
            // Resetting before the checks lets a later broken occurrence undo an earlier valid
            // one, leaving the key at its start.
            setupkeys::reset(*key, result.state);
        }
        if (!name || !value) {
            report(join("\"", shown(text), "\": broken %-escape"));
            return;
        }
        if (!readable(*name) || !readable(*value)) {
            report(join("\"", shown(text), "\": unreadable characters"));
            return;
        }
        if (!key) {
            report(join("\"", shown(*name), "\": unknown key"));
            return;
        }
        const std::string what = join(key->name, "=", shown(*value));
        if (value->empty()) {
            report(join(what, ": no value"));
            return;
        }
        if (value->size() > kMaxValueLength) {
            report(join(what, ": too long"));
            return;
        }
        std::visit(Overloaded{
                       [&](const setupkeys::Number& n) { number(n, *value, what); },
                       [&](const setupkeys::Flag& f) {
                           zeroOrOne(result.state.*f.checked, *value, what);
                       },
                       [&](const setupkeys::Part& p) {
                           zeroOrOne(result.state.*p.open, *value, what);
                       },
                       [&](const auto& choice) {
                           const auto rows = choice.rows();
                           const auto row = std::find_if(rows.begin(), rows.end(), [&](const auto& r) {
                               return r.code == *value;
                           });
                           // An unknown code leaves the first row from the reset above, which the
                           // message names.
                           if (row != rows.end())
                               result.state.*choice.chosen = row->object;
                           else
                               report(join(what, ": unknown ", choice.noun,
                                           ", ", rows.front().code, " used"));
                       },
                   },
                   key->field);
    }

    void zeroOrOne(bool& mark, std::string_view text, const std::string& what) {
        // Only the exact texts count: "01" or " 1" are reported.
        if (text == "0" || text == "1")
            mark = text == "1";
        else
            report(join(what, ": neither 0 nor 1"));
    }

    void number(const setupkeys::Number& key, std::string_view text, const std::string& what) {
        const std::optional<double> value = decimal(text);
        if (!value) {
            report(join(what, ": not a number"));
            return;
        }
        const design::Control& bar = design::control(key.bar);
        const bars::Unit& unit = bars::unit(key.bar);
        long long position = bars::gridPosition(unit, *value);
        // A value off the range is pulled to the nearer end and reported with the value used;
        // clamping in long long before the cast keeps the result within int.
        if (position < bar.min || position > bar.max) {
            position = std::clamp<long long>(position, bar.min, bar.max);
            report(join(what, ": out of range, ", bars::gridText(unit, position), " used"));
        }
        result.state.*key.position = static_cast<int>(position);
    }

    std::vector<int> seen = std::vector<int>(setupkeys::keys().size());
};

} // namespace

SetupState::SetupState() {
    // Each key's reset gives its start, so a default SetupState is the start the writer compares
    // with.
    for (const setupkeys::Key& key : setupkeys::keys())
        setupkeys::reset(key, *this);
}

ParsedSetup parseSetup(std::string_view text) {
    Reader reader;
    reader.read(text);
    return std::move(reader.result);
}

std::string writeSetup(const SetupState& state) {
    const SetupState start;
    std::string text;
    for (const setupkeys::Key& key : setupkeys::keys()) {
        const std::string value = setupkeys::valueText(key, state);
        // Values are compared as written text; e and M are written even at their start.
        if (!key.alwaysWritten && value == setupkeys::valueText(key, start))
            continue;
        if (!text.empty())
            text += '&';
        text += join(key.name, "=", value);
    }
    return text;
}

std::string ignoredSummary(const std::vector<std::string>& ignored) {
    if (ignored.empty())
        return {};
    std::string line = "ignored in the set-up: ";
    // At most eight messages are listed: with ten, the line ends "; and 2 more".
    for (std::size_t i = 0; i < ignored.size() && i < kMaxReported; ++i)
        line += join(i == 0 ? "" : "; ", ignored[i]);
    if (ignored.size() > kMaxReported)
        line += join("; and ", std::to_string(ignored.size() - kMaxReported), " more");
    return line;
}

/*
 * Turns the program's arguments into a CommandLine. Choice-key options and --state are folded into
 * one set-up text of key=value pairs joined by '&', and a positional set-up is put in front of
 * them. --export and --scale pick a file, its picture type and a scale. Errors do not stop the
 * reading, and the scale's fit with the export's type is checked only after every argument is
 * read. The usage text lists the same options, built from the set-up's choice keys and wrapped to
 * a fixed width.
 */
#include "commandline.h"

#include "join.h"
#include "setupkeys.h"

namespace {

// A text shorter than the prefix gives a shorter substring, so it compares unequal instead of
// reading past its end.
bool startsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// Only the text's letters A to Z are lowered, so the suffix must be given in lower case:
// "Figure.PNG" matches ".png".
bool endsWithIgnoringCase(std::string_view text, std::string_view suffix) {
    if (text.size() < suffix.size())
        return false;
    text.remove_prefix(text.size() - suffix.size());
    for (std::size_t i = 0; i < suffix.size(); ++i) {
        const char c = text[i];
        const char lower = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        if (lower != suffix[i])
            return false;
    }
    return true;
}

// Puts '&' only between pairs: an empty setup plus "e=0.9" gives "e=0.9", and adding "M=36" then
// gives "e=0.9&M=36".
void addPair(std::string& setup, std::string_view pair) {
    if (!setup.empty())
        setup += '&';
    setup += pair;
}

// The set-up's choice key an option `--KEY=VALUE` stands for; nullptr for any other argument.
const setupkeys::Key* choiceOption(std::string_view arg) {
    for (const setupkeys::Key& key : setupkeys::keys()) {
        if (setupkeys::isChoice(key) && startsWith(arg, join("--", key.name, "=")))
            return &key;
    }
    return nullptr;
}

} // namespace

PictureFormat pictureFormatOf(std::string_view path) {
    if (endsWithIgnoringCase(path, ".png"))
        return PictureFormat::png;
    if (endsWithIgnoringCase(path, ".svg"))
        return PictureFormat::svg;
    return PictureFormat::none;
}

CommandLine parseCommandLine(const std::vector<std::string>& arguments) {
    CommandLine line;
    bool positional = false;
    bool scaleGiven = false;
    // Keeps only the first message, so later failures never replace the one met first.
    const auto fail = [&](std::string message) {
        if (line.error.empty())
            line.error = std::move(message);
    };
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view arg = arguments[i];
        if (arg == "--help" || arg == "-h") {
            line.help = true;
        } else if (startsWith(arg, "--state=")) {
            // The text after the eight characters of "--state=" goes in unchanged, and it may hold
            // several pairs.
            addPair(line.setup, arg.substr(8));
        } else if (const setupkeys::Key* key = choiceOption(arg)) {
            // The value starts after the key's name and the three characters of "--" and "=": for
            // a four-letter key, "--lang=de" has its value at 7 and adds "lang=de".
            addPair(line.setup, join(key->name, "=", arg.substr(key->name.size() + 3)));
        } else if (arg == "--export" || startsWith(arg, "--export=")) {
            std::string_view path;
            if (arg == "--export") {
                if (i + 1 >= arguments.size()) {
                    fail("--export needs a file name");
                    continue;
                }
                // Consumes the next argument as the file name, so the loop skips it.
                path = arguments[++i];
            } else {
                // Nine characters: "--export=".
                path = arg.substr(9);
            }
            if (!line.exportPath.empty())
                fail("--export is given more than once");
            line.exportPath = path;
            line.format = pictureFormatOf(path);
            if (line.format == PictureFormat::none)
                fail(join("cannot tell the picture's type from \"", path,
                          "\": the name must end in .png or .svg"));
        } else if (startsWith(arg, "--scale=")) {
            const std::string_view value = arg.substr(8);
            int scale = 0;
            // Three digits at most, so that the number cannot overflow.
            bool digits = !value.empty() && value.size() <= 3;
            // Stops at the first non-digit; scale is then not used, because digits is false and
            // the value is rejected below. "016" gives 16 and passes, while "0" gives 0 and fails.
            for (std::size_t k = 0; digits && k < value.size(); ++k) {
                digits = value[k] >= '0' && value[k] <= '9';
                scale = scale * 10 + (value[k] - '0');
            }
            if (!digits || scale < 1 || scale > kMaxScale)
                fail(join("--scale must be a whole number from 1 to ", std::to_string(kMaxScale)));
            else
                line.scale = scale;
            // Set for a rejected value too, so the PNG check after the loop also applies to it.
            scaleGiven = true;
        } else if (startsWith(arg, "-") && arg != "-") {
            // A lone "-" is not an option and falls through to be taken as a set-up.
            fail(join("unknown option ", arg));
        } else if (positional) {
            fail(join("more than one set-up given: ", arg));
        } else {
            positional = true;
            // The set-up given by position comes first, so that the options refine it.
            std::string setup(arg);
            // Options read before it are already in line.setup; with "lang=de" there and "e=0.9"
            // given, the result is "e=0.9&lang=de".
            if (!line.setup.empty())
                setup += '&';
            line.setup.insert(0, setup);
        }
    }
    // Checked after the loop, so --scale may come before or after --export.
    if (scaleGiven && line.format != PictureFormat::png)
        fail("--scale applies to a PNG export only");
    return line;
}

std::string commandLineUsage() {
    constexpr std::string_view kStart = "usage: kepler-animation ";
    constexpr std::size_t kWidth = 92;
    std::vector<std::string> options{"[SET-UP]", "[--state=SET-UP]"};
    for (const setupkeys::Key& key : setupkeys::keys()) {
        if (setupkeys::isChoice(key))
            options.push_back(join("[--", key.name, "=", setupkeys::codes(key, "|"), "]"));
    }
    options.emplace_back("[--export FILE.svg|FILE.png [--scale=N]]");
    std::string text(kStart);
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < options.size(); ++i) {
        // The width counts from the line's start, indent included, and the 1 is the space before
        // the option; a break indents the next line by kStart's length, so options line up under
        // the first.
        if (i > 0 && text.size() - lineStart + 1 + options[i].size() > kWidth) {
            text += '\n';
            lineStart = text.size();
            text.append(kStart.size(), ' ');
        } else if (i > 0) {
            text += ' ';
        }
        text += options[i];
    }
    return text + "\n"
                  "SET-UP is a set-up as in a link, for example 'e=0.9&M=36'.\n"
                  "--export draws the figure of that set-up into the file and ends, without a "
                  "window;\n"
                  "--scale=N (1 to 16) draws a PNG at N times the window's resolution.\n";
}

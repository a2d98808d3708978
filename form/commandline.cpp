#include "commandline.h"

#include "join.h"

namespace {

bool startsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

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

void addPair(std::string& setup, std::string_view pair) {
    if (!setup.empty())
        setup += '&';
    setup += pair;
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
    const auto fail = [&](std::string message) {
        if (line.error.empty())
            line.error = std::move(message);
    };
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view arg = arguments[i];
        if (arg == "--help" || arg == "-h") {
            line.help = true;
        } else if (startsWith(arg, "--state=")) {
            addPair(line.setup, arg.substr(8));
        } else if (startsWith(arg, "--palette=")) {
            addPair(line.setup, join("palette=", arg.substr(10)));
        } else if (startsWith(arg, "--lang=")) {
            addPair(line.setup, join("lang=", arg.substr(7)));
        } else if (arg == "--export" || startsWith(arg, "--export=")) {
            std::string_view path;
            if (arg == "--export") {
                if (i + 1 >= arguments.size()) {
                    fail("--export needs a file name");
                    continue;
                }
                path = arguments[++i];
            } else {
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
            for (std::size_t k = 0; digits && k < value.size(); ++k) {
                digits = value[k] >= '0' && value[k] <= '9';
                scale = scale * 10 + (value[k] - '0');
            }
            if (!digits || scale < 1 || scale > kMaxScale)
                fail(join("--scale must be a whole number from 1 to ", std::to_string(kMaxScale)));
            else
                line.scale = scale;
            scaleGiven = true;
        } else if (startsWith(arg, "-") && arg != "-") {
            fail(join("unknown option ", arg));
        } else if (positional) {
            fail(join("more than one set-up given: ", arg));
        } else {
            positional = true;
            // The set-up given by position comes first, so that the options refine it.
            std::string setup(arg);
            if (!line.setup.empty())
                setup += '&';
            line.setup.insert(0, setup);
        }
    }
    if (scaleGiven && line.format != PictureFormat::png)
        fail("--scale applies to a PNG export only");
    return line;
}

const char* commandLineUsage() {
    return "usage: kepler-animation [SET-UP] [--state=SET-UP] [--palette=standard|projector]\n"
           "                        [--lang=de|en] [--export FILE.svg|FILE.png [--scale=N]]\n"
           "SET-UP is a set-up as in a link, for example 'e=0.9&M=36'.\n"
           "--export draws the figure of that set-up into the file and ends, without a window;\n"
           "--scale=N (1 to 16) draws a PNG at N times the window's resolution.\n";
}

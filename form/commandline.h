#pragma once

#include <string>
#include <string_view>
#include <vector>

enum class PictureFormat { none, png, svg };

// The picture type a file name asks for by its ending (.png or .svg, in any case).
PictureFormat pictureFormatOf(std::string_view path);

// What the program is asked to do on its command line, read without a toolkit:
//
//     kepler-animation [SET-UP] [--state=SET-UP] [--palette=NAME] [--lang=CODE]
//                      [--export FILE.svg|FILE.png [--scale=N]] [--help]
//
// --palette and --lang stand for the set-up's keys of those names (every choice key of the
// set-up is an option of its name).
struct CommandLine {
    // The set-up's text, the options' keys appended, for parseSetup.
    std::string setup;
    // Where to write the figure instead of showing the window; empty for the window.
    std::string exportPath;
    PictureFormat format = PictureFormat::none;
    int scale = 1;
    bool help = false;
    // Why the command line cannot be followed; empty when it can.
    std::string error;
};

inline constexpr int kMaxScale = 16;

// `arguments` without the program's name.
CommandLine parseCommandLine(const std::vector<std::string>& arguments);

// The usage text, for --help and after an error.
std::string commandLineUsage();

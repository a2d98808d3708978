#pragma once

#include "surface.h"

#include <array>
#include <string_view>

// The window's design as data: every control with its name, kind, caption, place and size in
// twips, font, start state and tab index. Front ends lay themselves out from it, and the
// window's logic takes its controls' ranges and start values from it.
namespace design {

enum class Kind { ScrollBar, Label, CheckBox, PictureBox, Timer };

struct Font {
    std::string_view name; // "Verdana"; where it is missing, a sans-serif with Greek letters
    double points;
};

struct Control {
    std::string_view name;
    Kind kind;
    std::string_view caption; // UTF-8; empty for controls without one
    int left, top, width, height; // twips from the client area's top-left corner
    Font font;
    int tabIndex;   // the design's tab index; labels and the timer take no focus
    int value;      // scroll bar position, check box 0/1
    int min, max;   // scroll bars
    int smallChange, largeChange;
    bool enabled;
    bool autoSize;  // labels: take the size of the text, keeping left and top
    bool wordWrap;  // labels: break at blanks within the width; with auto size grow downwards
    bool centred;   // labels: lines centred
    int interval;   // timer, milliseconds
    std::string_view accessibleName; // what a screen reader calls it, where not its caption
};

struct Window {
    std::string_view title;
    int width, height; // client area, twips
    Rgb background;
    Rgb foreground;    // labels and check boxes
    Font font;
};

extern const Window kWindow;
// In tab order, the timer last.
extern const std::array<Control, 25> kControls;

// The control of that name; the program's own names only (an unknown name is a programming
// error and ends the program).
const Control& control(std::string_view name);

// Which control takes focus: scroll bars, check boxes and the picture box.
bool takesFocus(const Control& control);

} // namespace design

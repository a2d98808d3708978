#pragma once

#include "fonts.h"

#include <array>
#include <optional>
#include <string_view>

// The window's design as data: every control with its name, kind, place and size in twips,
// font, start state and tab index. Front ends lay themselves out from it, and the window's
// logic takes its controls' ranges and start values from it. What the controls say, in each
// language, is in texts.h.
namespace design {

enum class Kind { ScrollBar, Label, CheckBox, PictureBox, Timer };

struct Font {
    std::string_view name = {}; // "Verdana"; where it is missing, fonts::kFallback
    double points = 0;
};

// The picture box inherits it, so that it is also the font every surface starts in.
inline constexpr Font kWindowFont{fonts::kStartName, fonts::kStartPoints};

// Every field has a default, so that a row names only what sets the control apart.
struct Control {
    std::string_view name = {};
    Kind kind = Kind::Label;
    int left = 0, top = 0, width = 0, height = 0; // twips from the client area's top-left corner
    Font font = kWindowFont;
    int tabIndex = 0;   // the design's tab index; labels and the timer take no focus
    int value = 0;      // scroll bar position, check box 0/1
    // Where Form_Load puts a scroll bar, after the window is made at `value`.
    std::optional<int> loaded = std::nullopt;
    int min = 0, max = 0; // scroll bars
    int smallChange = 0, largeChange = 0;
    bool enabled = false;
    bool autoSize = false; // labels: take the size of the text, keeping left and top
    bool wordWrap = false; // labels: break at blanks within the width; with auto size grow downwards
    bool centred = false;  // labels: lines centred
    int interval = 0;      // timer, milliseconds
};

// Its colours are the chosen palette's.
struct Window {
    int width, height; // client area, twips
    Font font;
};

extern const Window kWindow;
// In tab order, the timer last.
extern const std::array<Control, 25> kControls;

// The control of that name; the program's own names only (an unknown name is a programming
// error and ends the program).
const Control& control(std::string_view name);

// Where the control stands when the window is first shown: where Form_Load puts it, else its
// design value.
int startValue(const Control& control);

// Which control takes focus: scroll bars, check boxes and the picture box.
bool takesFocus(const Control& control);
// The control that has the focus when the window opens: the first in tab order that takes it.
const Control& firstFocus();
// Which control a mouse click gives the focus: scroll bars and check boxes (a greyed one takes
// nothing). The picture is reached by Tab only; a click on it, a label or the window's
// background leaves the focus where it was.
bool takesFocusOnClick(const Control& control);

// A design font's size in whole pixels at 96 per inch, the same on every screen and in both
// front ends.
int pixelSize(const Font& font);

struct Size {
    int width, height;
};
// The window's client area in logical pixels: what both front ends lay the window out at.
Size windowSize();
// The picture box in logical pixels: the size every drawing surface is made at.
Size pictureSize();
// The diagram beside the window in logical pixels: a square as tall as the picture box, so that
// its axes, both 0° to 360°, have one scale.
Size diagramSize();

// The eccentricity the e bar's position stands for: its steps divide 0 .. 1 so that the
// largest position stays below 1.
double eccentricity(int position);

} // namespace design

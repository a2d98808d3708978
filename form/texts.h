#pragma once

#include "palette.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

// Every word the window shows or speaks, one table per language. The design table says where
// a control stands and how large it is; what it says comes from here, by its design name.
// Adding a language is one more table in texts.cpp, listed in `languages()`: the set-up's
// `lang` key takes its code from there.
namespace texts {

struct ControlText {
    std::string_view control;           // design name
    std::string_view caption;           // what it shows; empty for controls without one
    std::string_view name = {};         // what a screen reader calls it, where not its caption
    std::string_view description = {}; // what the text of a label read by its text stands for
};

// The picture's context menu and saving the picture.
struct PictureMenu {
    std::string_view menu;        // what a screen reader calls the menu
    std::string_view copySetup;   // the set-up as text, to the clipboard
    std::string_view copyPicture; // the figure as an image, to the clipboard
    std::string_view savePicture; // opens the save dialog
    std::string_view saveTitle;   // the save dialog's title
    std::string_view fileName;    // suggested, without the type
    std::string_view pngFilter;   // the dialog's file types
    std::string_view svgFilter;
    std::string_view cannotSave;  // followed by the file's name and the reason
};

// The diagram of E and ν against M as a screen reader describes it: "<description>, e = 0,6.
// <phase>. M = 36,0°, E = 67,8°, ν = 106,7°.", the phase telling how E and ν stand to M now.
struct DiagramText {
    std::string_view title; // of the desktop's diagram window and the page's panel
    std::string_view description;
    std::string_view ahead;  // from perihelion to aphelion
    std::string_view behind; // from aphelion back to perihelion
    std::string_view equal;  // all three the same, as at e = 0 and at both apsides
};

// One entry of the classroom menu, by its name in classroommenu.h, or one row of a choice
// (a palette by its code).
struct EntryText {
    std::string_view entry;
    std::string_view caption;
};

// The classroom menu and what its entries show.
struct ClassroomMenu {
    std::string_view button; // the menu button's name for screen readers, and its tooltip
    // Every entry of classroommenu::items(), in its order; a choice's caption is its heading.
    std::array<EntryText, 16> entries;
    std::array<EntryText, 2> palettes; // the palettes' names, by code
    std::string_view exitFullScreen;   // the full-screen entry while the page fills the screen
    std::string_view linkCopied;       // the confirmation, followed by nothing
    std::string_view cannotCopy;       // where the clipboard refused; the link is shown instead
    std::string_view qrTitle;          // above the code
    std::string_view qrFromFile;       // why a page opened as a file offers no code
    std::string_view close;            // closes a dialog
    std::string_view link;             // before the link in the print layout
    std::string_view cannotPrint;      // followed by the reason
    std::string_view helpTitle;
    // Paragraphs, each one line; what the figure shows, the keys, how to share.
    std::string_view help;

    // The caption of that entry or palette; an unknown name is a programming error.
    std::string_view of(std::string_view entry) const;
    std::string_view paletteName(std::string_view code) const;
};

// A control's caption that names a colour, as a palette other than the standard one draws it.
struct PaletteCaption {
    const Palette* palette; // one of the set-up's palette rows
    std::string_view control;
    std::string_view caption;
};

struct Language {
    std::string_view code;  // ISO 639-1, the page's lang attribute and the link's value
    std::string_view name;  // the language's own name for itself, as the language menu lists it
    std::string_view title; // of the window and the page
    // Every control of the design but the timer, in the design's order.
    std::array<ControlText, 24> controls;

    // The figure as a screen reader describes it: "<orbit>, e = 0,6. <shown>: Ellipse, Planet,
    // … M = 36,0°, …" or "<orbit>, e = 0,6. <onlySun>. …"; the other elements are named as their
    // boxes are.
    std::string_view orbit;
    std::string_view shown;
    std::string_view onlySun;
    std::string_view ellipse;
    // The speed bar's value, "{}" standing for the step of M with its degree sign.
    std::string_view perStep;

    // The button of the compact layout that opens and closes the explanations.
    std::string_view explanations;

    PictureMenu menu;
    DiagramText diagram;
    ClassroomMenu classroom;
    std::array<PaletteCaption, 1> paletteCaptions;
    // Shown in the window area when the program has stopped on an error, above the error's
    // own text.
    std::string_view halted;
    // The page's notice that a new build has arrived; a click loads it.
    std::string_view newVersion;

    // The texts of that control; the program's own names only (an unknown name is a
    // programming error and ends the program).
    const ControlText& of(std::string_view control) const;
    // The caption as that palette draws what it names.
    std::string_view caption(std::string_view control, const Palette& colours) const;
    // The caption, or the name a screen reader calls it where that differs.
    std::string_view spokenName(std::string_view control) const;
};

extern const Language kGerman;
extern const Language kEnglish;

// Every language the program speaks: German, the default, first.
std::span<const Language* const> languages();

// `pattern` with its one "{}" replaced by `value`.
std::string fill(std::string_view pattern, std::string_view value);

} // namespace texts

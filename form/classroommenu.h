#pragma once

#include <span>
#include <string_view>

// The classroom menu's entries, one table both front ends loop over: which front end offers an
// entry, its key, whether it is a choice among rows. What an entry says, in each language, is
// in texts.h under the entry's name.
namespace classroommenu {

enum class Entry {
    copySetup,   // the set-up as text to the clipboard
    copyLink,    // the page's address with the set-up on the screen
    share,       // the same link to the system's share sheet
    qrCode,      // the link as a QR code
    copyPicture, // the figure as an image to the clipboard
    saveSvg,
    savePng,     // at the screen's resolution
    savePng4x,   // at four times the picture's size
    savePicture, // a file dialog choosing PNG or SVG by the name
    print,
    language,    // a choice: one row per language
    palette,     // a choice: one row per palette
    diagram,     // opens and closes the diagram of E and ν against M
    fullScreen,  // and back
    reset,       // the start set-up
    help,
};

// Which front ends offer an entry; a page entry may still be hidden where the browser lacks
// what it needs (share, full screen).
enum FrontEnd : unsigned { kPage = 1U, kDesktop = 2U, kBoth = kPage | kDesktop };

struct Item {
    Entry entry;
    std::string_view name;     // stable: the page's element id, the texts' key
    unsigned frontEnds;
    // The desktop's key, in QKeySequence's portable form; empty where none. The page leaves its
    // keys to the browser.
    std::string_view shortcut = {};
    // A choice group's rows come from the languages or palettes; the item's text is the
    // group's heading.
    bool choice = false;
    // A line before the item, between groups.
    bool separatorBefore = false;
    // Opens and closes something; shown with a check mark while it is open.
    bool toggle = false;
};

// In the order the menu shows them.
std::span<const Item> items();
// The row of that entry.
const Item& item(Entry entry);
bool offers(const Item& item, FrontEnd frontEnd);

} // namespace classroommenu

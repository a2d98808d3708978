/*
 * Holds the menu's rows in one constant table, in the order they are shown, and answers lookups by
 * entry and by front end. Each front end filters the same rows through offers, so adding a row
 * here adds it wherever its front-end mask allows.
 */
#include "classroommenu.h"

#include <array>
#include <cstdlib>

namespace classroommenu {

namespace {
// Print takes Ctrl+P on the desktop only: in a browser the same key already prints, and the
// print layout is what it gives.
constexpr std::array kItems{
    Item{.entry = Entry::copySetup, .name = "copySetup", .frontEnds = kDesktop},
    Item{.entry = Entry::copyLink, .name = "copyLink", .frontEnds = kPage},
    Item{.entry = Entry::share, .name = "share", .frontEnds = kPage},
    Item{.entry = Entry::qrCode, .name = "qrCode", .frontEnds = kPage},
    Item{.entry = Entry::copyPicture, .name = "copyPicture", .frontEnds = kDesktop},
    Item{.entry = Entry::saveSvg, .name = "saveSvg", .frontEnds = kPage,
         .separatorBefore = true},
    Item{.entry = Entry::savePng, .name = "savePng", .frontEnds = kPage},
    Item{.entry = Entry::savePng4x, .name = "savePng4x", .frontEnds = kPage},
    Item{.entry = Entry::savePicture, .name = "savePicture", .frontEnds = kDesktop},
    Item{.entry = Entry::print, .name = "print", .frontEnds = kBoth, .shortcut = "Ctrl+P"},
    Item{.entry = Entry::language, .name = "language", .frontEnds = kBoth, .choice = true,
         .separatorBefore = true},
    Item{.entry = Entry::palette, .name = "palette", .frontEnds = kBoth, .choice = true,
         .separatorBefore = true},
    Item{.entry = Entry::diagram, .name = "diagram", .frontEnds = kBoth, .separatorBefore = true,
         .toggle = true},
    Item{.entry = Entry::fullScreen, .name = "fullScreen", .frontEnds = kPage},
    Item{.entry = Entry::reset, .name = "reset", .frontEnds = kBoth},
    Item{.entry = Entry::help, .name = "help", .frontEnds = kBoth, .shortcut = "F1"},
};
} // namespace

std::span<const Item> items() {
    return kItems;
}

// Linear search over the table; an entry with no row ends the program through abort rather than
// returning a default row.
const Item& item(Entry entry) {
    for (const Item& i : kItems) {
        if (i.entry == entry)
            return i;
    }
    std::abort();
}

// For example, print has kBoth (3), and 3 & kPage (1) is 1, so the page offers it; copySetup has
// kDesktop (2), and 2 & 1 is 0, so the page does not.
bool offers(const Item& item, FrontEnd frontEnd) {
    return (item.frontEnds & frontEnd) != 0;
}

} // namespace classroommenu

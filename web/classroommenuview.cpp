/*
 * Builds the classroom menu on the page and carries out the entry that is chosen. The constructor
 * adds a row for each item offered on the page; language and palette items become a heading with
 * one row per choice. rows_ records which item and which choice each row stands for. The page
 * reports a choice by its index through kepler_menu_chosen and asks for the print layout through
 * kepler_menu_print. Both reach the view through theMenu, which is set while a view exists. A
 * choice acts on the link, the form or the page: copying, sharing or showing the link, saving SVG
 * or PNG, printing, reopening with another language or palette, toggling the diagram, resetting or
 * showing help.
 */
#include "classroommenuview.h"

#include "figureexport.h"
#include "menubutton.h"
#include "printsheet.h"
#include "setupapply.h"
#include "setupkeys.h"
#include "texts.h"

#include <emscripten/emscripten.h>

#include <string>

// The page side, in menu.js and library.js.
extern "C" {
void km_create(const char* label);
void km_colours(int background, int text);
void km_place(double left, double top, double size, int scrolls);
int km_item(const char* name, const char* caption, const char* group, int checked, int separator,
            const char* needs, int toggle);
void km_check(int index, int checked);
void km_heading(const char* caption, int separator);
void km_copy(const char* link, const char* copied, const char* cannot);
void km_share(const char* link, const char* title);
void km_qr(const char* link, const char* title, const char* fromFile, const char* close);
void km_help(const char* title, const char* text, const char* close);
void km_full_screen();
void km_watch_full_screen(int index, const char* enter, const char* exit);
void km_png(const char* canvasId, const char* fileName);
void km_print_layout(const char* title, const char* svg, int greyed);
void km_print_line(const char* text);
void km_print_boxes(const char* heading);
void km_print_box(const char* caption, int checked, int enabled);
void km_print_link(const char* heading, const char* link);
void km_print();
void km_watch_print();
void kl_download(const char* contents, const char* type, const char* fileName);
}

namespace {
// The view that the page's callbacks reach; while it is null they do nothing.
ClassroomMenuView* theMenu = nullptr;

// Copies a string_view into a std::string so that c_str gives a terminated string for the page
// calls.
std::string s(std::string_view v) {
    return std::string(v);
}

// Device pixels per design pixel in the larger PNG.
constexpr int kPngScale = 4;
} // namespace

// The index is taken as a position in rows_, and chosen ignores one outside it.
extern "C" EMSCRIPTEN_KEEPALIVE void kepler_menu_chosen(int index) {
    if (theMenu)
        theMenu->chosen(index);
}

extern "C" EMSCRIPTEN_KEEPALIVE void kepler_menu_print() {
    if (theMenu)
        theMenu->preparePrint();
}

ClassroomMenuView::ClassroomMenuView(Form1& form, SetupLink& link, CanvasSurface& measure)
    : form_(form), link_(link), measure_(measure) {
    // Set before any rows are made so that page callbacks reach this view; the destructor clears
    // it.
    theMenu = this;
    const texts::ClassroomMenu& words = form_.texts().classroom;
    km_create(s(words.button).c_str());
    km_colours(static_cast<int>(form_.colours().background),
               static_cast<int>(form_.colours().text));
    using classroommenu::Entry;
    for (const classroommenu::Item& item : classroommenu::items()) {
        // Items not offered on the page get no row and no entry in rows_.
        if (!classroommenu::offers(item, classroommenu::kPage))
            continue;
        const std::string name = s(item.name);
        const std::string caption = s(words.of(item.name));
        const int separator = item.separatorBefore ? 1 : 0;
        // Language and palette rows record their position among the choices, so chosen can index
        // the same list again.
        if (item.entry == Entry::language) {
            km_heading(caption.c_str(), separator);
            int at = 0;
            // A row is checked when its language is the one in use, compared by address.
            for (const setupkeys::Choice<texts::Language>& l : setupkeys::languages()) {
                const std::string row = name + "-" + s(l.code);
                // The row speaks its own language.
                km_item(row.c_str(), s(l.object->name).c_str(), name.c_str(),
                        l.object == &form_.texts(), 0, "", 0);
                rows_.push_back({&item, at++});
            }
        } else if (item.entry == Entry::palette) {
            km_heading(caption.c_str(), separator);
            int at = 0;
            // A row is checked when its palette is the one in use, compared by address.
            for (const setupkeys::Choice<Palette>& p : setupkeys::palettes()) {
                const std::string row = name + "-" + s(p.code);
                km_item(row.c_str(), s(words.paletteName(p.code)).c_str(), name.c_str(),
                        p.object == &form_.colours(), 0, "", 0);
                rows_.push_back({&item, at++});
            }
        } else {
            // Share and full-screen rows pass a requirement name to the page; every other row
            // passes an empty one.
            const char* needs = item.entry == Entry::share        ? "share"
                                : item.entry == Entry::fullScreen ? "fullscreen"
                                                                  : "";
            const int index = km_item(name.c_str(), caption.c_str(), "", 0, separator, needs,
                                      item.toggle ? 1 : 0);
            // -1: the row stands for the item itself, not one of several choices.
            rows_.push_back({&item, -1});
            // The full-screen row is watched with two captions, the entry's own and the exit text.
            if (item.entry == Entry::fullScreen)
                km_watch_full_screen(index, caption.c_str(), s(words.exitFullScreen).c_str());
        }
    }
    km_watch_print();
    // Sets the toggle rows' checks to match the form straight away.
    showChecks();
}

namespace {
// Whether what an entry opens is open.
bool isOpen(const Form1& form, const classroommenu::Item& item) {
    // Only the diagram entry has something that opens, so every other toggle shows unchecked.
    return item.entry == classroommenu::Entry::diagram && form.diagramOpen();
}
} // namespace

void ClassroomMenuView::showChecks() {
    // A row's position in rows_ is the index passed to km_check.
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        if (rows_[i].item->toggle)
            km_check(static_cast<int>(i), isOpen(form_, *rows_[i].item) ? 1 : 0);
    }
}

ClassroomMenuView::~ClassroomMenuView() {
    // Later page callbacks then find no menu and do nothing.
    theMenu = nullptr;
}

void ClassroomMenuView::place(const WindowFit& fit, double viewportWidth, double viewportHeight) {
    const MenuButtonPlace p = menuButtonPlace(fit, viewportWidth, viewportHeight);
    // Placed from the window fit and the viewport; the last argument is 0 here and 1 in the
    // compact layout.
    km_place(p.left, p.top, p.size, 0);
}

void ClassroomMenuView::place(const compactlayout::Place& place) {
    // The compact layout's box gives the position, and its width gives the size.
    km_place(place.box.left, place.box.top, place.box.width, 1);
}

void ClassroomMenuView::savePng(int scale) {
    const SetupState state = link_.setup();
    const std::string name = figureFileName(state, form_.texts().menu.fileName) + ".png";
    // Scale 0 means the screen's own scale; with it and no diagram the visible canvas is saved as
    // it is, with no redraw.
    if (scale == 0 && !state.plot) {
        // What the screen shows, pixel for pixel.
        km_png("P", name.c_str());
        return;
    }
    // The off-page export canvas is created on first use and kept for later saves.
    if (!export_)
        export_.emplace("export", form_.colours().background);
    // With the diagram beside it, drawn afresh at the screen's resolution.
    export_->resize(fitCanvas(scale == 0 ? measure_.scale() : scale, figureSize(state)));
    // The figure for the current setup is drawn before the canvas is saved.
    drawFigure(*export_, state);
    km_png("export", name.c_str());
}

void ClassroomMenuView::preparePrint() {
    // The desktop prints the same sheet; the page only lays it out.
    const PrintSheet sheet = printSheet(form_, link_.link());
    // The sheet goes to the page in order: title and figure as SVG, then the values, the check
    // boxes and the link.
    km_print_layout(sheet.title.c_str(), figureSvg(sheet.figure, measure_).c_str(),
                    static_cast<int>(sheet.figure.palette->greyedText));
    for (const std::string& line : sheet.values)
        km_print_line(line.c_str());
    km_print_boxes(sheet.boxesHeading.c_str());
    for (const PrintSheet::Box& box : sheet.boxes)
        km_print_box(box.caption.c_str(), box.checked ? 1 : 0, box.enabled ? 1 : 0);
    km_print_link(sheet.linkHeading.c_str(), sheet.link.c_str());
}

void ClassroomMenuView::chosen(int index) {
    // An index outside rows_ is ignored.
    if (index < 0 || index >= static_cast<int>(rows_.size()))
        return;
    const Row& row = rows_[static_cast<std::size_t>(index)];
    const texts::ClassroomMenu& words = form_.texts().classroom;
    using classroommenu::Entry;
    switch (row.item->entry) {
    case Entry::copyLink:
        // The link is read when the entry is chosen, so it holds the setup as it is at that
        // moment.
        km_copy(link_.link().c_str(), s(words.linkCopied).c_str(), s(words.cannotCopy).c_str());
        break;
    case Entry::share:
        km_share(link_.link().c_str(), s(form_.texts().title).c_str());
        break;
    case Entry::qrCode:
        km_qr(link_.link().c_str(), s(words.qrTitle).c_str(), s(words.qrFromFile).c_str(),
              s(words.close).c_str());
        break;
    case Entry::saveSvg: {
        const std::string name =
            figureFileName(link_.setup(), form_.texts().menu.fileName) + ".svg";
        kl_download(figureSvg(link_.setup(), measure_).c_str(), "image/svg+xml", name.c_str());
        break;
    }
    case Entry::savePng:
        savePng(0);
        break;
    case Entry::savePng4x:
        savePng(kPngScale);
        break;
    case Entry::print:
        // The layout is prepared before printing starts; kepler_menu_print lets the page ask for
        // the same layout.
        preparePrint();
        km_print();
        break;
    case Entry::language: {
        SetupState state = link_.setup();
        // row.choice is the position recorded in the constructor, so it indexes the same list; the
        // setup is then reopened with that language.
        state.language = setupkeys::languages()[static_cast<std::size_t>(row.choice)].object;
        link_.reopen(state);
        break;
    }
    case Entry::palette: {
        SetupState state = link_.setup();
        state.palette = setupkeys::palettes()[static_cast<std::size_t>(row.choice)].object;
        link_.reopen(state);
        break;
    }
    case Entry::diagram:
        form_.showDiagram(!form_.diagramOpen());
        break;
    case Entry::fullScreen:
        km_full_screen();
        break;
    case Entry::reset: {
        // A default setup that keeps the palette and language in use, applied to the form.
        SetupState start;
        start.palette = &form_.colours();
        start.language = &form_.texts();
        applySetup(form_, start);
        break;
    }
    case Entry::help:
        km_help(s(words.helpTitle).c_str(), s(words.help).c_str(), s(words.close).c_str());
        break;
    // These entries do nothing here.
    case Entry::copySetup:
    case Entry::copyPicture:
    case Entry::savePicture:
        break;
    }
}

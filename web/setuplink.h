#pragma once

#include "form1.h"
#include "setupstate.h"

// The set-up in the page's address: the URL fragment is read when the page opens (and when the
// user edits it) and applied; as the user changes the controls the fragment follows, with
// history.replaceState so that no history entries pile up, and not while the animation runs
// (once it stops). Ctrl+S downloads the figure as SVG; the browser's own menu on the canvas
// keeps "save image" for the PNG.
class SetupLink {
public:
    // `measure` measures texts for the SVG in the canvas's fonts; `palette` is the one the page
    // was made in.
    SetupLink(Form1& form, Surface& measure, PaletteChoice palette);
    SetupLink(const SetupLink&) = delete;
    SetupLink& operator=(const SetupLink&) = delete;
    ~SetupLink();

    // The language the page was opened in: the window's texts are chosen before the window is
    // made, and the link is read for the rest once it is there.
    static LanguageChoice openingLanguage();
    // The palette the page was opened in, chosen as the language is.
    static PaletteChoice openingPalette();

    // Applies the fragment the page was opened with, if any, and starts following the user.
    void start();

    // Entries from the page's script.
    void fragmentEdited();
    void saveRequested();

private:
    void applyFragment();
    void changed();
    void writeFragment();
    SetupState setup() const;

    Form1& form_;
    Surface& measure_;
    PaletteChoice palette_ = PaletteChoice::standard;
    LanguageChoice language_ = LanguageChoice::de;
    int pending_ = 0; // the timer of a fragment update waiting to be written
    bool applying_ = false;
};

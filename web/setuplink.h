#pragma once

#include "form1.h"
#include "setupstate.h"

// The set-up in the page's address: the URL fragment is read when the page opens (and when the
// user edits it) and applied; as the user changes the controls the fragment follows, with
// history.replaceState so that no history entries pile up, and not while the animation runs
// (once it stops); a link taken while it runs is made on demand. The language and palette last
// chosen in the menu are kept on the device and stand before the address's fragment, so that
// the installed app opens in them and a link that names its own still wins.
class SetupLink {
public:
    explicit SetupLink(Form1& form);
    SetupLink(const SetupLink&) = delete;
    SetupLink& operator=(const SetupLink&) = delete;
    ~SetupLink();

    // The language the page was opened in: the window's texts are chosen before the window is
    // made, and the link is read for the rest once it is there.
    static const texts::Language& openingLanguage();
    // The palette the page was opened in, chosen as the language is.
    static const Palette& openingPalette();

    // Applies the fragment the page was opened with, if any, and starts following the user.
    void start();

    // The page's address with the set-up on the screen now, the time and `run` included while
    // the animation runs.
    std::string link() const;
    // The set-up on the screen now.
    SetupState setup() const;
    // Opens the page afresh in that set-up, to change the words or colours, which are fixed
    // once the window is made; keeps its language and palette as the user's choice.
    void reopen(const SetupState& state);

    // Entries from the page's script.
    void fragmentEdited();
    // A change of the set-up that no control signals: the diagram opened or closed.
    void changed();

private:
    void applyFragment();
    void writeFragment();

    Form1& form_;
    int pending_ = 0; // the timer of a fragment update waiting to be written
    bool applying_ = false;
};

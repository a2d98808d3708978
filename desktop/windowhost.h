#pragma once

#include "mainwindow.h"
#include "setupstate.h"

#include <QObject>

#include <memory>

// Keeps the program's one window. A language or palette is the window's for its life, so a
// change of either makes the window anew in the set-up it shows, at the same place on the
// screen, with the focus on the same control.
class WindowHost : public QObject {
public:
    // The first window in the language and palette of `start`; the rest of it is applied only
    // where `applyStart` says so, so that a plain start runs the start sequence alone.
    explicit WindowHost(const SetupState& start, bool applyStart = true);
    ~WindowHost() override;

    MainWindow& window() { return *window_; }
    void show();
    // Done from the event loop, after the menu entry that asked has returned.
    void reopen(const SetupState& state);
    // How many windows have been made, the first included.
    int windowsMade() const { return made_; }

private:
    std::unique_ptr<MainWindow> make(const SetupState& state, bool apply);
    void replace(const SetupState& state);

    int made_ = 0;
    std::unique_ptr<MainWindow> window_;
};

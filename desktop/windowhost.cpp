/*
 * Owns the single MainWindow and swaps it for a new one when the window asks: reopen queues
 * replace on the event loop, and replace builds the successor, moves it to the old one's place,
 * shows it, restores focus by object name, then hides the old window, which is deleted when
 * replace returns.
 */
#include "windowhost.h"

#include "setupapply.h"
#include "texts.h"

#include <QMetaObject>

WindowHost::WindowHost(const SetupState& start, bool applyStart)
    : window_(make(start, applyStart)) {}

WindowHost::~WindowHost() = default;

std::unique_ptr<MainWindow> WindowHost::make(const SetupState& state, bool apply) {
    auto window = std::make_unique<MainWindow>(*state.language, *state.palette);
    if (apply)
        window->setStartSetup(state);
    // Each window calls back into this host, so any window can ask for its own replacement.
    window->reopen = [this](const SetupState& next) { reopen(next); };
    ++made_;
    return window;
}

void WindowHost::show() {
    window_->show();
}

void WindowHost::reopen(const SetupState& state) {
    // State is captured by copy, since the caller's reference may not outlive the queued call.
    QMetaObject::invokeMethod(this, [this, state] { replace(state); }, Qt::QueuedConnection);
}

void WindowHost::replace(const SetupState& state) {
    std::unique_ptr<MainWindow> old = std::move(window_);
    const QWidget* focused = old->focusWidget();
    const QString focusName = focused ? focused->objectName() : QString();
    window_ = make(state, true);
    window_->move(old->pos());
    // Shown before the old one goes, so that the program never has no window.
    window_->show();
    // Focus is matched by object name only; an unnamed control leaves the new window's default
    // focus.
    if (auto* widget = window_->findChild<QWidget*>(focusName); widget && !focusName.isEmpty())
        widget->setFocus();
    window_->activateWindow();
    old->hide();
}

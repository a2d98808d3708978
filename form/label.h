#pragma once

#include "design.h"
#include "notifier.h"

#include <string>
#include <string_view>

// A label: a caption (UTF-8, lines separated by CR LF) and its top edge, which never moves.
class Label {
public:
    // `caption` is the start text, in the window's language.
    explicit Label(const design::Control& design, std::string_view caption = {});
    Label(const Label&) = delete;
    Label& operator=(const Label&) = delete;

    const design::Control& design() const { return design_; }

    const std::string& Caption() const { return caption_; }
    void setCaption(std::string caption);
    // The caption as the views show it: lines separated by LF alone, as text widgets and
    // pages break them; a lone CR or LF stays.
    std::string shownText() const;
    // Top edge in centimetres from the top of the window's client area, as the window
    // reports it: a single-precision number.
    float Top() const;
    // Asks the view to show the caption at once.
    void Refresh() { refreshed.notify(); }

    Notifier changed;
    Notifier refreshed;

private:
    const design::Control& design_;
    std::string caption_;
};

/*
 * Holds a label's caption and tells its views through the notifiers; its top edge comes from its
 * design row.
 */
#include "label.h"

#include "twips.h"

#include <string>
#include <utility>

Label::Label(const design::Control& d, std::string_view caption)
    : design_(d), caption_(caption) {}

void Label::setCaption(std::string caption) {
    // An equal caption sends no notice.
    if (caption == caption_)
        return;
    caption_ = std::move(caption);
    changed.notify();
}

std::string Label::shownText() const {
    std::string text = caption_;
    // Each CR of a CR LF pair is erased: "x\r\ny" becomes "x\ny".
    for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at))
        text.erase(at, 1);
    return text;
}

float Label::Top() const {
    return twips::toCm(design_.top);
}

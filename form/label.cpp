#include "label.h"

#include "twips.h"

#include <utility>

Label::Label(const design::Control& d, std::string_view caption)
    : design_(d), caption_(caption) {}

void Label::setCaption(std::string caption) {
    if (caption == caption_)
        return;
    caption_ = std::move(caption);
    changed.notify();
}

float Label::Top() const {
    return twips::toCm(design_.top);
}

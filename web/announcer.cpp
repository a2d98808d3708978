/*
 * Creates hidden elements for a live region and two descriptions, links them to the readout,
 * picture and diagram through ARIA attributes, and fills them from the form's spoken texts. Each
 * text is written to its element only when it differs from the last one written, so an unchanged
 * readout is not announced again. Updates are skipped while the animation runs and run again on
 * each change of Timer1.
 */
#include "announcer.h"

#include "form1.h"
#include "spokentext.h"

Announcer::Announcer(Form1& form, dom::Element window, dom::Element readout,
                     dom::Element readoutText, dom::Element picture, dom::Element diagram)
    : form_(form), live_(dom::Element::create("span", readout)),
      description_(dom::Element::create("div", window)),
      diagramDescription_(dom::Element::create("div", window)) {
    // The visible lines name ν by its Latin stand-in; assistive tools get the spoken line.
    readoutText.set("aria-hidden", "true");
    readout.set("aria-live", "polite");
    readout.set("aria-atomic", "true");
    live_.set("class", "spoken");
    description_.set("id", "P-description");
    description_.set("hidden", "");
    picture.set("aria-describedby", "P-description");
    diagramDescription_.set("id", "diagram-description");
    diagramDescription_.set("hidden", "");
    diagram.set("aria-describedby", "diagram-description");
    update();
    // Runs on every change of Timer1, so the update that happens once the animation has stopped
    // goes through.
    form_.Timer1.changed.connect([this] { update(); });
}

void Announcer::update() {
    if (spoken::animating(form_))
        return;
    std::string live = spoken::readout(form_);
    if (live != liveText_) {
        liveText_ = std::move(live);
        live_.text(liveText_);
    }
    std::string description = spoken::figure(form_);
    if (description != descriptionText_) {
        descriptionText_ = std::move(description);
        description_.text(descriptionText_);
    }
    // While the diagram is closed its description stays as last written, and a later update
    // refreshes it.
    if (!form_.diagramOpen())
        return;
    std::string plot = spoken::diagram(form_);
    if (plot != diagramText_) {
        diagramText_ = std::move(plot);
        diagramDescription_.text(diagramText_);
    }
}

/*
 * Ties the form to what assistive tools read: it registers computed texts for the e label, the
 * readout, each bar and both pictures, then announces changes when the form's signals fire. gate_
 * is built around held(), which picks out the readout's name, the time bar's value and the
 * descriptions of the time bar and both pictures, and only while the animation runs. Changes of
 * the boxes and labels collapse into one queued check that sends the figure and diagram
 * descriptions only when they differ from what was last sent. When Timer1 stops, animationSwitched
 * sends all of these at once.
 */
#include "accessibility.h"

#include "accessibleviews.h"
#include "barunits.h"
#include "diagramwindow.h"
#include "mainwindow.h"
#include "spokentext.h"

namespace {
QString q(const std::string& utf8) {
    return QString::fromStdString(utf8);
}
} // namespace

// gate_ is declared after the references that held() reads, so they are bound before any event can
// reach its test.
Accessibility::Accessibility(MainWindow& window)
    : form_(window.form()), readout_(window.label("Label10")), time_(window.scrollBar("HScroll2")),
      picture_(window.picture()), diagram_(window.diagram().picture()),
      gate_([this](const QAccessibleEvent& event) { return held(event); }) {
    Form1& form = form_;
    LabelView& e = window.label("Label1");
    const texts::Language& words = form.texts();
    // The label's description is what its view reads whenever the computed name comes out empty.
    e.setAccessibleDescription(q(std::string(words.of("Label1").description)));
    readout_.setAccessibleDescription(q(std::string(words.of("Label10").description)));
    accessibleviews::showText(e, [&form] { return q(spoken::eccentricity(form)); });
    accessibleviews::showText(readout_, [&form] { return q(spoken::readout(form)); });

    for (const bars::Unit& unit : bars::units()) {
        accessibleviews::showValue(window.scrollBar(unit.bar), unit.units, unit.positions,
                                   [&form, &unit] { return q(unit.spoken(form)); });
    }
    accessibleviews::showPicture(picture_, [&form] { return q(spoken::figure(form)); });
    accessibleviews::showPicture(diagram_, [&form] { return q(spoken::diagram(form)); });

    // A bar's value text follows what it is made of; the e bar reads the e label.
    ScrollBarView& eBar = window.scrollBar("HScroll1");
    form.Label1.changed.connect([&eBar] { accessibleviews::descriptionChanged(eBar); });
    // The time bar and the speed bar follow their own models; the e bar is handled through Label1
    // above.
    for (ScrollBarView* bar : {&time_, &window.scrollBar("HScroll3")})
        bar->model().changed.connect([bar] { accessibleviews::descriptionChanged(*bar); });

    // The figure is made of the boxes, e and the angles.
    for (const design::Control& c : design::kControls) {
        // Only check boxes count; other control kinds in the design table are skipped.
        if (c.kind == design::Kind::CheckBox)
            form.checkBox(c.name).changed.connect([this] { figureMayHaveChanged(); });
    }
    form.Label1.changed.connect([this] { figureMayHaveChanged(); });
    form.Label10.changed.connect([this] { figureMayHaveChanged(); });

    form.Timer1.changed.connect([this] { animationSwitched(); });
}

// Outside the animation nothing is held; while it runs, the e bar, the speed bar and every other
// object still pass.
bool Accessibility::held(const QAccessibleEvent& event) const {
    if (!spoken::animating(form_))
        return false;
    const QObject* source = event.object();
    switch (event.type()) {
    case QAccessible::NameChanged:
        return source == &readout_;
    case QAccessible::ValueChanged:
        return source == &time_;
    case QAccessible::DescriptionChanged:
        return source == &time_ || source == &picture_ || source == &diagram_;
    default:
        return false;
    }
}

// A click may change several boxes and redraw once: the figure and the diagram are described
// after the handlers have run, once, and only where the description changed.
void Accessibility::figureMayHaveChanged() {
    // A check already queued covers this change too; while animating, animationSwitched sends both
    // descriptions when it stops.
    if (figurePending_ || spoken::animating(form_))
        return;
    figurePending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared first so that a change made while this runs queues a fresh check; animating
            // is tested again because the animation may have started after the check was queued.
            figurePending_ = false;
            if (spoken::animating(form_))
                return;
            if (q(spoken::figure(form_)) != figureSent_)
                sendFigure();
            if (q(spoken::diagram(form_)) != diagramSent_)
                sendDiagram();
        },
        Qt::QueuedConnection);
}

void Accessibility::sendFigure() {
    // The text is stored before the event goes out, so the next comparison in figureMayHaveChanged
    // is against what tools were told.
    figureSent_ = q(spoken::figure(form_));
    accessibleviews::descriptionChanged(picture_);
}

void Accessibility::sendDiagram() {
    diagramSent_ = q(spoken::diagram(form_));
    accessibleviews::descriptionChanged(diagram_);
}

// Timer1 is switched last in its handler: when it stops, the window stands as it will stay.
void Accessibility::animationSwitched() {
    // Starting the animation announces nothing; only stopping does.
    if (spoken::animating(form_))
        return;
    QAccessibleEvent readout(&readout_, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&readout);
    QAccessibleValueChangeEvent value(&time_, time_.value());
    QAccessible::updateAccessibility(&value);
    accessibleviews::descriptionChanged(time_);
    // Sent without comparing: the stored texts were not updated during the animation, so they
    // cannot tell what tools last heard.
    sendFigure();
    sendDiagram();
}

#include "page.h"

#include "barunits.h"
#include "fit.h"
#include "layout.h"
#include "setupapply.h"
#include "spokentext.h"
#include "viewnamed.h"

#include <utility>

namespace {
// The browser moves the focus to whatever is clicked, or to the page itself; a control that a
// click does not focus leaves it where it was.
void keepFocusOnClick(dom::Element element, const design::Control& c) {
    if (design::takesFocusOnClick(c))
        return;
    element.listen("mousedown", [](const dom::Event&) { return dom::kPreventDefault; });
}
} // namespace

using design::viewNamed;

Page::Page(const texts::Language& language, const Palette& colours)
    : window_(dom::Element::byId("Form1")), P("P", colours.background),
      diagram_("diagram", colours.background),
      form_(P, dom::decimalSeparator(), language, colours), canvas_(dom::Element::byId("P")),
      diagramCanvas_(dom::Element::byId("diagram")), link_(form_), menu_(form_, link_, P) {
    // DoEvents stays unset: each event is handled whole and the browser's event loop runs the
    // next one after it, so the newest eccentricity always ends up applied.
    form_.attachDiagram(diagram_);
    form_.diagramShown = [this](bool open) { diagramShown(open); };
    design();
    bindTimer();
    fit();
    dom::onViewportChange([this] { fit(); });
}

namespace {
std::string transform(double left, double top, double scale) {
    return "translate(" + layout::px(left) + ", " + layout::px(top) + ") scale(" +
           layout::number(scale) + ")";
}
} // namespace

void Page::fit() {
    dom::Viewport v = dom::viewport();
    const bool plot = form_.diagramOpen();
    const Arrangement next = chooseArrangement(v.width, v.height, arrangement_, plot);
    const bool changed = next != arrangement_;
    arrangement_ = next;
    if (arrangement_ != Arrangement::Design) {
        placeCompact();
        return;
    }
    if (changed)
        placeDesign();
    const WindowFit f = fitWindow(v.width, v.height, v.devicePixelRatio, plot);
    // All in the transform: a left or top would be rounded to the layout's 1/64 pixel, and the
    // canvas would miss whole device pixels by that much.
    window_.style("transform", transform(f.left, f.top, f.scale));
    diagramCanvas_.style("transform", transform(f.diagramLeft, f.diagramTop, f.scale));
    // A new backing store is blank: the figure must be there again at once.
    const bool blank = P.resize(f.canvas);
    if ((plot && diagram_.resize(f.diagram)) || blank) {
        if (loaded_)
            form_.zeichnen();
    }
    menu_.place(f, v.width, v.height);
}

void Page::diagramShown(bool open) {
    diagramCanvas_.style("display", open ? "block" : "none");
    fit();
    link_.changed();
    menu_.showChecks();
    if (announcer_)
        announcer_->update();
}

void Page::placeDesign() {
    dom::Element::byId("page").set("class", "");
    window_.style("position", "");
    const design::Size size = design::windowSize();
    window_.style("width", layout::px(size.width));
    window_.style("height", layout::px(size.height));
    for (auto& bar : bars_)
        bar->placeDesign();
    for (auto& box : boxes_)
        box->placeDesign();
    for (auto& label : labels_)
        label->placeDesign();
    layout::place(canvas_, design::control("P"));
    canvas_.style("position", "");
    // The diagram's panel at its size in the design; fit() scales it with the window.
    const design::Size diagram = design::diagramSize();
    diagramCanvas_.style("width", layout::px(diagram.width));
    diagramCanvas_.style("height", layout::px(diagram.height));
    // The design has no such button: what had the focus there goes to the picture.
    if (explanations_->focused())
        canvas_.focus();
}

void Page::placeCompact() {
    const dom::Element page = dom::Element::byId("page");
    page.set("class", "compact");
    window_.style("transform", "none");
    window_.style("position", "absolute");
    // Read again: the compact layout scrolls, and a scroll bar may take some of the width.
    const dom::Viewport v = dom::viewport();
    const compactlayout::Layout l = compactlayout::arrange(
        arrangement_, v.width, v.height, v.devicePixelRatio, explanationsOpen_,
        [this](std::string_view name, double width, int fontPx) {
            const dom::Element e = elementOf(name);
            layout::measureAt(e, width, fontPx, fontOf(name));
            const dom::Element::Size size = e.size();
            return compactlayout::Size{size.width, size.height};
        },
        form_.diagramOpen());
    window_.style("width", layout::px(l.width));
    window_.style("height", layout::px(l.height));
    for (const compactlayout::Place& p : l.places) {
        if (p.name == compactlayout::kDiagram) {
            diagramCanvas_.style("transform", "none");
            layout::place(diagramCanvas_, p, design::kWindow.font);
            diagramCanvas_.style("display", "block");
        } else if (p.name == "P") {
            layout::place(canvas_, p, fontOf(p.name));
            canvas_.style("position", l.figureFixed ? "fixed" : "");
        } else if (p.name == compactlayout::kMenu) {
            menu_.place(p);
        } else if (p.name == compactlayout::kExplanations) {
            layout::place(*explanations_, p, fontOf(p.name));
        } else if (design::control(p.name).kind == design::Kind::ScrollBar) {
            viewNamed(bars_, p.name).place(p);
        } else if (design::control(p.name).kind == design::Kind::CheckBox) {
            viewNamed(boxes_, p.name).place(p);
        } else {
            viewNamed(labels_, p.name).place(p);
        }
    }
    for (const auto& label : labels_)
        textHeights_[label.get()] = label->text().size().height;
    const bool blank = P.resize(l.canvas);
    if ((form_.diagramOpen() && diagram_.resize(l.diagram)) || blank) {
        if (loaded_)
            form_.zeichnen();
    }
}

dom::Element Page::elementOf(std::string_view name) const {
    if (name == compactlayout::kExplanations)
        return *explanations_;
    switch (design::control(name).kind) {
    case design::Kind::ScrollBar:
        return viewNamed(bars_, name).element();
    case design::Kind::CheckBox:
        return viewNamed(boxes_, name).element();
    case design::Kind::Label:
        return viewNamed(labels_, name).element();
    default:
        return canvas_;
    }
}

const design::Font& Page::fontOf(std::string_view name) const {
    return name == compactlayout::kExplanations ? design::kWindow.font
                                                : design::control(name).font;
}

void Page::design() {
    const texts::Language& words = form_.texts();
    dom::Element::byId("page").set("lang", words.code);
    dom::Element::byId("title").text(words.title);
    window_.set("aria-label", words.title);
    const design::Size size = design::windowSize();
    window_.style("width", layout::px(size.width));
    window_.style("height", layout::px(size.height));
    // The page's own styles take every colour from the palette, through these properties.
    const Palette& chosen = form_.colours();
    const std::pair<const char*, Rgb> colours[] = {
        {"background", chosen.background},
        {"color", chosen.text},
        {"--background", chosen.background},
        {"--text", chosen.text},
        {"--greyed", chosen.greyedText},
        {"--focus", chosen.focus},
        {"--halted-background", chosen.haltedBackground},
        {"--halted-text", chosen.haltedText},
        {"--bar-face", chosen.bars.face},
        {"--bar-frame", chosen.bars.frame},
        {"--bar-trough", chosen.bars.trough},
        {"--bar-thumb", chosen.bars.thumb},
        {"--bar-thumb-edge", chosen.bars.thumbEdge},
        {"--bar-arrow", chosen.bars.arrow},
        {"--bar-focus", chosen.bars.focus},
    };
    for (const auto& [property, colour] : colours)
        window_.style(property, layout::cssColour(colour));
    window_.style("font", layout::cssFont(design::kWindow.font));

    // Elements in the design's order, which is the tab order.
    const dom::Element canvas = canvas_;
    for (const design::Control& c : design::kControls) {
        std::optional<dom::Element> focusable;
        if (c.name == "Label7")
            addExplanationsButton();
        switch (c.kind) {
        case design::Kind::ScrollBar:
            bars_.push_back(std::make_unique<ScrollBarView>(form_.scrollBar(c.name), window_,
                                                            words.of(c.name).name));
            focusable = bars_.back()->element();
            break;
        case design::Kind::CheckBox:
            boxes_.push_back(std::make_unique<CheckBoxView>(form_.checkBox(c.name), window_,
                                                            words.of(c.name).name));
            focusable = boxes_.back()->input();
            break;
        case design::Kind::Label:
            labels_.push_back(std::make_unique<LabelView>(form_.label(c.name), window_));
            keepFocusOnClick(labels_.back()->element(), c);
            break;
        case design::Kind::PictureBox:
            window_.append(canvas);
            layout::place(canvas, c);
            // A tab stop, as a picture box is; for assistive tools an image with a name.
            canvas.set("tabindex", "0");
            canvas.set("role", "img");
            canvas.set("aria-label", words.of(c.name).name);
            keepFocusOnClick(canvas, c);
            focusable = canvas;
            break;
        case design::Kind::Timer:
            break;
        }
        if (&c == &design::firstFocus())
            firstFocus_ = focusable;
    }
    // A click on the window's background leaves the focus where it was, as on the desktop.
    window_.listen("mousedown", [](const dom::Event& e) {
        return e.atTarget ? dom::kPreventDefault : dom::kNothing;
    });

    for (const auto& label : labels_) {
        const LabelView* view = label.get();
        view->model().changed.connect([this, view] {
            if (started_ && arrangement_ != Arrangement::Design &&
                view->text().size().height != textHeights_[view])
                fit();
        });
    }

    // The ν beside its box is already part of the box's name.
    viewNamed(labels_, "Label5").element().set("aria-hidden", "true");

    const Form1& form = form_;
    for (const bars::Unit& unit : bars::units())
        viewNamed(bars_, unit.bar).setValueText([&form, &unit] { return unit.spoken(form); });
    // The e label changes after its bar has moved.
    form_.Label1.changed.connect([this] { viewNamed(bars_, "HScroll1").showValue(); });
    // The animation moves the time bar 40 times a second.
    ScrollBarView& time = viewNamed(bars_, "HScroll2");
    time.setQuiet([&form] { return spoken::animating(form); });
    form_.Timer1.changed.connect([this, &time] {
        if (!spoken::animating(form_))
            time.showValue();
    });

    const LabelView& readout = viewNamed(labels_, "Label10");
    // The diagram's panel: an image named by its title, described as the figure is.
    diagramCanvas_.set("aria-label", words.diagram.title);
    announcer_.emplace(form_, window_, readout.element(), readout.text(), canvas, diagramCanvas_);
    form_.redrawn = [this] { announcer_->update(); };
}

void Page::addExplanationsButton() {
    // Before the explanations, so that it comes right before them in the tab order and for
    // assistive tools; the design's arrangement hides it and shows them.
    explanations_ = dom::Element::create("button", window_);
    explanations_->set("id", compactlayout::kExplanations);
    explanations_->set("type", "button");
    explanations_->set("aria-expanded", "false");
    explanations_->set("aria-controls", "Label7 Label8 Label9");
    explanations_->text(form_.texts().explanations);
    explanations_->listen("click", [this](const dom::Event&) {
        explanationsOpen_ = !explanationsOpen_;
        explanations_->set("aria-expanded", explanationsOpen_ ? "true" : "false");
        fit();
        return dom::kNothing;
    });
}

void Page::bindTimer() {
    form_.Timer1.changed.connect([this] {
        // Enabling a running timer leaves it running on its old phase.
        if (form_.Timer1.Enabled() == (timer_ != 0))
            return;
        if (form_.Timer1.Enabled()) {
            // One step per tick; the browser drops ticks it could not deliver in time rather
            // than running them late in a burst.
            timer_ = dom::setInterval(form_.Timer1.Interval(), [this] { form_.Timer1.tick(); });
        } else {
            dom::clearTimer(timer_);
            timer_ = 0;
        }
    });
}

void Page::show() {
    loaded_ = true;
    form_.Form_Load();
    form_.WindowState = 0;
    form_.Form_Resize();
    // A link's set-up, after the start as the user would set it up by hand.
    link_.start();
    // Laid out once for the captions the start has set, rather than after each of them.
    started_ = true;
    if (arrangement_ != Arrangement::Design)
        placeCompact();
    firstFocus_->focus();
}

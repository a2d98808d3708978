/*
 * Builds the window's logic from the design table and runs its handlers. Each control model takes
 * its design row and its caption in the window's language, and the constructor points every event
 * slot at the handler of the same name. A handler reports its name through entered, changes the
 * orbit state or other boxes, then calls zeichnen. zeichnen computes one frame and hands it to the
 * redraw, the readout label and, while it is open, the diagram. withOneRedraw holds redraws back
 * so that a batch of changes costs one picture, and the lookups by name end the program on a name
 * they cannot find.
 */
#include "form1.h"

#include "design.h"
#include "lookupfailed.h"
#include "numbertext.h"
#include "pixels.h"

#include <utility>

namespace {
const design::Control& d(std::string_view name) {
    return design::control(name);
}

std::string_view caption(const texts::Language& language, std::string_view name) {
    return language.of(name).caption;
}

Toggle toggle(const CheckBox& box) {
    return {box.Value(), box.Enabled()};
}
} // namespace

// Members start in declaration order, so models_ points at controls already built, and redraw gets
// the separator and palette after those members are set.
Form1::Form1(Surface& P_, std::string separator, const texts::Language& language,
             const Palette& colours)
    : HScroll1(d("HScroll1")), Label1(d("Label1"), caption(language, "Label1")),
      HScroll2(d("HScroll2")), Check1(d("Check1"), caption(language, "Check1")),
      HScroll3(d("HScroll3")), Label2(d("Label2"), caption(language, "Label2")),
      Label3(d("Label3"), caption(language, "Label3")),
      Label4(d("Label4"), caption(language, "Label4")), cKB(d("cKB"), caption(language, "cKB")),
      cP1(d("cP1"), caption(language, "cP1")), cP2(d("cP2"), caption(language, "cP2")),
      cWM(d("cWM"), caption(language, "cWM")), cWE(d("cWE"), caption(language, "cWE")),
      cWny(d("cWny"), caption(language, "cWny")),
      Label5(d("Label5"), caption(language, "Label5")),
      Label6(d("Label6"), caption(language, "Label6")), P(P_),
      Label7(d("Label7"), caption(language, "Label7")),
      Label8(d("Label8"), caption(language, "Label8")),
      Label9(d("Label9"), language.caption("Label9", colours)),
      Label10(d("Label10"), caption(language, "Label10")),
      Label11(d("Label11"), caption(language, "Label11")), cP(d("cP"), caption(language, "cP")),
      cPrj(d("cPrj"), caption(language, "cPrj")), Timer1(d("Timer1")),
      models_{&HScroll1, &Label1, &HScroll2, &Check1, &HScroll3, &Label2, &Label3, &Label4,
              &cKB,      &cP1,    &cP2,      &cWM,    &cWE,      &cWny,   &Label5, &Label6,
              &Label7,   &Label8, &Label9,   &Label10, &Label11, &cP,     &cPrj,   &Timer1},
      decimalSeparator_(std::move(separator)), language_(language), colours_(colours),
      redraw(P_, orbitState, decimalSeparator_, colours_) {
    cP.Click = [this] { cP_Click(); };
    cWny.Click = [this] { cWny_Click(); };
    cKB.Click = [this] { cKB_Click(); };
    cP1.Click = [this] { cP1_Click(); };
    cWM.Click = [this] { cWM_Click(); };
    cP2.Click = [this] { cP2_Click(); };
    cWE.Click = [this] { cWE_Click(); };
    cPrj.Click = [this] { cPrj_Click(); };
    Check1.Click = [this] { Check1_Click(); };
    HScroll1.Change = [this] { HScroll1_Change(); };
    HScroll1.Scroll = [this] { HScroll1_Scroll(); };
    HScroll2.Change = [this] { HScroll2_Change(); };
    HScroll2.Scroll = [this] { HScroll2_Scroll(); };
    Timer1.OnTimer = [this] { Timer1_Timer(); };
}

void Form1::entered(std::string_view handler) {
    if (handlerEntered)
        handlerEntered(handler);
}

DisplayOptions Form1::displayOptions() const {
    return {toggle(cP),  toggle(cWny), toggle(cKB), toggle(cP1),
            toggle(cWM), toggle(cP2),  toggle(cWE), toggle(cPrj)};
}

FrameValues Form1::frame() const {
    return computeFrame(orbitState, HScroll2.Value(), HScroll2.Max());
}

void Form1::zeichnen() {
    // While withOneRedraw holds redraws back this returns at once, and the redraw count does not
    // rise.
    if (redrawsHeld > 0)
        return;
    ++redraws;
    // One frame for the figure and the diagram: its solution of Kepler's equation serves both.
    const FrameValues f = frame();
    readout_ = redraw.drawFrame(f, displayOptions());
    Label10.setCaption(readoutText(readout_));
    Label10.Refresh();
    // The diagram is drawn only once a surface is attached and it is open, from the same frame as
    // the figure.
    if (diagramOpen_ && diagram_)
        diagram_->zeichnen(orbitState.e, f);
    if (redrawn)
        redrawn();
}

void Form1::withOneRedraw(const std::function<void()>& change) {
    // A counter rather than a flag lets calls nest: an inner call's zeichnen returns early while
    // the outer one still holds, so only the outermost draws.
    ++redrawsHeld;
    try {
        change();
    } catch (...) {
        // On an exception the hold is released and the exception passes on, with no redraw.
        --redrawsHeld;
        throw;
    }
    --redrawsHeld;
    zeichnen();
}

void Form1::attachDiagram(Surface& surface) {
    const design::Size size = design::diagramSize();
    // The design's diagram size in pixels, turned into centimetres for the diagram.
    diagram_ = std::make_unique<Diagram>(surface, static_cast<float>(size.width / kPixelsPerCm),
                                         static_cast<float>(size.height / kPixelsPerCm),
                                         colours_);
}

void Form1::showDiagram(bool open) {
    // Asking for the state it is already in returns here without telling the front end again.
    if (open == diagramOpen_)
        return;
    diagramOpen_ = open;
    if (diagramShown)
        diagramShown(open);
    // While redraws are held, the redraw at the hold's end draws the open diagram instead.
    if (open && diagram_ && redrawsHeld == 0)
        diagram_->zeichnen(orbitState.e, frame());
}

void Form1::neueEllipse() {
    // The new ellipse is laid out from the e label's top edge in centimetres.
    orbitState.neueEllipse(Label1.Top());
}

void Form1::Form_Load() {
    entered("Form_Load");
    for (const design::Control& c : design::kControls) {
        // Only rows with a start value are set, and each of them must name a scroll bar, or
        // scrollBar ends the program.
        if (c.loaded)
            scrollBar(c.name).setValue(*c.loaded);
    }
}

void Form1::Form_Resize() {
    entered("Form_Resize");
    // A minimised window gets neither a new ellipse nor a redraw.
    if (WindowState == 1)
        return;
    neueEllipse();
    zeichnen();
}

void Form1::cP_Click() {
    entered("cP_Click");
    // The ν-angle box takes the planet box's value.
    cWny.setValue(cP.Value());
    zeichnen();
}

void Form1::cWny_Click() {
    entered("cWny_Click");
    zeichnen();
}

void Form1::cKB_Click() {
    entered("cKB_Click");
    // The five boxes are usable only while the circle box is checked; their values stay as they
    // are.
    for (CheckBox* box : {&cP1, &cP2, &cWE, &cWM, &cPrj})
        box->setEnabled(cKB.Value() == 1);
    zeichnen();
}

void Form1::cP1_Click() {
    entered("cP1_Click");
    cWM.setValue(cP1.Value());
    zeichnen();
}

void Form1::cWM_Click() {
    entered("cWM_Click");
    zeichnen();
}

void Form1::cP2_Click() {
    entered("cP2_Click");
    cWE.setValue(cP2.Value());
    zeichnen();
}

void Form1::cWE_Click() {
    entered("cWE_Click");
    zeichnen();
}

void Form1::cPrj_Click() {
    entered("cPrj_Click");
    zeichnen();
}

void Form1::Check1_Click() {
    entered("Check1_Click");
    // The timer runs only while the box is checked; this does not redraw.
    Timer1.setEnabled(Check1.Value() == 1);
}

void Form1::HScroll1_Change() {
    entered("HScroll1_Change");
    // e comes from the bar through the design, and the ellipse is rebuilt before the redraw.
    orbitState.e = design::eccentricity(HScroll1.Value());
    Label1.setCaption("e = " + generalNumber(orbitState.e, decimalSeparator_));
    neueEllipse();
    zeichnen();
    // Lets the next positions of a dragged thumb through at once. An event loop that nests
    // one more handler per waiting scroll event would overflow the stack on a flood of them;
    // past the bound the enclosing DoEvents handles the rest, in order, so the newest value
    // still ends up applied.
    if (DoEvents && redrawsHeld == 0 && doEventsDepth < kMaxDoEventsDepth) {
        // The depth counts the nested DoEvents, so that the bound in the condition above holds.
        ++doEventsDepth;
        DoEvents();
        --doEventsDepth;
    }
}

void Form1::HScroll1_Scroll() {
    entered("HScroll1_Scroll");
    // Scrolling does what a change does, so dragging the thumb redraws as it moves.
    HScroll1_Change();
}

void Form1::HScroll2_Change() {
    entered("HScroll2_Change");
    zeichnen();
}

void Form1::HScroll2_Scroll() {
    entered("HScroll2_Scroll");
    HScroll2_Change();
}

void Form1::Timer1_Timer() {
    entered("Timer1_Timer");
    const int v = HScroll2.Value();
    const int s = HScroll3.Value();
    const int m = HScroll2.Max();
    // The time moves on by the step bar's value and wraps below the maximum: v 98, s 5, m 100
    // gives 3.
    HScroll2.setValue((v + s) % m);
}

template <typename T> T& Form1::model(std::string_view name, std::string_view kind) {
    for (const Model& m : models_) {
        // get_if gives null for pointers of other kinds, so a name that belongs to a control of
        // another kind is not found.
        if (T* const* found = std::get_if<T*>(&m); found && (*found)->design().name == name)
            return **found;
    }
    // lookupFailed never returns, so no value is needed after the loop.
    lookupFailed(kind, name);
}

CheckBox& Form1::checkBox(std::string_view name) {
    return model<CheckBox>(name, "check box");
}

ScrollBar& Form1::scrollBar(std::string_view name) {
    return model<ScrollBar>(name, "scroll bar");
}

Label& Form1::label(std::string_view name) {
    return model<Label>(name, "label");
}

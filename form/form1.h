#pragma once

#include "checkbox.h"
#include "diagram.h"
#include "label.h"
#include "orbitstate.h"
#include "redraw.h"
#include "scrollbar.h"
#include "surface.h"
#include "texts.h"
#include "timer.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

// The program's one window as logic: its controls as models, the orbit state, the redraw and
// the handlers. A front end draws the surface `P`, shows the models and forwards what the user
// does to them; it runs Form_Load before it first shows the window and Form_Resize whenever
// the window is shown or its size or state changes.
class Form1 {
public:
    // `decimalSeparator` is the user's, for the e label and the readout; `language` gives
    // every caption and spoken text; `colours` those of the figure and the window. Both are
    // the window's chosen ones, kept for its life (the set-up's rows, or other objects that
    // outlive it).
    Form1(Surface& P, std::string decimalSeparator,
          const texts::Language& language = texts::kGerman,
          const Palette& colours = palette::kStandard);
    Form1(const Form1&) = delete;
    Form1& operator=(const Form1&) = delete;

    // Handles every waiting event of the front end, running their handlers, then returns.
    std::function<void()> DoEvents;
    // 0 normal, 1 minimised, 2 maximised; kept current by the front end.
    int WindowState = 0;

    const OrbitState& orbit() const { return orbitState; }
    // The user's decimal separator, as the front end handed it in.
    const std::string& decimalSeparator() const { return decimalSeparator_; }
    // The language of every caption and spoken text, fixed for the window's life.
    const texts::Language& texts() const { return language_; }
    const Palette& colours() const { return colours_; }
    // The angles the readout label shows now; empty before the first redraw.
    const Readout& readout() const { return readout_; }
    // How many redraws have run since the window was created.
    int redrawCount() const { return redraws; }
    // The display options as the eight boxes hold them now.
    DisplayOptions displayOptions() const;
    // The frame values of the moment the time bar holds now, as the next redraw computes them.
    FrameValues frame() const;

    void zeichnen();
    void neueEllipse();

    // The diagram of E and ν against M beside the window, drawn onto `surface` (the design's
    // diagram size) at every redraw while it is open. A front end that offers it attaches its
    // surface once, before anything opens it; the surface outlives the window's logic.
    void attachDiagram(Surface& surface);
    // Opens or closes it, as the menu, its own window or a set-up asks; opening draws it.
    void showDiagram(bool open);
    bool diagramOpen() const { return diagramOpen_; }
    // Told each time the diagram opens or closes, so that the front end shows or hides it.
    std::function<void(bool open)> diagramShown;
    // Runs `change` with the redraws that its handlers would cause held back, then redraws
    // once: many controls set at once cost one picture. DoEvents does not run meanwhile.
    void withOneRedraw(const std::function<void()>& change);

    void Form_Load();
    void Form_Resize();
    void cP_Click();
    void cWny_Click();
    void cKB_Click();
    void cP1_Click();
    void cWM_Click();
    void cP2_Click();
    void cWE_Click();
    void cPrj_Click();
    void Check1_Click();
    void HScroll1_Change();
    void HScroll1_Scroll();
    void HScroll2_Change();
    void HScroll2_Scroll();
    void Timer1_Timer();

    // Observers for tests and front ends: each handler's name on entry, and each finished
    // redraw.
    std::function<void(std::string_view)> handlerEntered;
    std::function<void()> redrawn;

    // The controls, in tab order.
    ScrollBar HScroll1;
    Label Label1;
    ScrollBar HScroll2;
    CheckBox Check1;
    ScrollBar HScroll3;
    Label Label2, Label3, Label4;
    CheckBox cKB, cP1, cP2, cWM, cWE, cWny;
    Label Label5, Label6;
    Surface& P;
    Label Label7, Label8, Label9, Label10, Label11;
    CheckBox cP, cPrj;
    Timer Timer1;

    // The models by their design names, for front ends that lay themselves out from the
    // design table. A name the design does not have, or one of another kind, is a programming
    // error and ends the program, as design::control does.
    CheckBox& checkBox(std::string_view name);
    ScrollBar& scrollBar(std::string_view name);
    Label& label(std::string_view name);

private:
    using Model = std::variant<ScrollBar*, Label*, CheckBox*, Timer*>;
    template <typename T> T& model(std::string_view name, std::string_view kind);

    void entered(std::string_view handler);

    // Every control's model, each found by the name in the design row it holds.
    const std::array<Model, 24> models_;

    OrbitState orbitState;
    const std::string decimalSeparator_;
    const texts::Language& language_;
    const Palette& colours_;
    Redraw redraw;
    Readout readout_;
    std::unique_ptr<Diagram> diagram_;
    bool diagramOpen_ = false;
    int redraws = 0;
    int redrawsHeld = 0;
    // How many DoEvents of HScroll1_Change are running, one inside the other.
    int doEventsDepth = 0;
    static constexpr int kMaxDoEventsDepth = 16;
};

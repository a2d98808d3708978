#pragma once

#include "announcer.h"
#include "canvassurface.h"
#include "checkboxview.h"
#include "classroommenuview.h"
#include "compactlayout.h"
#include "dom.h"
#include "form1.h"
#include "labelview.h"
#include "scrollbarview.h"
#include "setuplink.h"

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

// The window in the page: the canvas surface and HTML controls laid out from the design table
// and bound to the form's models, the animation timer, and what assistive tools are told.
class Page {
public:
    Page(const texts::Language& language, const Palette& colours);
    Page(const Page&) = delete;
    Page& operator=(const Page&) = delete;

    // Loads the form, draws the first figure and puts the focus where the design starts it.
    void show();

private:
    void design();
    // Lays the window out for the viewport: the design scaled and centred, or the compact
    // layout; the canvas sized to match.
    void fit();
    void addExplanationsButton();
    void placeDesign();
    void placeCompact();
    // Shows or hides the diagram's panel as the form opens or closes it, and lays out again.
    void diagramShown(bool open);
    // The element that stands for a control of the design, or for the explanations' button.
    dom::Element elementOf(std::string_view name) const;
    const design::Font& fontOf(std::string_view name) const;
    void bindTimer();

    dom::Element window_;
    CanvasSurface P;
    CanvasSurface diagram_; // the diagram's panel; outlives the form that draws on it
    Form1 form_;
    std::vector<std::unique_ptr<ScrollBarView>> bars_;
    std::vector<std::unique_ptr<CheckBoxView>> boxes_;
    std::vector<std::unique_ptr<LabelView>> labels_;
    std::optional<Announcer> announcer_;
    std::optional<dom::Element> firstFocus_;
    dom::Element canvas_;
    dom::Element diagramCanvas_;
    std::optional<dom::Element> explanations_;
    bool explanationsOpen_ = false;
    Arrangement arrangement_ = Arrangement::Design;
    // Each label's text's height when the compact layout was made: a caption that changes it
    // makes the layout again.
    std::unordered_map<const LabelView*, double> textHeights_;
    SetupLink link_;
    ClassroomMenuView menu_;
    int timer_ = 0;
    bool loaded_ = false;
    bool started_ = false; // the start's captions are set
};

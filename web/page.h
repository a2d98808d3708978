#pragma once

#include "announcer.h"
#include "canvassurface.h"
#include "checkboxview.h"
#include "classroommenuview.h"
#include "dom.h"
#include "form1.h"
#include "labelview.h"
#include "scrollbarview.h"
#include "setuplink.h"

#include <memory>
#include <optional>
#include <vector>

// The window in the page: the canvas surface and HTML controls laid out from the design table
// and bound to the form's models, the animation timer, and what assistive tools are told.
class Page {
public:
    Page(const texts::Language& language, PaletteChoice palette);
    Page(const Page&) = delete;
    Page& operator=(const Page&) = delete;

    // Loads the form, draws the first figure and puts the focus where the design starts it.
    void show();

private:
    void design();
    // Scales and centres the window in the viewport and sizes the canvas to match.
    void fit();
    void bindTimer();

    dom::Element window_;
    CanvasSurface P;
    Form1 form_;
    std::vector<std::unique_ptr<ScrollBarView>> bars_;
    std::vector<std::unique_ptr<CheckBoxView>> boxes_;
    std::vector<std::unique_ptr<LabelView>> labels_;
    std::optional<Announcer> announcer_;
    std::optional<dom::Element> firstFocus_;
    SetupLink link_;
    ClassroomMenuView menu_;
    int timer_ = 0;
    bool loaded_ = false;
};

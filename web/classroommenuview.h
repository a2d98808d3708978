#pragma once

#include "canvassurface.h"
#include "classroommenu.h"
#include "compactlayout.h"
#include "fit.h"
#include "form1.h"
#include "setuplink.h"

#include <optional>
#include <vector>

// The page's menu: a button in the design's free corner or the viewport's surround, and the
// entries of the classroom menu that the page offers, in the window's language and palette.
class ClassroomMenuView {
public:
    // `measure` is the picture's surface: it measures the exports' texts and gives the screen's
    // resolution.
    ClassroomMenuView(Form1& form, SetupLink& link, CanvasSurface& measure);
    ClassroomMenuView(const ClassroomMenuView&) = delete;
    ClassroomMenuView& operator=(const ClassroomMenuView&) = delete;
    ~ClassroomMenuView();

    // Follows the window's fit to the viewport.
    void place(const WindowFit& fit, double viewportWidth, double viewportHeight);
    // Takes its place in the compact layout's column, scrolling with it.
    void place(const compactlayout::Place& place);
    // Marks each entry that opens something as the window has it now.
    void showChecks();

    // From the page's script.
    void chosen(int index);
    void preparePrint();

private:
    struct Row {
        const classroommenu::Item* item;
        int choice; // the row of the language or palette, for a choice's rows; else -1
    };

    void savePng(int scale);

    Form1& form_;
    SetupLink& link_;
    CanvasSurface& measure_;
    std::vector<Row> rows_;
    std::optional<CanvasSurface> export_;
};

#pragma once

#include "checkboxview.h"
#include "form1.h"
#include "labelview.h"
#include "scrollbarview.h"
#include "setupstate.h"
#include "surfacewidget.h"

#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

class Accessibility;
class DiagramWindow;
class PictureMenu;

// The desktop window: Qt widgets laid out from the design table, each bound to its model in
// the window's logic `Form1`, which this window owns and drives: Form_Load before the window
// is first shown, Form_Resize on showing and on every change of size or state, the timer's
// ticks, and the event loop as DoEvents.
class MainWindow : public QWidget {
public:
    // `language` gives every caption, the title and what assistive tools are told; `colours`
    // those of the figure and the window.
    explicit MainWindow(const texts::Language& language = texts::kGerman,
                        const Palette& colours = palette::kStandard, QWidget* parent = nullptr);
    ~MainWindow() override;

    Form1& form() { return form_; }
    SurfaceWidget& picture() { return P; }
    // The diagram's own window, beside this one while the diagram is open.
    DiagramWindow& diagram() { return *diagram_; }
    // The Qt timer that ticks Timer1 while its model is enabled.
    const QTimer& animationTimer() const { return timer1_; }

    // The set-up the window takes when it is first shown, instead of the start.
    void setStartSetup(const SetupState& state);
    // The set-up the window shows now.
    SetupState setup() const;
    PictureMenu& pictureMenu() { return *pictureMenu_; }
    // Asks for the window to be made anew in that set-up, for a language or palette that the
    // window keeps for its life; whoever keeps the window does it (see WindowHost). Without
    // one, nothing happens.
    std::function<void(const SetupState&)> reopen = [](const SetupState&) {};

    CheckBoxView& checkBox(std::string_view name);
    ScrollBarView& scrollBar(std::string_view name);
    LabelView& label(std::string_view name);

    void setVisible(bool visible) override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void design();
    void bindTimer();
    void updateWindowState();

    SurfaceWidget P;
    // Before the window's logic, which draws on it.
    std::unique_ptr<DiagramWindow> diagram_;
    Form1 form_;
    std::vector<CheckBoxView*> boxes_;
    std::vector<ScrollBarView*> bars_;
    std::vector<LabelView*> labels_;
    QTimer timer1_;
    bool loaded_ = false;
    SetupState startSetup_;
    bool startSetupGiven_ = false;
    std::unique_ptr<PictureMenu> pictureMenu_;
    // Last, so that it goes first: it watches the models and widgets above.
    std::unique_ptr<Accessibility> accessibility_;
};

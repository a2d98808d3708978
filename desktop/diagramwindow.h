#pragma once

#include "palette.h"
#include "surfacewidget.h"
#include "texts.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWidget>

class Form1;

// The diagram of E and ν against M in a window of its own beside the main one, fixed at the
// design's size. The window's logic opens and closes it; its close button, Escape and Ctrl+W
// close the diagram there, as the menu does.
class DiagramWindow : public QWidget {
public:
    DiagramWindow(const texts::Language& language, const Palette& colours);

    SurfaceWidget& picture() { return picture_; }
    // The window's logic whose diagram this window shows: it draws onto the picture, and
    // closing the window closes the diagram there.
    void bind(Form1& form);
    // Shown beside `window`, on the screen `window` is on.
    void showBeside(const QWidget& window);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    SurfaceWidget picture_;
    Form1* form_ = nullptr;
};

// Where a window with a frame of `size` goes beside another whose frame is `window`: to its
// right at the same top, to its left where `available` (the screen's room for windows) has no
// room on the right, and within `available` as far as it fits.
QPoint besideWindow(const QRect& window, const QSize& size, const QRect& available);

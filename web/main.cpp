#include "canvassurface.h"

#include <limits>

// Until the window's logic is wired in, the page draws a fixed figure that exercises every kind
// of surface operation, placed on whole pixels so that its pixels can be checked.
namespace {
float cm(int pixels) {
    return static_cast<float>(pixels / CanvasSurface::kPixelsPerCm);
}

void drawFigure(Surface& s) {
    s.Cls();
    s.Line(cm(30), cm(40), cm(550), cm(40), 0xFFFFFF);
    const float x = cm(290);
    const float y = cm(246);
    s.Circle(x, y, cm(150), 0xFFFF00);
    s.Circle(x, y, cm(190), 0x00FFFF, Aspect{0.6f});
    // A quarter from the right to the top, counterclockwise on the screen.
    s.Circle(x, y, cm(76), 0xFF8080, 0.0f, 1.5707964f);
    s.FillStyle(0);
    s.FillColor(0x00FF00);
    s.Circle(x, y, cm(19), 0x00FF00);
    s.FillStyle(1);
    // A rejected operation throws; the figure goes on, as the redraw's steps do.
    try {
        s.Line(std::numeric_limits<float>::quiet_NaN(), 0, 0, 0, 0xFF0000);
    } catch (const DrawError&) {
    }
    s.ForeColor(0xFFFFFF);
    s.FontName("Verdana");
    s.FontSize(9.75f);
    s.CurrentX(cm(20));
    s.CurrentY(cm(430));
    s.Print("Kepler");
    s.FontName("Symbol");
    s.FontSize(12);
    s.CurrentX(cm(20));
    s.Print("MEn");
    s.Refresh();
}
} // namespace

int main() {
    static CanvasSurface surface("P");
    surface.setRatioChangeHandler([] { drawFigure(surface); });
    drawFigure(surface);
}

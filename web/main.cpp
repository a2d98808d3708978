#include "canvassurface.h"

// Until the window's logic is wired in, the page draws a fixed figure that exercises every kind
// of surface operation.
namespace {
constexpr float kPx = static_cast<float>(CanvasSurface::kPixelsPerCm);

void drawFigure(Surface& s) {
    s.Cls();
    // 40 pixels down: a one-pixel line on a whole pixel row.
    s.Line(30 / kPx, 40 / kPx, 550 / kPx, 40 / kPx, 0xFFFFFF);
    s.Circle(7.66f, 6.5f, 4.0f, 0xFFFF00);
    s.Circle(7.66f, 6.5f, 5.0f, 0x00FFFF, Aspect{0.6f});
    s.Circle(7.66f, 6.5f, 2.0f, 0xFF8080, 0.0f, 1.5707964f);
    s.FillStyle(0);
    s.FillColor(0x00FF00);
    s.Circle(7.66f, 6.5f, 0.5f, 0x00FF00);
    s.FillStyle(1);
    s.ForeColor(0xFFFFFF);
    s.FontName("Verdana");
    s.FontSize(9.75f);
    s.CurrentX(0.5f);
    s.CurrentY(11.5f);
    s.Print("Kepler");
    s.FontName("Symbol");
    s.FontSize(12);
    s.CurrentX(0.5f);
    s.CurrentY(12.0f);
    s.Print("MEn");
    s.Refresh();
}
} // namespace

int main() {
    static CanvasSurface surface("P");
    surface.setRatioChangeHandler([] { drawFigure(surface); });
    drawFigure(surface);
}

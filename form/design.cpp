#include "design.h"

#include "palette.h"

#include <cstdlib>

namespace design {

namespace {
constexpr Font kWindowFont{"Verdana", 9.75};
constexpr Font kTextFont{"Verdana", 9};
constexpr Font kOptionFont{"Verdana", 8.25};

constexpr Control bar(std::string_view name, int left, int top, int width, int height, int tab,
                      int value, int min, int max, int small, int large,
                      std::string_view accessibleName) {
    return {name, Kind::ScrollBar, {}, left, top, width, height, kWindowFont, tab, value,
            min,  max,            small, large, true, false, false, false, 0, accessibleName};
}

constexpr Control label(std::string_view name, std::string_view caption, int left, int top,
                        int width, int height, Font font, int tab, bool autoSize,
                        bool wordWrap = false, bool centred = false) {
    return {name, Kind::Label, caption, left, top,    width,   height, font, tab, 0,
            0,    0,           0,       0,    true, autoSize, wordWrap, centred, 0, {}};
}

constexpr Control box(std::string_view name, std::string_view caption, int left, int top,
                      int width, int height, Font font, int tab, int value,
                      std::string_view accessibleName = {}) {
    return {name, Kind::CheckBox, caption, left,  top,   width, height, font, tab, value,
            0,    1,              0,       0,     true,  false, false,  false, 0, accessibleName};
}
} // namespace

constexpr Window kWindow{"Animation zur Keplerschen Gleichung", 11625, 9210, palette::kBackground,
                     rgb(255, 255, 255), kWindowFont};

constexpr std::array<Control, 25> kControls = {{
    bar("HScroll1", 2310, 7875, 8475, 240, 0, 0, 0, 9999, 1, 100, "num. Exzentrizität"),
    // Its top edge sizes the figure.
    label("Label1", "e = 0", 2325, 7530, 525, 240, kWindowFont, 1, true),
    bar("HScroll2", 2310, 8175, 8475, 240, 2, 0, 0, 10000, 1, 100, "Zeitpunkt"),
    box("Check1", "Animation", 2355, 8670, 1515, 285, kWindowFont, 3, 0),
    bar("HScroll3", 6105, 8685, 2625, 255, 4, 100, 1, 250, 1, 1, "Geschwindigkeit"),
    label("Label2", "num. Exzentrizität:", 225, 7875, 1875, 240, kWindowFont, 5, true),
    label("Label3", "Zeitpunkt:", 1065, 8160, 1035, 240, kWindowFont, 6, true),
    label("Label4", "Geschwindigkeit:", 4260, 8685, 1665, 240, kWindowFont, 7, true),
    box("cKB", "Kreisbahn", 9150, 5595, 1260, 285, kOptionFont, 8, 1),
    box("cP1", "virt. Planet 1", 9375, 5895, 1440, 285, kOptionFont, 9, 1),
    box("cP2", "virt. Planet 2", 9375, 6615, 1425, 285, kOptionFont, 10, 1),
    box("cWM", "Winkel M", 9585, 6165, 1125, 285, kOptionFont, 11, 1),
    box("cWE", "Winkel E", 9600, 6870, 1095, 285, kOptionFont, 12, 1),
    // Its caption and Label5 beside it read as "Winkel ν".
    box("cWny", "Winkel", 9390, 5235, 885, 285, kOptionFont, 13, 1, "Winkel ν"),
    label("Label5", "ν", 10320, 5265, 90, 195, kOptionFont, 14, true),
    label("Label6", "Anzeigen:", 8790, 4590, 975, 240, kWindowFont, 15, true),
    {"P", Kind::PictureBox, {}, 45, 30, 8685, 7410, kWindowFont, 16, 0, 0, 0, 0, 0, true, false,
     false, false, 0, "Umlaufbahn"},
    label("Label7",
          "Der Winkel M nimmt proportional zur Zeit zu, d.h. der graue Planet bewegt sich "
          "gleichmäßig.",
          8730, 120, 2625, 840, kTextFont, 17, true, true),
    label("Label8",
          "Der Winkel E ist die Lösung der Keplerschen Gleichung  E = M + e · sin(E).", 8730,
          1245, 2580, 1095, kTextFont, 18, false, true),
    label("Label9",
          "Die Position des echten Planeten ergibt sich aus der senkrechten Projektion des "
          "hellblauen Planeten auf die Ellipse.",
          8730, 2130, 2655, 1395, kTextFont, 19, false, true),
    label("Label10", "", 8730, 3540, 1395, 615, kTextFont, 20, false, true, true),
    label("Label11", "Lehrmittel Astronomie", 9525, 8970, 2055, 195, kOptionFont, 21, true),
    box("cP", "Planet", 9165, 4935, 885, 285, kOptionFont, 22, 1),
    box("cPrj", "Projektion", 9375, 7230, 1350, 285, kOptionFont, 23, 0),
    {"Timer1", Kind::Timer, {}, 0, 0, 0, 0, kWindowFont, -1, 0, 0, 0, 0, 0, false, false, false,
     false, 25, {}},
}};

const Control& control(std::string_view name) {
    for (const Control& c : kControls) {
        if (c.name == name)
            return c;
    }
    std::abort();
}

bool takesFocus(const Control& c) {
    return c.kind == Kind::ScrollBar || c.kind == Kind::CheckBox || c.kind == Kind::PictureBox;
}

} // namespace design

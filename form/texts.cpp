#include "texts.h"

#include <cstdlib>

namespace texts {

const Language kGerman{
    .code = "de",
    .title = "Animation zur Keplerschen Gleichung",
    .controls = {{
        {"HScroll1", "", "num. Exzentrizität"},
        {"Label1", "e = 0", "", "num. Exzentrizität"},
        {"HScroll2", "", "Zeitpunkt"},
        {"Check1", "Animation"},
        {"HScroll3", "", "Geschwindigkeit"},
        {"Label2", "num. Exzentrizität:"},
        {"Label3", "Zeitpunkt:"},
        {"Label4", "Geschwindigkeit:"},
        {"cKB", "Kreisbahn"},
        {"cP1", "virt. Planet 1"},
        {"cP2", "virt. Planet 2"},
        {"cWM", "Winkel M"},
        {"cWE", "Winkel E"},
        // With Label5 beside it, it reads as "Winkel ν".
        {"cWny", "Winkel", "Winkel ν"},
        {"Label5", "ν"},
        {"Label6", "Anzeigen:"},
        {"P", "", "Umlaufbahn"},
        {"Label7", "Der Winkel M nimmt proportional zur Zeit zu, d.h. der graue Planet bewegt "
                   "sich gleichmäßig."},
        {"Label8", "Der Winkel E ist die Lösung der Keplerschen Gleichung  E = M + e · sin(E)."},
        {"Label9", "Die Position des echten Planeten ergibt sich aus der senkrechten Projektion "
                   "des hellblauen Planeten auf die Ellipse."},
        {"Label10", "", "", "Winkel in Grad"},
        {"Label11", "Lehrmittel Astronomie"},
        {"cP", "Planet"},
        {"cPrj", "Projektion"},
    }},
    .orbit = "Umlaufbahn mit Sonne",
    .shown = "Angezeigt",
    .onlySun = "Nur die Sonne angezeigt",
    .ellipse = "Ellipse",
    .perStep = "{} je Schritt",
    .menu = {
        .menu = "Bild",
        .copySetup = "Einstellung kopieren",
        .copyPicture = "Bild kopieren",
        .savePicture = "Bild speichern unter …",
        .saveTitle = "Bild speichern unter",
        .fileName = "Kepler-Figur",
        .pngFilter = "PNG-Bild (*.png)",
        .svgFilter = "SVG-Grafik (*.svg)",
        .cannotSave = "Das Bild konnte nicht gespeichert werden:",
    },
    .diagram = {
        .description = "Diagramm der Winkel E und ν über M für einen Umlauf, mit der Geraden "
                       "E = M",
        .ahead = "E und ν eilen M voraus",
        .behind = "E und ν bleiben hinter M zurück",
        .equal = "M, E und ν sind gleich",
    },
    .halted = "Das Programm wurde wegen eines Fehlers angehalten. Laden Sie die Seite neu, um es "
              "wieder zu starten. Für einen Fehlerbericht:",
    .newVersion = "Neue Version – neu laden",
};

// Shorter words where the design's room asks for them: "Circle" for the circular orbit, an
// abbreviated "Virt." on the boxes, spelled out for screen readers.
const Language kEnglish{
    .code = "en",
    .title = "Animation of Kepler’s Equation",
    .controls = {{
        {"HScroll1", "", "Eccentricity"},
        {"Label1", "e = 0", "", "Eccentricity"},
        {"HScroll2", "", "Time"},
        {"Check1", "Animation"},
        {"HScroll3", "", "Speed"},
        {"Label2", "Eccentricity:"},
        {"Label3", "Time:"},
        {"Label4", "Speed:"},
        {"cKB", "Circle"},
        {"cP1", "Virt. planet 1", "Virtual planet 1"},
        {"cP2", "Virt. planet 2", "Virtual planet 2"},
        {"cWM", "Angle M"},
        {"cWE", "Angle E"},
        {"cWny", "Angle", "Angle ν"},
        {"Label5", "ν"},
        {"Label6", "Show:"},
        {"P", "", "Orbit"},
        {"Label7", "The angle M grows in proportion to time, i.e. the grey planet moves "
                   "uniformly."},
        {"Label8", "The angle E is the solution of Kepler’s equation  E = M + e · sin(E)."},
        {"Label9", "The position of the real planet follows from the vertical projection of the "
                   "light blue planet onto the ellipse."},
        {"Label10", "", "", "Angles in degrees"},
        {"Label11", "Astronomy teaching aid"},
        {"cP", "Planet"},
        {"cPrj", "Projection"},
    }},
    .orbit = "Orbit with sun",
    .shown = "Shown",
    .onlySun = "Only the sun shown",
    .ellipse = "Ellipse",
    .perStep = "{} per step",
    .menu = {
        .menu = "Picture",
        .copySetup = "Copy set-up",
        .copyPicture = "Copy picture",
        .savePicture = "Save picture as …",
        .saveTitle = "Save picture as",
        .fileName = "Kepler-figure",
        .pngFilter = "PNG image (*.png)",
        .svgFilter = "SVG drawing (*.svg)",
        .cannotSave = "The picture could not be saved:",
    },
    .diagram = {
        .description = "Diagram of the angles E and ν against M over one orbit, with the line "
                       "E = M",
        .ahead = "E and ν run ahead of M",
        .behind = "E and ν fall behind M",
        .equal = "M, E and ν are equal",
    },
    .halted = "The program was stopped by an error. Reload the page to start it again. For an "
              "error report:",
    .newVersion = "New version – reload",
};

namespace {
constexpr std::array<const Language*, 2> kLanguages{&kGerman, &kEnglish};
} // namespace

std::span<const Language* const> languages() {
    return kLanguages;
}

const Language& language(LanguageChoice choice) {
    return *kLanguages.at(static_cast<std::size_t>(choice));
}

const ControlText& Language::of(std::string_view control) const {
    for (const ControlText& c : controls) {
        if (c.control == control)
            return c;
    }
    std::abort();
}

std::string_view Language::spokenName(std::string_view control) const {
    const ControlText& c = of(control);
    return c.name.empty() ? c.caption : c.name;
}

std::string fill(std::string_view pattern, std::string_view value) {
    std::string text(pattern);
    const std::size_t at = text.find("{}");
    if (at != std::string::npos)
        text.replace(at, 2, value);
    return text;
}

} // namespace texts

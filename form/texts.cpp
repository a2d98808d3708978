/*
 * Defines the German and English word tables as constant aggregates, lists them for languages(),
 * and answers lookups into them by design name, entry name or palette code. Every lookup is a
 * linear search that returns the first row whose name matches. Language::caption checks the
 * palette-specific overrides before the control's own row, and spokenName chooses between a row's
 * name and its caption. An unknown name gets no default answer: Language::of hands it to
 * lookupFailed, and the classroom menu's lookups abort. fill puts a value into a pattern such as
 * perStep.
 */
#include "texts.h"

#include "lookupfailed.h"

namespace texts {

namespace {
// The desktop's entries keep the words of its picture menu.
constexpr std::string_view kCopySetupDe = "Einstellung kopieren";
// kCopySetupDe above and the five strings here are each used twice, once in the picture menu and
// once among the classroom menu's entries, so a change here changes both menus alike; the
// classroom menu's other captions are written out where they stand.
constexpr std::string_view kCopyPictureDe = "Bild kopieren";
// The trailing … is a single character; saveTitle, the dialog's own title, repeats the words
// without it.
constexpr std::string_view kSavePictureDe = "Bild speichern unter …";
constexpr std::string_view kCopySetupEn = "Copy set-up";
constexpr std::string_view kCopyPictureEn = "Copy picture";
constexpr std::string_view kSavePictureEn = "Save picture as …";
} // namespace

// Fields are given by designated initializers in their declared order, as C++ requires. Each
// controls row is positional, {control, caption, name, description}: {"HScroll1", "", "num.
// Exzentrizität"} has no caption and a spoken name, while {"Label1", "e = 0", "", "num.
// Exzentrizität"} has an empty name and a description. The arrays have fixed sizes, 24 controls
// and 16 entries: a row left out would still exist, value-initialized with an empty name, and no
// lookup by a real name would find it. kEnglish below has the same rows in the same order.
const Language kGerman{
    .code = "de",
    .name = "Deutsch",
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
    .explanations = "Erklärungen",
    .menu = {
        .menu = "Bild",
        .copySetup = kCopySetupDe,
        .copyPicture = kCopyPictureDe,
        .savePicture = kSavePictureDe,
        .saveTitle = "Bild speichern unter",
        .fileName = "Kepler-Figur",
        .pngFilter = "PNG-Bild (*.png)",
        .svgFilter = "SVG-Grafik (*.svg)",
        .cannotSave = "Das Bild konnte nicht gespeichert werden:",
    },
    .diagram = {
        .title = "Diagramm: E und ν über M",
        .description = "Diagramm der Winkel E und ν über M für einen Umlauf, mit der Geraden "
                       "E = M",
        .ahead = "E und ν eilen M voraus",
        .behind = "E und ν bleiben hinter M zurück",
        .equal = "M, E und ν sind gleich",
    },
    .classroom = {
        .button = "Menü",
        .entries = {{
            {"copySetup", kCopySetupDe},
            {"copyLink", "Link kopieren"},
            {"share", "Teilen …"},
            {"qrCode", "QR-Code"},
            {"copyPicture", kCopyPictureDe},
            {"saveSvg", "Bild als SVG speichern"},
            {"savePng", "Bild als PNG speichern"},
            {"savePng4x", "Bild als PNG speichern (4×)"},
            {"savePicture", kSavePictureDe},
            {"print", "Drucken …"},
            {"language", "Sprache"},
            {"palette", "Farben"},
            {"diagram", "Diagramm"},
            {"fullScreen", "Vollbild"},
            {"reset", "Zurücksetzen"},
            {"help", "Hilfe"},
        }},
        .palettes = {{{"standard", "Standard"}, {"projector", "Beamer"}}},
        .exitFullScreen = "Vollbild beenden",
        .linkCopied = "Link kopiert",
        .cannotCopy = "Die Zwischenablage ist gesperrt; der Link lautet:",
        .qrTitle = "Diese Einstellung auf anderen Geräten öffnen",
        .qrFromFile = "Die Seite ist als Datei geöffnet: Ihr Link führt auf keinem anderen Gerät zu "
                      "ihr, daher gibt es keinen QR-Code. Auf einem Webserver gibt es ihn.",
        .close = "Schließen",
        .link = "Link:",
        .cannotPrint = "Das Drucken ist fehlgeschlagen:",
        .helpTitle = "Hilfe",
        .help = "Die Figur zeigt die Ellipsenbahn eines Planeten mit der Sonne im rechten "
                "Brennpunkt und den Hilfskreis um die Ellipse. Der virtuelle Planet 1 läuft "
                "gleichmäßig mit der mittleren Anomalie M um, der virtuelle Planet 2 steht auf "
                "dem Kreis bei der exzentrischen Anomalie E, der echte Planet auf der Ellipse "
                "bei der wahren Anomalie ν. Die Keplersche Gleichung E = M + e · sin(E) verbindet "
                "M und E; unten stehen alle drei Winkel in Grad. „Diagramm“ im Menü zeigt E und "
                "ν über M für einen ganzen Umlauf; zwei Punkte darauf folgen der Animation.\n"
                "Tasten: Tab und Umschalt+Tab gehen von Element zu Element. Pfeiltasten, Bild "
                "auf, Bild ab, Pos1 und Ende stellen einen Schieberegler, die Leertaste schaltet "
                "ein Kästchen. Im Menü wählen die Pfeiltasten, Eingabe oder Leertaste führt aus, "
                "Esc schließt.\n"
                "Teilen: „Link kopieren“ gibt die Adresse der Einstellung auf dem Bildschirm, "
                "mit dem Zeitpunkt und einer laufenden Animation; der QR-Code öffnet sie auf den "
                "Telefonen einer Klasse. Im Programm auf dem Rechner gibt „Einstellung "
                "kopieren“ dieselbe Einstellung als Text.",
    },
    .paletteCaptions = {{
        {&palette::kProjector, "Label9",
         "Die Position des echten Planeten ergibt sich aus der "
         "senkrechten Projektion des blauen Planeten auf die Ellipse."},
    }},
    .halted = "Das Programm wurde wegen eines Fehlers angehalten. Laden Sie die Seite neu, um es "
              "wieder zu starten. Für einen Fehlerbericht:",
    .newVersion = "Neue Version – neu laden",
};

// Shorter words where the design's room asks for them: "Circle" for the circular orbit, an
// abbreviated "Virt." on the boxes, "Angle" on the angle boxes; screen readers hear them spelled
// out, the angles by their standard names.
const Language kEnglish{
    .code = "en",
    .name = "English",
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
        {"cWM", "Angle M", "Mean anomaly M"},
        {"cWE", "Angle E", "Eccentric anomaly E"},
        {"cWny", "Angle", "True anomaly ν"},
        {"Label5", "ν"},
        {"Label6", "Show:"},
        {"P", "", "Orbit"},
        {"Label7", "The mean anomaly M grows in proportion to time, i.e. the grey planet "
                   "moves uniformly."},
        {"Label8", "The eccentric anomaly E is the solution of Kepler’s equation  "
                   "E = M + e · sin(E)."},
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
    .explanations = "Explanations",
    .menu = {
        .menu = "Picture",
        .copySetup = kCopySetupEn,
        .copyPicture = kCopyPictureEn,
        .savePicture = kSavePictureEn,
        .saveTitle = "Save picture as",
        .fileName = "Kepler-figure",
        .pngFilter = "PNG image (*.png)",
        .svgFilter = "SVG drawing (*.svg)",
        .cannotSave = "The picture could not be saved:",
    },
    .diagram = {
        .title = "Diagram: E and ν against M",
        .description = "Diagram of the angles E and ν against M over one orbit, with the line "
                       "E = M",
        .ahead = "E and ν run ahead of M",
        .behind = "E and ν fall behind M",
        .equal = "M, E and ν are equal",
    },
    .classroom = {
        .button = "Menu",
        .entries = {{
            {"copySetup", kCopySetupEn},
            {"copyLink", "Copy link"},
            {"share", "Share …"},
            {"qrCode", "QR code"},
            {"copyPicture", kCopyPictureEn},
            {"saveSvg", "Save picture as SVG"},
            {"savePng", "Save picture as PNG"},
            {"savePng4x", "Save picture as PNG (4×)"},
            {"savePicture", kSavePictureEn},
            {"print", "Print …"},
            {"language", "Language"},
            {"palette", "Colours"},
            {"diagram", "Diagram"},
            {"fullScreen", "Full screen"},
            {"reset", "Reset"},
            {"help", "Help"},
        }},
        .palettes = {{{"standard", "Standard"}, {"projector", "Projector"}}},
        .exitFullScreen = "Exit full screen",
        .linkCopied = "Link copied",
        .cannotCopy = "The clipboard is locked; the link is:",
        .qrTitle = "Open this set-up on other devices",
        .qrFromFile = "The page is open as a file: its link leads to it on no other device, so "
                      "there is no QR code. Served from a web server, it has one.",
        .close = "Close",
        .link = "Link:",
        .cannotPrint = "Printing failed:",
        .helpTitle = "Help",
        .help = "The figure shows a planet’s elliptical orbit with the sun in the right focus "
                "and the auxiliary circle around the ellipse. Virtual planet 1 moves uniformly "
                "at the mean anomaly M, virtual planet 2 stands on the circle at the eccentric "
                "anomaly E, and the real planet on the ellipse at the true anomaly ν. Kepler’s "
                "equation E = M + e · sin(E) links M and E; all three angles are shown below in "
                "degrees. “Diagram” in the menu shows E and ν against M over a whole orbit; two "
                "points on it follow the animation.\n"
                "Keys: Tab and Shift+Tab go from control to control. The arrow keys, Page Up, "
                "Page Down, Home and End move a scroll bar; the space bar ticks a box. In the "
                "menu the arrow keys choose, Enter or the space bar carries out, Escape closes.\n"
                "Sharing: “Copy link” gives the address of the set-up on the screen, with the "
                "time and a running animation; the QR code opens it on a class’s phones. In the "
                "desktop program “Copy set-up” gives the same set-up as text.",
    },
    .paletteCaptions = {{
        {&palette::kProjector, "Label9",
         "The position of the real planet follows from the vertical "
         "projection of the blue planet onto the ellipse."},
    }},
    .halted = "The program was stopped by an error. Reload the page to start it again. For an "
              "error report:",
    .newVersion = "New version – reload",
};

namespace {
// German, the default, first.
constexpr std::array kLanguages{&kGerman, &kEnglish};
} // namespace

// Turns the static array of two pointers into a span; the array and both tables have static
// storage, so callers may keep the span or its pointers. The order is the array's order, German
// first.
std::span<const Language* const> languages() {
    return kLanguages;
}

// Walks the rows in the design's order and returns the first one with that design name, so a name
// listed twice would only ever be answered by its first row.
const ControlText& Language::of(std::string_view control) const {
    for (const ControlText& c : controls) {
        if (c.control == control)
            return c;
    }
    // Reached only when no row matched: lookupFailed is given the kind "control text" and the
    // name, and no row is returned after it.
    lookupFailed("control text", control);
}

// Overrides are matched by the palette's address, not its contents, and by control. Example:
// caption("Label9", palette::kProjector) on kGerman returns the override naming the blue planet;
// with any other palette, or for any other control, the search finds nothing and the row from of
// gives the light-blue wording. An unknown control therefore still ends in of's failure path.
std::string_view Language::caption(std::string_view control, const Palette& colours) const {
    for (const PaletteCaption& c : paletteCaptions) {
        if (c.palette == &colours && c.control == control)
            return c.caption;
    }
    return of(control).caption;
}

// Unlike Language::of, an unknown entry does not go through lookupFailed: the program aborts
// without a message.
std::string_view ClassroomMenu::of(std::string_view entry) const {
    for (const EntryText& e : entries) {
        if (e.entry == entry)
            return e.caption;
    }
    std::abort();
}

// Searches only the two palette rows by code: in kGerman "projector" gives "Beamer" and "standard"
// gives "Standard"; any other code aborts.
std::string_view ClassroomMenu::paletteName(std::string_view code) const {
    for (const EntryText& p : palettes) {
        if (p.entry == code)
            return p.caption;
    }
    std::abort();
}

// A row with an empty name is spoken by its caption: in kEnglish "cWM" gives "Mean anomaly M", and
// "cKB" gives "Circle". An unknown control fails in of before either field is read.
std::string_view Language::spokenName(std::string_view control) const {
    const ControlText& c = of(control);
    return c.name.empty() ? c.caption : c.name;
}

// Copies the pattern and replaces only the first "{}" with the value as it is: "{} je Schritt"
// with "3,6°" gives "3,6° je Schritt". A pattern without "{}" comes back unchanged, and a "{}"
// inside the value is not replaced, because the search runs once, before the replacement.
std::string fill(std::string_view pattern, std::string_view value) {
    std::string text(pattern);
    const std::size_t at = text.find("{}");
    if (at != std::string::npos)
        text.replace(at, 2, value);
    return text;
}

} // namespace texts

#pragma once

#include <string_view>

// The words of the picture's context menu and of saving the picture.
namespace menutexts {

struct PictureMenu {
    std::string_view menu;        // what a screen reader calls the menu
    std::string_view copySetup;   // the set-up as text, to the clipboard
    std::string_view copyPicture; // the figure as an image, to the clipboard
    std::string_view savePicture; // opens the save dialog
    std::string_view saveTitle;   // the save dialog's title
    std::string_view fileName;    // suggested, without the type
    std::string_view pngFilter;   // the dialog's file types
    std::string_view svgFilter;
    std::string_view cannotSave;  // followed by the file's name and the reason
};

inline constexpr PictureMenu kGerman{
    "Bild",
    "Einstellung kopieren",
    "Bild kopieren",
    "Bild speichern unter …",
    "Bild speichern unter",
    "Kepler-Figur",
    "PNG-Bild (*.png)",
    "SVG-Grafik (*.svg)",
    "Das Bild konnte nicht gespeichert werden:",
};

} // namespace menutexts

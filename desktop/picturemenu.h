#pragma once

#include <QAction>
#include <QMenu>
#include <QObject>

class MainWindow;

// The picture's context menu (right click, or the menu key on the focused picture): the set-up
// as text and the figure as an image to the clipboard, and the figure into a PNG or SVG file
// chosen by its name.
class PictureMenu : public QObject {
public:
    explicit PictureMenu(MainWindow& window);

    QMenu& menu() { return menu_; }
    QAction& copySetup() { return *copySetup_; }
    QAction& copyPicture() { return *copyPicture_; }
    QAction& savePicture() { return *savePicture_; }

    // Writes the figure as the window shows it now: PNG at the picture's pixel ratio, or SVG,
    // by the name's ending. Returns why it could not; empty on success.
    QString saveTo(const QString& path);

private:
    void askAndSave();
    // Whether the user wants the existing file at `path` replaced.
    bool replaceConfirmed(const QString& path);

    MainWindow& window_;
    QMenu menu_;
    QAction* copySetup_;
    QAction* copyPicture_;
    QAction* savePicture_;
};

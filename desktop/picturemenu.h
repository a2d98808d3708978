#pragma once

#include "classroommenu.h"
#include "form1.h"
#include "setupstate.h"
#include "surfacewidget.h"

#include <QAction>
#include <QMenu>
#include <QObject>

#include <functional>
#include <vector>

class QPrinter;

// The picture's context menu (right click, or the menu key on the focused picture), with the
// entries of the classroom menu's table that a desktop offers, in its order: the set-up as
// text and the figure as an image to the clipboard, the figure into a PNG or SVG file chosen
// by its name, printing, the language and the palette as choices, the diagram opened and closed
// with a check mark while it is open, the start set-up and help.
class PictureMenu : public QObject {
public:
    // What the menu works on, without knowing the window: the widget its dialogs open over and
    // its keys belong to, the window's logic and picture, the set-up shown now, and who makes
    // the window anew for another language or palette.
    struct Host {
        QWidget& window;
        Form1& form;
        const SurfaceWidget& picture;
        std::function<SetupState()> setup;
        std::function<void(const SetupState&)> reopen;
    };

    explicit PictureMenu(Host host);

    QMenu& menu() { return menu_; }
    // The entry's action; a choice's is the one that opens its rows.
    QAction& action(classroommenu::Entry entry);
    // The rows of a choice, in the order of the languages or palettes; the one in use checked.
    std::vector<QAction*> choices(classroommenu::Entry entry);
    QAction& copySetup() { return action(classroommenu::Entry::copySetup); }
    QAction& copyPicture() { return action(classroommenu::Entry::copyPicture); }
    QAction& savePicture() { return action(classroommenu::Entry::savePicture); }
    // Checks the entries that open something where it is open now; whoever opens or closes it
    // otherwise tells the menu so.
    void showOpen();

    // Writes the figure as the window shows it now: PNG at the picture's pixel ratio, or SVG,
    // by the name's ending. Returns why it could not; empty on success.
    QString saveTo(const QString& path);
    // Prints the window's sheet as it stands now on `printer`, without asking. Returns why it
    // could not; empty on success.
    QString printOn(QPrinter& printer);

private:
    void add(const classroommenu::Item& item);
    void run(classroommenu::Entry entry);
    // Whether what a toggle entry opens is open now.
    bool isOpen(classroommenu::Entry entry) const;
    // A picture's pixels per logical pixel, as saved or copied.
    int pixelScale() const;
    void askAndSave();
    // Whether the user wants the existing file at `path` replaced.
    bool replaceConfirmed(const QString& path);
    void askAndPrint();
    void showHelp();
    // The window made anew in that set-up, or the set-up applied where language and palette
    // stay.
    void change(const SetupState& state);

    Host host_;
    QMenu menu_;
    std::vector<std::pair<classroommenu::Entry, QAction*>> actions_;
    std::vector<QAction*> languages_;
    std::vector<QAction*> palettes_;
};

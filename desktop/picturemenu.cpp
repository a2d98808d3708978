/*
 * Builds the picture's context menu from the classroom menu's table, keeping only the entries a
 * desktop offers, and carries out whichever entry is chosen. A plain entry becomes one action that
 * calls `run`. A choice becomes a submenu of rows in which only one can be checked at a time. Each
 * set-up change goes through `change`: a new language or palette asks the host to make the window
 * anew, and anything else is applied to the live form. The set-up is read from the host each time
 * it is needed rather than kept, and save, print and help open their dialogs only after the chosen
 * entry has returned.
 */
#include "picturemenu.h"

#include "commandline.h"
#include "figurefile.h"
#include "layout.h"
#include "printout.h"
#include "printsheet.h"
#include "setupapply.h"
#include "setupkeys.h"

#include <QActionGroup>
#include <QClipboard>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

#include <cmath>
#include <cstdlib>
#include <utility>

using classroommenu::Entry;

// The menu is parented to the window, so Qt positions and deletes it with the window; the entries
// follow the table's order.
PictureMenu::PictureMenu(Host host) : host_(std::move(host)), menu_(&host_.window) {
    menu_.setAccessibleName(qstr(host_.form.texts().menu.menu));
    for (const classroommenu::Item& item : classroommenu::items()) {
        if (classroommenu::offers(item, classroommenu::kDesktop))
            add(item);
    }
}

void PictureMenu::add(const classroommenu::Item& item) {
    const texts::Language& words = host_.form.texts();
    // A separator is added only once something is above it, so the menu never starts with one.
    if (item.separatorBefore && !menu_.isEmpty())
        menu_.addSeparator();
    const QString caption = qstr(words.classroom.of(item.name));
    if (!item.choice) {
        // The entry is captured by value, so each action runs its own entry however long the table
        // lives.
        QAction* action = menu_.addAction(caption, this, [this, e = item.entry] { run(e); });
        if (item.toggle) {
            action->setCheckable(true);
            // The first check mark shows whether the entry is open at the moment the menu is
            // built; `showOpen` keeps it up to date afterwards.
            action->setChecked(isOpen(item.entry));
        }
        if (!item.shortcut.empty()) {
            // The shortcut is read in portable form, so the table's key text means the same on
            // every platform.
            action->setShortcut(QKeySequence(qstr(item.shortcut), QKeySequence::PortableText));
            // The keys work with the menu closed too.
            host_.window.addAction(action);
        }
        // Recorded in the menu's order; `action` and `showOpen` both walk this list.
        actions_.emplace_back(item.entry, action);
        return;
    }
    // A choice is recorded by the action that opens its submenu; its rows go into `languages_` or
    // `palettes_` instead.
    QMenu* rows = menu_.addMenu(caption);
    rows->setAccessibleName(caption);
    actions_.emplace_back(item.entry, rows->menuAction());
    // An action group is exclusive by default, so checking one row unchecks the row that was
    // checked before.
    auto* group = new QActionGroup(rows);
    // Read once here, only to set the first checks; each row reads the set-up again when it is
    // clicked.
    const SetupState now = host_.setup();
    // Every choice other than the language gets the palette rows.
    if (item.entry == Entry::language) {
        for (const setupkeys::Choice<texts::Language>& language : setupkeys::languages()) {
            const texts::Language* choice = language.object;
            QAction* row = rows->addAction(qstr(choice->name), this, [this, choice] {
                // Read at the click, so only the language changes and every other part of the
                // set-up stays as the window shows it then.
                SetupState state = host_.setup();
                state.language = choice;
                change(state);
            });
            row->setCheckable(true);
            // Compared by address: a row is checked when it points to the same language object as
            // the set-up.
            row->setChecked(choice == now.language);
            group->addAction(row);
            languages_.push_back(row);
        }
        return;
    }
    for (const setupkeys::Choice<Palette>& palette : setupkeys::palettes()) {
        const Palette* choice = palette.object;
        const QString name = qstr(words.classroom.paletteName(palette.code));
        QAction* row = rows->addAction(name, this, [this, choice] {
            SetupState state = host_.setup();
            state.palette = choice;
            change(state);
        });
        row->setCheckable(true);
        // The same pointer comparison as for languages, here against the set-up's palette.
        row->setChecked(choice == now.palette);
        group->addAction(row);
        palettes_.push_back(row);
    }
}

QAction& PictureMenu::action(Entry entry) {
    for (const auto& [e, action] : actions_) {
        if (e == entry)
            return *action;
    }
    // Reached when the entry is not in the menu, for example one the desktop does not offer; the
    // program ends.
    std::abort();
}

bool PictureMenu::isOpen(Entry entry) const {
    // Only the diagram counts as open; every other entry answers false.
    return entry == Entry::diagram && host_.form.diagramOpen();
}

void PictureMenu::showOpen() {
    // Only toggles are checkable here: a choice's recorded action is the one that opens its
    // submenu, so the rows keep their own checks.
    for (const auto& [entry, action] : actions_) {
        if (action->isCheckable())
            action->setChecked(isOpen(entry));
    }
}

std::vector<QAction*> PictureMenu::choices(Entry entry) {
    // Any entry other than the language returns the palette rows, as a copy of the pointer list.
    return entry == Entry::language ? languages_ : palettes_;
}

void PictureMenu::run(Entry entry) {
    switch (entry) {
    case Entry::copySetup:
        // The set-up in its written text form, the same text that printing puts on the sheet.
        QGuiApplication::clipboard()->setText(QString::fromStdString(writeSetup(host_.setup())));
        break;
    case Entry::copyPicture: {
        // The pixels, and the vector figure for programs that take it.
        auto* data = new QMimeData;
        const SetupState state = host_.setup();
        // With the diagram, the picture is wider than the picture box: drawn for it at the
        // screen's resolution, as saved.
        data->setImageData(state.plot ? figurefile::image(state, pixelScale())
                                      : host_.picture.image());
        // Both formats go into the same clipboard item, so a program that reads only one of them
        // still finds its picture.
        data->setData(QStringLiteral("image/svg+xml"), figurefile::svg(state));
        QGuiApplication::clipboard()->setMimeData(data);
        break;
    }
    // The dialogs wait for the user: opened once the entry has returned, so that the menu has
    // closed and whoever chose the entry (a screen reader too) has had its answer.
    case Entry::savePicture:
        QMetaObject::invokeMethod(this, [this] { askAndSave(); }, Qt::QueuedConnection);
        break;
    case Entry::print:
        QMetaObject::invokeMethod(this, [this] { askAndPrint(); }, Qt::QueuedConnection);
        break;
    case Entry::reset: {
        // The start of the design, in the language and palette the user chose.
        const SetupState now = host_.setup();
        // A default set-up, carrying over only the language and palette. Because those match the
        // current ones, `change` applies it in place without reopening the window.
        SetupState start;
        start.language = now.language;
        start.palette = now.palette;
        change(start);
        break;
    }
    case Entry::help:
        QMetaObject::invokeMethod(this, [this] { showHelp(); }, Qt::QueuedConnection);
        break;
    case Entry::diagram:
        host_.form.showDiagram(!host_.form.diagramOpen());
        // The click has toggled the check mark, whatever happened.
        showOpen();
        break;
    default:
        break;
    }
}

void PictureMenu::change(const SetupState& state) {
    const SetupState now = host_.setup();
    // If either the language or the palette differs, the window is made anew in the new set-up and
    // nothing is applied here. For example, the same language with a different palette still
    // reopens the window.
    if (state.language != now.language || state.palette != now.palette) {
        host_.reopen(state);
        return;
    }
    // When language and palette stay the same, the set-up is applied to the live form.
    applySetup(host_.form, state);
}

// A screen ratio of 1.25 gives 2, 2.0 gives 2, and 1.0 gives 1.
int PictureMenu::pixelScale() const {
    // At the screen's resolution, the next whole multiple where the screen scales by parts.
    return static_cast<int>(std::ceil(host_.picture.image().devicePixelRatio()));
}

QString PictureMenu::saveTo(const QString& path) {
    const SetupState state = host_.setup();
    switch (pictureFormatOf(path.toStdString())) {
    case PictureFormat::png: {
        return figurefile::write(figurefile::image(state, pixelScale()), path);
    }
    case PictureFormat::svg:
        return figurefile::write(figurefile::svg(state), path);
    case PictureFormat::none:
        break;
    }
    // No file is written when the ending is neither .png nor .svg.
    return QStringLiteral("the name must end in .png or .svg");
}

void PictureMenu::askAndSave() {
    const texts::PictureMenu& words = host_.form.texts().menu;
    const QString png = qstr(words.pngFilter);
    const QString svg = qstr(words.svgFilter);
    // The dialog starts on the translated file name with ".png", and the PNG filter comes first.
    QFileDialog dialog(&host_.window, qstr(words.saveTitle),
                       qstr(words.fileName) + QStringLiteral(".png"),
                       png + QStringLiteral(";;") + svg);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The dialog adds the ending to a name without one before it checks whether that file
    // exists, so that it asks about the file that will really be written.
    const auto suffixOf = [&](const QString& filter) {
        return filter == svg ? QStringLiteral("svg") : QStringLiteral("png");
    };
    dialog.setDefaultSuffix(suffixOf(png));
    // Capturing by reference is fine here because the dialog outlives `exec`. Switching the filter
    // also switches the ending the dialog adds.
    connect(&dialog, &QFileDialog::filterSelected, &dialog,
            [&](const QString& filter) { dialog.setDefaultSuffix(suffixOf(filter)); });
    // Nothing is saved if the dialog is cancelled or returns no file.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString chosen = dialog.selectedFiles().constFirst();
    QString path = chosen;
    // Any name without .png or .svg gets the ending of the chosen filter. For example, "a.txt"
    // with the SVG filter becomes "a.txt.svg".
    if (pictureFormatOf(path.toStdString()) == PictureFormat::none)
        path += QStringLiteral(".") + suffixOf(dialog.selectedNameFilter());
    // A name with another ending ("a.txt") gets the picture's ending only now: ask as the
    // dialog does, in its words.
    if (path != chosen && (QFileInfo::exists(path) || QFileInfo(path).isSymLink()) &&
        !replaceConfirmed(path))
        return;
    // An empty result means the file was written; otherwise the reason is shown under the path.
    const QString error = saveTo(path);
    if (!error.isEmpty()) {
        QMessageBox::warning(&host_.window, qstr(words.saveTitle),
                             qstr(words.cannotSave) + QStringLiteral("\n") + path +
                                 QStringLiteral("\n") + error);
    }
}

bool PictureMenu::replaceConfirmed(const QString& path) {
    // The question is looked up in the file dialog's own translation context, so it reads exactly
    // as the dialog's own question does.
    const QString question =
        QCoreApplication::translate("QFileDialog", "%1 already exists.\nDo you want to replace it?")
            .arg(QFileInfo(path).fileName());
    // No is the default button, so pressing Enter keeps the existing file.
    return QMessageBox::warning(&host_.window, qstr(host_.form.texts().menu.saveTitle), question,
                                QMessageBox::Yes | QMessageBox::No,
                                QMessageBox::No) == QMessageBox::Yes;
}

QString PictureMenu::printOn(QPrinter& printer) {
    // The sheet is built from the form as it stands and from the set-up text, the same text that
    // `copySetup` puts on the clipboard.
    return printout::print(printer, printSheet(host_.form, writeSetup(host_.setup())));
}

void PictureMenu::askAndPrint() {
    const texts::Language& words = host_.form.texts();
    // At high resolution, `printout` measures the page in the printer's own pixels.
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(qstr(words.menu.fileName));
    QPrintDialog dialog(&printer, &host_.window);
    // Nothing is printed if the dialog is cancelled.
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString error = printOn(printer);
    if (!error.isEmpty()) {
        QMessageBox::warning(&host_.window, qstr(words.classroom.of("print")),
                             qstr(words.classroom.cannotPrint) + QStringLiteral("\n") + error);
    }
}

void PictureMenu::showHelp() {
    const texts::ClassroomMenu& words = host_.form.texts().classroom;
    QMessageBox box(&host_.window);
    box.setWindowTitle(qstr(words.helpTitle));
    box.setAccessibleName(qstr(words.helpTitle));
    // One paragraph a line in the table; a blank line between them here.
    box.setText(qstr(words.help).replace(QLatin1Char('\n'), QStringLiteral("\n\n")));
    // The single button accepts the box, which closes it.
    box.addButton(qstr(words.close), QMessageBox::AcceptRole);
    box.exec();
}

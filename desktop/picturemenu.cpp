#include "picturemenu.h"

#include "commandline.h"
#include "figurefile.h"
#include "layout.h"
#include "mainwindow.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMimeData>

#include <cmath>

PictureMenu::PictureMenu(MainWindow& window) : window_(window), menu_(&window) {
    const texts::PictureMenu& words = window_.form().texts().menu;
    menu_.setAccessibleName(qstr(words.menu));
    copySetup_ = menu_.addAction(qstr(words.copySetup), this, [this] {
        QGuiApplication::clipboard()->setText(QString::fromStdString(writeSetup(window_.setup())));
    });
    copyPicture_ = menu_.addAction(qstr(words.copyPicture), this, [this] {
        // The pixels, and the vector figure for programs that take it.
        auto* data = new QMimeData;
        data->setImageData(window_.picture().image());
        data->setData(QStringLiteral("image/svg+xml"), figurefile::svg(window_.setup()));
        QGuiApplication::clipboard()->setMimeData(data);
    });
    savePicture_ = menu_.addAction(qstr(words.savePicture), this, [this] { askAndSave(); });
}

QString PictureMenu::saveTo(const QString& path) {
    const SetupState state = window_.setup();
    switch (pictureFormatOf(path.toStdString())) {
    case PictureFormat::png: {
        // At the screen's resolution, the next whole multiple where the screen scales by parts.
        const qreal ratio = window_.picture().image().devicePixelRatio();
        return figurefile::write(figurefile::image(state, static_cast<int>(std::ceil(ratio))),
                                 path);
    }
    case PictureFormat::svg:
        return figurefile::write(figurefile::svg(state), path);
    case PictureFormat::none:
        break;
    }
    return QStringLiteral("the name must end in .png or .svg");
}

void PictureMenu::askAndSave() {
    const texts::PictureMenu& words = window_.form().texts().menu;
    const QString png = qstr(words.pngFilter);
    const QString svg = qstr(words.svgFilter);
    QFileDialog dialog(&window_, qstr(words.saveTitle),
                       qstr(words.fileName) + QStringLiteral(".png"),
                       png + QStringLiteral(";;") + svg);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The dialog adds the ending to a name without one before it checks whether that file
    // exists, so that it asks about the file that will really be written.
    const auto suffixOf = [&](const QString& filter) {
        return filter == svg ? QStringLiteral("svg") : QStringLiteral("png");
    };
    dialog.setDefaultSuffix(suffixOf(png));
    connect(&dialog, &QFileDialog::filterSelected, &dialog,
            [&](const QString& filter) { dialog.setDefaultSuffix(suffixOf(filter)); });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString chosen = dialog.selectedFiles().constFirst();
    QString path = chosen;
    if (pictureFormatOf(path.toStdString()) == PictureFormat::none)
        path += QStringLiteral(".") + suffixOf(dialog.selectedNameFilter());
    // A name with another ending ("a.txt") gets the picture's ending only now: ask as the
    // dialog does, in its words.
    if (path != chosen && (QFileInfo::exists(path) || QFileInfo(path).isSymLink()) &&
        !replaceConfirmed(path))
        return;
    const QString error = saveTo(path);
    if (!error.isEmpty()) {
        QMessageBox::warning(&window_, qstr(words.saveTitle),
                             qstr(words.cannotSave) + QStringLiteral("\n") + path +
                                 QStringLiteral("\n") + error);
    }
}

bool PictureMenu::replaceConfirmed(const QString& path) {
    const QString question =
        QCoreApplication::translate("QFileDialog", "%1 already exists.\nDo you want to replace it?")
            .arg(QFileInfo(path).fileName());
    return QMessageBox::warning(&window_, qstr(window_.form().texts().menu.saveTitle), question,
                                QMessageBox::Yes | QMessageBox::No,
                                QMessageBox::No) == QMessageBox::Yes;
}

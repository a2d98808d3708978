#pragma once

#include "setupstate.h"

#include <QImage>
#include <QString>

// The figure of a set-up as a picture, without a window.
namespace figurefile {

// The figure as the window's picture box shows it at that device pixel ratio, pixel for pixel,
// with the diagram on its right where the set-up has it open. Its resolution is 96 dpi times the
// ratio, so that it prints at the size the screen shows it.
QImage image(const SetupState& state, int scale);

// The figure as an SVG document, its texts measured in the window's fonts.
QByteArray svg(const SetupState& state);

// Writes the picture to `path`, whole or not at all. Returns why it could not; empty on success.
QString write(const QByteArray& contents, const QString& path);
QString write(const QImage& picture, const QString& path);

} // namespace figurefile

/*
 * Renders a set-up's figure off screen, either to a raster image through ImageSurface or to SVG
 * text measured on a default ImageSurface. It writes either byte buffer to a path through
 * writeWholeFile and turns that function's std::string result into the returned QString.
 */
#include "figurefile.h"

#include "figureexport.h"
#include "imagesurface.h"
#include "setupapply.h"

#include "wholefile.h"

#include <QBuffer>
#include <QFile>

namespace figurefile {

QImage image(const SetupState& state, int scale) {
    const design::Size size = figureSize(state);
    ImageSurface surface(scale, state.palette->background, QSize(size.width, size.height));
    drawFigure(surface, state);
    QImage picture = surface.image();
    // The canvas is made at 96 dpi whatever the ratio; scaling by the ratio turns 3780 into 7560
    // at ratio 2, so the larger image keeps the on-screen print size.
    picture.setDotsPerMeterX(qRound(picture.dotsPerMeterX() * picture.devicePixelRatio()));
    picture.setDotsPerMeterY(qRound(picture.dotsPerMeterY() * picture.devicePixelRatio()));
    return picture;
}

QByteArray svg(const SetupState& state) {
    ImageSurface measure;
    return QByteArray::fromStdString(figureSvg(state, measure));
}

QString write(const QByteArray& contents, const QString& path) {
    return QString::fromStdString(writeWholeFile(
        QFile::encodeName(path).toStdString(),
        std::string_view(contents.constData(), static_cast<std::size_t>(contents.size()))));
}

QString write(const QImage& picture, const QString& path) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!picture.save(&buffer, "PNG"))
        return QStringLiteral("the image could not be encoded");
    return write(png, path);
}

} // namespace figurefile

// Renders the figure of the start state (e = 0.6, time 1000 of 10000, every option but the
// projection on) without a window and writes it to a PNG file.
//
//     kepler-render-figure OUTPUT.png [DEVICE_PIXEL_RATIO]

#include "form1.h"
#include "imagesurface.h"

#include <QGuiApplication>
#include <QTextStream>

#include <cstdio>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2 || args.size() > 3) {
        std::fputs("usage: kepler-render-figure OUTPUT.png [DEVICE_PIXEL_RATIO]\n", stderr);
        return 2;
    }
    bool ok = true;
    const qreal dpr = args.size() == 3 ? args[2].toDouble(&ok) : 1.0;
    if (!ok || !(dpr > 0)) {
        std::fputs("the device pixel ratio must be a positive number\n", stderr);
        return 2;
    }

    // The window's logic without a window: loading it draws the start figure.
    ImageSurface surface(dpr);
    Form1 form(surface, ".");
    form.Form_Load();

    if (!surface.image().save(args[1], "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(args[1]));
        return 1;
    }
    QTextStream(stdout) << QString::fromStdString(form.Label10.Caption())
                               .replace(QLatin1String("\r\n"), QLatin1String("\n"))
                        << '\n';
    return 0;
}

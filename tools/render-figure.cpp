// Renders the figure of the start state (e = 0.6, time 1000 of 10000, every option but the
// projection on) without a window and writes it to a PNG file.
//
//     kepler-render-figure OUTPUT.png [DEVICE_PIXEL_RATIO]

#include "imagesurface.h"
#include "orbitstate.h"
#include "redraw.h"
#include "redrawhost.h"

#include <QGuiApplication>
#include <QTextStream>

#include <cstdio>

namespace {
class StartState : public RedrawHost {
public:
    int value(Option option) const override { return option == Option::cPrj ? 0 : 1; }
    bool enabled(Option) const override { return true; }
    int timeValue() const override { return 1000; }
    int timeMax() const override { return 10000; }
    void setReadout(const QString& text) override { readout = text; }
    void refreshReadout() override {}

    QString readout;
};
} // namespace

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

    OrbitState orbit;
    orbit.e = 0.6;
    // The top edge of the eccentricity label, 7530 twips, in centimetres.
    orbit.neueEllipse(static_cast<float>(7530 * 2.54 / 1440));

    ImageSurface surface(dpr);
    StartState host;
    Redraw redraw(surface, host, orbit);
    redraw.zeichnen();

    if (!surface.image().save(args[1], "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(args[1]));
        return 1;
    }
    QTextStream(stdout) << host.readout.replace(QLatin1String("\r\n"), QLatin1String("\n")) << '\n';
    return 0;
}

/*
 * Drives the Qt main window through its real widgets and checks it against the form model behind
 * it. It checks geometry derived from twip-sized design rectangles, accessible names, widgets
 * mirroring model writes, the order of handler calls recorded by Log, and pixels of the painted
 * figure sampled at computed positions. Each test builds its own MainWindow and usually shows it
 * and waits for exposure before touching it. Log is attached only after the steps whose handler
 * calls should not be recorded. The default locale is pinned to US English before the run and
 * after every test so that number captions compare as written; only userLocale switches it to the
 * system locale.
 */
#include "mainwindow.h"
#include "mousedrag.h"
#include "palette.h"
#include "startwindow.h"

#include <QAccessible>
#include <QProxyStyle>
#include <QtTest>

#include <cmath>

// What only the Qt front end does: the widgets laid out from the design and following the
// models, the window's flags, focus chain, keys and mouse reaching the models, the real timer,
// window states, and the figure it paints.
class TestMainWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void startUp();
    void programStart_data();
    void programStart();
    void window();
    void layout_data();
    void layout();
    void accessibleNames();
    void widgetsFollowModels();

    void clickCascade();
    void greyedBoxTakesNoClick();
    void eightBoxesOnTheFigure_data();
    void eightBoxesOnTheFigure();

    void projectorPalette();
    void animationRunsOnTheRealTimer();
    void resizeAndMinimise();
    void userLocale();

    void focusOrder_data();
    void focusOrder();
    void keysOnFocusedBars_data();
    void keysOnFocusedBars();
    void spaceOnFocusedBox();
    void barClicks_data();
    void barClicks();
    void troughClickPagesWhateverTheStyle();
    void thumbDrag_data();
    void thumbDrag();
    void labelAutoSize();
};

namespace {

// Installed as the default by initTestCase and again by cleanup, so decimal numbers in captions
// use a point.
const QLocale english(QLocale::English, QLocale::UnitedStates);

// The handlers in the order they are entered, with "zeichnen" for each finished redraw.
struct Log {
    // Grows for as long as the window calls the hooks; tests clear it between phases rather than
    // building a second Log.
    QStringList entries;
    // Assigns the form's two hooks with lambdas that capture this, so the Log must outlive every
    // handler call on the form; tests keep it on the stack beside the window.
    explicit Log(MainWindow& window) {
        Form1& form = window.form();
        form.handlerEntered = [this](std::string_view name) {
            // A string_view need not be null-terminated, so its length is passed explicitly.
            entries << QString::fromUtf8(name.data(), qsizetype(name.size()));
        };
        form.redrawn = [this] { entries << QStringLiteral("zeichnen"); };
    }
};

// QVERIFY returns only from this helper, so a window that never appears marks the test failed
// while the caller carries on.
void show(MainWindow& window) {
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
}

// Key tests also need the window active, so that setFocus makes the widget the application's focus
// widget that key clicks are sent to.
void showActive(MainWindow& window) {
    show(window);
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

// A click on the box's square, where every style takes it.
void click(QCheckBox& box) {
    // Seven pixels in from the left and at half the height, e.g. (7, 9) for a box 285 twips, 19
    // pixels, high.
    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(7, box.height() / 2));
}

// Reads the model's caption, not the widget text, so the CR characters that the widget drops are
// still visible here.
QString caption(const Label& label) {
    return QString::fromStdString(label.Caption());
}

// Answers a left click beside the thumb with a jump there, as some desktop styles do.
class AbsoluteClickStyle : public QProxyStyle {
public:
    // Returns 1 only for the absolute-click hint and defers every other hint to the base style, so
    // the bar otherwise measures and paints as before.
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_ScrollBar_LeftClickAbsolutePosition)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

// Runs before the first MainWindow is built, so 0.6 is formatted with a point whatever the
// machine's locale.
void TestMainWindow::initTestCase() {
    QLocale::setDefault(english);
}

// Undoes userLocale's switch to the system locale, so later tests see English again.
void TestMainWindow::cleanup() {
    QLocale::setDefault(english);
}

// Each row gives the argv words, the redraw count once the window is exposed, and the expected e
// caption.
void TestMainWindow::programStart_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("redraws");
    QTest::addColumn<QString>("label1");
    // The start sequence alone: HScroll1, HScroll2, Form_Resize.
    QTest::newRow("no set-up") << QStringList() << 3 << "e = 0.6";
    // Applying a set-up adds one redraw to the three of the start sequence, and the e caption
    // takes the set-up's 0.9.
    QTest::newRow("a set-up") << QStringList{"e=0.9&M=90"} << 4 << "e = 0.9";
    // A palette alone changes no value, so e stays at 0.6, yet the count is still four.
    QTest::newRow("a palette only") << QStringList{"--palette=projector"} << 4 << "e = 0.6";
}

void TestMainWindow::programStart() {
    // The window as the program opens it for its command line.
    QFETCH(QStringList, arguments);
    QFETCH(int, redraws);
    QFETCH(QString, label1);
    // Converts the Qt strings into the std::string words that parseCommandLine takes.
    std::vector<std::string> words;
    for (const QString& a : arguments)
        words.push_back(a.toStdString());
    const CommandLine line = parseCommandLine(words);
    // Every row holds a command line that must parse without an error.
    QVERIFY(line.error.empty());
    // The set-up text carried in the parsed line is parsed separately and handed to openWindow
    // with the line; the window is reached through host and used only while host is alive.
    const std::unique_ptr<WindowHost> host = openWindow(line, parseSetup(line.setup));
    MainWindow* window = &host->window();
    // Only waits and never calls show, so the window must already have been shown by openWindow.
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(window->form().redrawCount(), redraws);
    QCOMPARE(window->label("Label1").text(), label1);
}

void TestMainWindow::startUp() {
    MainWindow window;
    // Form_Load is recorded even though Log is attached after construction, so the start sequence
    // runs at show, not in the constructor.
    Log log(window);
    window.show();
    const QStringList startUp{"Form_Load", "HScroll1_Change", "zeichnen", "HScroll2_Change",
                              "zeichnen",  "Form_Resize",     "zeichnen"};
    // Compared straight after show with no events processed, so the whole sequence runs
    // synchronously inside show.
    QCOMPARE(log.entries, startUp);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Exposing paints the image; it does not redraw the figure.
    QCOMPARE(log.entries, startUp);
    // Three redraws, one after each of the three handlers that follow Form_Load.
    QCOMPARE(window.form().redrawCount(), 3);
    QCOMPARE(window.label("Label1").text(), QStringLiteral("e = 0.6"));
    // The widget text separates the three readout lines with plain newlines.
    QCOMPARE(window.label("Label10").text(), QStringLiteral("M = 36.0°\nE = 67.8°\nv = 106.7°"));
    // The bars hold integer model values; e is the value over 10000, so 6000 shows as e = 0.6.
    QCOMPARE(window.scrollBar("HScroll1").value(), 6000);
    QCOMPARE(window.scrollBar("HScroll2").value(), 1000);
    QCOMPARE(window.scrollBar("HScroll3").value(), 100);
    // Focus starts on the first stop of the tab chain that focusOrder walks.
    QCOMPARE(window.focusWidget(), &window.scrollBar("HScroll1"));
    // All eight display boxes start enabled and all but cPrj start checked, which matches the
    // eight-element start figure with no projection.
    for (const char* name : {"cP", "cWny", "cKB", "cP1", "cWM", "cP2", "cWE", "cPrj"}) {
        QCheckBox& box = window.checkBox(name);
        QVERIFY2(box.isEnabled(), name);
        QCOMPARE(box.isChecked(), qstrcmp(name, "cPrj") != 0);
    }
    // The animation box starts unchecked, so the timer is not running at start.
    QVERIFY(!window.checkBox("Check1").isChecked());
}

void TestMainWindow::window() {
    MainWindow window;
    QCOMPARE(window.windowTitle(), QStringLiteral("Animation zur Keplerschen Gleichung"));
    // Equal minimum and maximum sizes together with the missing minimise and maximise buttons keep
    // the window at 775 by 614.
    QCOMPARE(window.size(), QSize(775, 614));
    QCOMPARE(window.minimumSize(), QSize(775, 614));
    QCOMPARE(window.maximumSize(), QSize(775, 614));
    const Qt::WindowFlags flags = window.windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(flags & Qt::WindowSystemMenuHint);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    // The dark red RGB (64, 0, 0) lies behind the white label and box texts checked in layout.
    QCOMPARE(window.palette().color(QPalette::Window), QColor(64, 0, 0));
    // 3, 2, 579, 494 is row P of layout_data, 45, 30, 8685, 7410 twips, divided by 15.
    QCOMPARE(window.picture().geometry(), QRect(3, 2, 579, 494));
    QVERIFY(!window.windowIcon().isNull());
}

// Sets what layout compares: Fixed the whole rectangle, AutoSize only the top-left corner,
// AutoHeight the corner and the width.
enum Sizing { Fixed, AutoSize, AutoHeight };

void TestMainWindow::layout_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("twips");
    QTest::addColumn<int>("sizing");
    QTest::addColumn<int>("fontPixels");
    QTest::addColumn<QString>("caption");
    // Rectangles are left, top, width and height in twips, and the data tag is the widget's object
    // name used by findChild.
    auto row = [](const char* name, int left, int top, int width, int height, Sizing sizing,
                  int pixels, const QString& caption) {
        QTest::newRow(name) << QString::fromLatin1(name) << QRect(left, top, width, height)
                            << int(sizing) << pixels << caption;
    };
    row("HScroll1", 2310, 7875, 8475, 240, Fixed, 13, {});
    row("Label1", 2325, 7530, 525, 240, AutoSize, 13, "e = 0.6");
    row("HScroll2", 2310, 8175, 8475, 240, Fixed, 13, {});
    row("Check1", 2355, 8670, 1515, 285, Fixed, 13, "Animation");
    row("HScroll3", 6105, 8685, 2625, 255, Fixed, 13, {});
    row("Label2", 225, 7875, 1875, 240, AutoSize, 13, "num. Exzentrizität:");
    row("Label3", 1065, 8160, 1035, 240, AutoSize, 13, "Zeitpunkt:");
    row("Label4", 4260, 8685, 1665, 240, AutoSize, 13, "Geschwindigkeit:");
    row("cKB", 9150, 5595, 1260, 285, Fixed, 11, "Kreisbahn");
    row("cP1", 9375, 5895, 1440, 285, Fixed, 11, "virt. Planet 1");
    row("cP2", 9375, 6615, 1425, 285, Fixed, 11, "virt. Planet 2");
    row("cWM", 9585, 6165, 1125, 285, Fixed, 11, "Winkel M");
    row("cWE", 9600, 6870, 1095, 285, Fixed, 11, "Winkel E");
    row("cWny", 9390, 5235, 885, 285, Fixed, 11, "Winkel");
    // Designed 90 by 195 twips, 6 by 13 pixels, but as AutoSize only its corner is checked, so it
    // may widen to fit its text.
    row("Label5", 10320, 5265, 90, 195, AutoSize, 11, "ν");
    row("Label6", 8790, 4590, 975, 240, AutoSize, 13, "Anzeigen:");
    row("P", 45, 30, 8685, 7410, Fixed, 13, {});
    row("Label7", 8730, 120, 2625, 840, AutoHeight, 12,
        "Der Winkel M nimmt proportional zur Zeit zu, d.h. der graue Planet bewegt sich "
        "gleichmäßig.");
    // Checked by its whole rectangle, 172 by 73 pixels, unlike Label7 above, whose height follows
    // its wrapped text.
    row("Label8", 8730, 1245, 2580, 1095, Fixed, 12,
        "Der Winkel E ist die Lösung der Keplerschen Gleichung  E = M + e · sin(E).");
    row("Label9", 8730, 2130, 2655, 1395, Fixed, 12,
        "Die Position des echten Planeten ergibt sich aus der senkrechten Projektion des "
        "hellblauen Planeten auf die Ellipse.");
    // The expected caption uses plain newlines as the widget shows them; the model caption holds
    // CR LF, as userLocale checks.
    row("Label10", 8730, 3540, 1395, 615, Fixed, 12, "M = 36.0°\nE = 67.8°\nv = 106.7°");
    row("Label11", 9525, 8970, 2055, 195, AutoSize, 11, "Lehrmittel Astronomie");
    row("cP", 9165, 4935, 885, 285, Fixed, 11, "Planet");
    row("cPrj", 9375, 7230, 1350, 285, Fixed, 11, "Projektion");
}

void TestMainWindow::layout() {
    QFETCH(QString, name);
    QFETCH(QRect, twips);
    QFETCH(int, sizing);
    QFETCH(int, fontPixels);
    QFETCH(QString, caption);
    MainWindow window;
    show(window);
    auto* widget = window.findChild<QWidget*>(name);
    QVERIFY(widget);
    // Integer division by 15 turns twips into pixels, e.g. HScroll1's 2310, 7875, 8475, 240
    // becomes 154, 525, 565, 16.
    const QRect design(twips.x() / 15, twips.y() / 15, twips.width() / 15, twips.height() / 15);
    switch (sizing) {
    case Fixed:
        QCOMPARE(widget->geometry(), design);
        break;
    case AutoSize:
        QCOMPARE(widget->pos(), design.topLeft());
        break;
    case AutoHeight:
        QCOMPARE(widget->pos(), design.topLeft());
        QCOMPARE(widget->width(), design.width());
        break;
    }
    // Applies to every sizing, so an auto-sized label that grows past the right or bottom edge
    // fails here.
    QVERIFY2(widget->geometry().right() < 775 && widget->geometry().bottom() < 614,
             "inside the window");
    QCOMPARE(widget->font().pixelSize(), fontPixels);
    // Only the first family must be Verdana; any fallbacks after it are ignored.
    QVERIFY(widget->font().families().startsWith(QStringLiteral("Verdana")));
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        QCOMPARE(label->text(), caption);
        if (sizing == AutoSize)
            QVERIFY(label->width() >= label->fontMetrics().horizontalAdvance(label->text()));
        if (sizing == AutoHeight)
            QVERIFY(label->height() >= label->heightForWidth(label->width()));
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::white));
        // Labels fill no background, so the window's dark red shows through behind them.
        QVERIFY(!label->autoFillBackground());
    } else if (auto* box = qobject_cast<QCheckBox*>(widget)) {
        QCOMPARE(box->text(), caption);
        QCOMPARE(box->palette().color(QPalette::WindowText), QColor(Qt::white));
    }
}

void TestMainWindow::accessibleNames() {
    MainWindow window;
    show(window);
    // The e label and the readout are read by their text, ν spelled as the Greek letter.
    const std::pair<const char*, QString> expected[] = {
        {"Label1", "e = 0.6"},
        {"Label10", "M = 36.0°, E = 67.8°, ν = 106.7°"},
        {"HScroll1", "num. Exzentrizität"},
        {"HScroll2", "Zeitpunkt"},
        {"HScroll3", "Geschwindigkeit"},
        {"Check1", "Animation"},
        {"cP", "Planet"},
        {"cWny", "Winkel ν"},
        {"cKB", "Kreisbahn"},
        {"cP1", "virt. Planet 1"},
        {"cWM", "Winkel M"},
        {"cP2", "virt. Planet 2"},
        {"cWE", "Winkel E"},
        {"cPrj", "Projektion"},
        {"P", "Umlaufbahn"}};
    for (const auto& [name, accessible] : expected) {
        // The names in the table are ASCII, so QLatin1String matches them as they stand.
        auto* widget = window.findChild<QWidget*>(QLatin1String(name));
        QVERIFY2(widget, name);
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
        QVERIFY(iface);
        QCOMPARE(iface->text(QAccessible::Name), accessible);
    }
    // Beyond the table, every child widget must expose a non-empty name; a failure reports its
    // object name.
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
        QVERIFY(iface);
        QVERIFY2(!iface->text(QAccessible::Name).isEmpty(), qPrintable(widget->objectName()));
    }
}

// Whatever writes a model, the widget shows it: values, check marks, greying, captions.
void TestMainWindow::widgetsFollowModels() {
    MainWindow window;
    show(window);
    Form1& form = window.form();
    // Each write goes to the model, not the widget, and is checked with no event processing in
    // between, so the view must follow synchronously.
    form.HScroll2.setValue(4321);
    QCOMPARE(window.scrollBar("HScroll2").value(), 4321);
    form.HScroll3.setValue(250);
    QCOMPARE(window.scrollBar("HScroll3").value(), 250);
    form.cP.setValue(0);
    QVERIFY(!window.checkBox("cP").isChecked());
    QVERIFY(!window.checkBox("cWny").isChecked()); // through cP_Click
    // Clearing cKB greys the five boxes that depend on it but keeps their check marks, as cP1
    // shows below.
    form.cKB.setValue(0);
    for (const char* name : {"cP1", "cP2", "cWM", "cWE", "cPrj"})
        QVERIFY2(!window.checkBox(name).isEnabled(), name);
    QVERIFY(window.checkBox("cP1").isChecked());
    // The box's own flag, not the widget's effective state: a hidden window changes nothing.
    window.hide();
    QVERIFY(form.cP2.Enabled() == false && form.cWny.Enabled());
    // After hide the label still tracks the model: 1234 / 10000 shows as e = 0.1234.
    form.HScroll1.setValue(1234);
    QCOMPARE(window.label("Label1").text(), QStringLiteral("e = 0.1234"));
}

void TestMainWindow::clickCascade() {
    MainWindow window;
    show(window);
    Log log(window);
    // Log is attached after show, so only the handlers run by this click are recorded.
    click(window.checkBox("cP"));
    // Clearing cWny inside cP_Click enters cWny_Click before either redraw finishes, so both
    // zeichnen come after the two handler entries.
    QCOMPARE(log.entries, (QStringList{"cP_Click", "cWny_Click", "zeichnen", "zeichnen"}));
    QVERIFY(!window.checkBox("cWny").isChecked());
    QCOMPARE(window.form().cWny.Value(), 0);
    log.entries.clear();
    // The reverse does not cascade: clicking cWny leaves cP as the first click left it, at 0.
    click(window.checkBox("cWny"));
    QCOMPARE(log.entries, (QStringList{"cWny_Click", "zeichnen"}));
    QCOMPARE(window.form().cP.Value(), 0);
}

void TestMainWindow::greyedBoxTakesNoClick() {
    MainWindow window;
    show(window);
    // Clicked before Log exists, so greying cP1 and cPrj leaves nothing in the log.
    click(window.checkBox("cKB"));
    Log log(window);
    for (const char* name : {"cP1", "cPrj"}) {
        // Each greyed box gets both a mouse click and a Space key, and neither may enter a
        // handler.
        click(window.checkBox(name));
        QTest::keyClick(&window.checkBox(name), Qt::Key_Space);
    }
    QCOMPARE(log.entries, QStringList{});
    // cP1 keeps its start value 1 and cPrj its 0.
    QCOMPARE(window.form().cP1.Value(), 1);
    QCOMPARE(window.form().cPrj.Value(), 0);
}

namespace {

// Where each element of the start figure (e = 0.6, time 1000) can be seen alone, in pixels of
// the surface, and its colour.
struct Probe {
    // The name reported by visibleElements and used in the test rows.
    const char* element;
    // Position in centimetres on the surface, converted by visibleElements at 96 pixels per 2.54
    // cm.
    QPointF cm;
    // Opaque ARGB, compared against pixels read from the image.
    QRgb colour;
    int spread = 1; // pixels around the point that are looked at
};

QList<Probe> startProbes(const OrbitState& o, const Palette& colours = palette::kStandard) {
    // The frame at time 1000, the time bar's start value, on the scale whose End key reaches
    // 10000.
    const FrameValues f = computeFrame(o, 1000, 10000);
    // The ny arc is centred e·a to the right of the circle's centre, not on the centre itself.
    const double xS = o.mx + o.e * o.a;
    // Subtracts the sine term because image y grows downwards, so positive angles rise on screen.
    const auto polar = [](double cx, double cy, double r, double t) {
        return QPointF(cx + r * std::cos(t), cy - r * std::sin(t));
    };
    // Palette colours carry no alpha, so 0xff is set in the top byte to match the image's opaque
    // pixels.
    const auto qrgb = [](Rgb c) { return QRgb(0xff000000u | c); };
    // The virtual planets sit on the circle: look inside their discs, two pixels off it.
    const double inward = 2 / (96 / 2.54);
    // The planet discs are probed at exactly one pixel (spread 0); curves and arcs are probed over
    // a 3 by 3 square because anti-aliasing may shift them.
    return {
        {"planet", {f.xP, f.yP}, qrgb(colours.planet), 0},
        {"planet1", polar(o.mx, o.my, o.a - inward, f.M), qrgb(colours.planet1), 0},
        {"planet2", polar(o.mx, o.my, o.a - inward, f.E), qrgb(colours.planet2), 0},
        {"circle", polar(o.mx, o.my, o.a, 4.71238898), qrgb(colours.circle)},
        {"ellipse", {o.mx, o.my + o.b}, qrgb(colours.ellipse)},
        {"M arc", polar(o.mx, o.my, 0.9, f.M / 2), qrgb(colours.planet1)},
        {"E arc", polar(o.mx, o.my, 1.5, f.E / 2), qrgb(colours.planet2)},
        {"ny arc", polar(xS, o.my, 1.0, f.ny / 2), qrgb(colours.nyMark)},
        {"projection", {f.xP, (o.my + f.yP) / 2}, qrgb(colours.projectionLine)},
    };
}

// Whether `pixel` is `colour` over the background, at least partly covering the pixel: thin
// curves are anti-aliased, so a pixel holds a blend of the two.
bool shows(QRgb pixel, QRgb colour, Rgb background) {
    // Works with RGB differences from the background: d for the pixel, v for the pure colour.
    const QRgb bg = 0xff000000u | background;
    const double d[] = {double(qRed(pixel) - qRed(bg)), double(qGreen(pixel) - qGreen(bg)),
                        double(qBlue(pixel) - qBlue(bg))};
    const double v[] = {double(qRed(colour) - qRed(bg)), double(qGreen(colour) - qGreen(bg)),
                        double(qBlue(colour) - qBlue(bg))};
    // Projects d onto v, so 1 is the pure colour and 0 the background; a pixel halfway between
    // gives 0.5.
    const double coverage =
        (d[0] * v[0] + d[1] * v[1] + d[2] * v[2]) / (v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    // The residual sums how far d lies off the line from background to colour, so another colour
    // with a similar projection is rejected.
    double residual = 0;
    for (int i = 0; i < 3; ++i)
        residual += std::abs(d[i] - coverage * v[i]);
    // A match needs more than 30 % of the colour and less than 20 levels of total off-line error.
    return coverage > 0.3 && residual < 20;
}

// The elements whose colour shows within a pixel of their probe.
QStringList visibleElements(const QImage& image, const OrbitState& o,
                            const Palette& colours = palette::kStandard) {
    QStringList seen;
    const double pxPerCm = 96 / 2.54;
    // On high-DPI screens the image holds more pixels per logical pixel, so probe positions are
    // scaled by the ratio as well.
    const qreal dpr = image.devicePixelRatio();
    for (const Probe& p : startProbes(o, colours)) {
        // toPoint rounds to the nearest pixel.
        const QPoint centre((p.cm * pxPerCm * dpr).toPoint());
        bool found = false;
        for (int dy = -p.spread; dy <= p.spread; ++dy) {
            // found short-circuits, so once one pixel matches, the rest of the square is not read.
            for (int dx = -p.spread; dx <= p.spread; ++dx)
                found = found ||
                        shows(image.pixel(centre + QPoint(dx, dy)), p.colour, colours.background);
        }
        if (found)
            seen << QLatin1String(p.element);
    }
    return seen;
}

} // namespace

// Each box alone, clicked on the real window, changes the painted figure exactly as that box
// should: a box confused with another shows here.
void TestMainWindow::eightBoxesOnTheFigure_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QStringList>("gone");
    QTest::addColumn<QStringList>("added");
    QTest::newRow("cP: planet, its angle and the ellipse")
        << "cP" << QStringList{"planet", "ny arc", "ellipse"} << QStringList{};
    QTest::newRow("cWny: the angle of ny") << "cWny" << QStringList{"ny arc"} << QStringList{};
    QTest::newRow("cKB: circle and what hangs on it")
        << "cKB" << QStringList{"planet1", "planet2", "circle", "M arc", "E arc"} << QStringList{};
    QTest::newRow("cP1: virtual planet 1 and M")
        << "cP1" << QStringList{"planet1", "M arc"} << QStringList{};
    QTest::newRow("cWM: the angle M") << "cWM" << QStringList{"M arc"} << QStringList{};
    QTest::newRow("cP2: virtual planet 2 and E")
        << "cP2" << QStringList{"planet2", "E arc"} << QStringList{};
    QTest::newRow("cWE: the angle E") << "cWE" << QStringList{"E arc"} << QStringList{};
    QTest::newRow("cPrj: the projection") << "cPrj" << QStringList{} << QStringList{"projection"};
}

void TestMainWindow::eightBoxesOnTheFigure() {
    QFETCH(QString, box);
    QFETCH(QStringList, gone);
    QFETCH(QStringList, added);
    MainWindow window;
    show(window);
    const OrbitState& o = window.form().orbit();
    // Before any click the image must show exactly these eight elements, in probe order and
    // without the projection.
    const QStringList before = visibleElements(window.picture().image(), o);
    QCOMPARE(before, (QStringList{"planet", "planet1", "planet2", "circle", "ellipse", "M arc",
                                  "E arc", "ny arc"}));
    click(window.checkBox(box.toStdString()));
    QStringList expected;
    // Expected after the click: before plus added, minus gone; only the cPrj row adds anything.
    for (const QString& element : before + added) {
        if (!gone.contains(element))
            expected << element;
    }
    QStringList after = visibleElements(window.picture().image(), o);
    // Both lists are sorted because an added element sits at the end of expected but at its probe
    // position in after.
    after.sort();
    expected.sort();
    // Joined strings give a readable difference when the lists disagree.
    QCOMPARE(after.join(u','), expected.join(u','));
    // The widget shows what was painted.
    const QImage shown = window.picture().grab().toImage();
    // Probe 0 is the planet; its position is where the grab and the stored image are compared.
    const QPointF planet1 = startProbes(o).at(0).cm * (96 / 2.54);
    const QImage& image = window.picture().image();
    // The device pixel ratios must match, or the same coordinates would address different points
    // in the two images.
    QCOMPARE(shown.devicePixelRatio(), image.devicePixelRatio());
    const QPoint at = (planet1 * image.devicePixelRatio()).toPoint();
    QCOMPARE(shown.pixel(at), image.pixel(at));
}

// The projector palette on the real window: the same figure in its colours, the window and its
// texts light and dark, greyed boxes in its grey.
void TestMainWindow::projectorPalette() {
    const Palette& p = palette::kProjector;
    // Built with the German texts and the projector palette in place of the defaults.
    MainWindow window(texts::kGerman, p);
    show(window);
    const OrbitState& o = window.form().orbit();
    // Clicking cPrj adds the projection, so all nine elements can be checked in the projector
    // colours.
    click(window.checkBox("cPrj"));
    QStringList seen = visibleElements(window.picture().image(), o, p);
    seen.sort();
    QCOMPARE(seen.join(u','), QStringLiteral("E arc,M arc,circle,ellipse,ny arc,planet,planet1,"
                                             "planet2,projection"));
    // Nothing is left in the standard colours: its background and its pale planet are gone.
    const QImage image = window.picture().image();
    const FrameValues f = computeFrame(o, 1000, 10000);
    const QPoint planet = (QPointF(f.xP, f.yP) * (96 / 2.54) * image.devicePixelRatio()).toPoint();
    // The planet pixel must be the projector planet colour exactly, not a blend with another
    // colour.
    QCOMPARE(image.pixel(planet), QRgb(0xff000000u | p.planet));
    // A pixel near the figure's corner, where only the background is expected.
    QCOMPARE(image.pixel(2, 2), QRgb(0xff000000u | p.background));

    // The whole window is grabbed, so the area outside the figure's widget can be checked too.
    const QImage shown = window.grab().toImage();
    const qreal dpr = shown.devicePixelRatio();
    // Between the figure and the right column, where nothing is drawn.
    QCOMPARE(shown.pixel(QPoint(584, 300) * dpr), QRgb(0xff000000u | p.background));
    QCOMPARE(window.label("Label6").palette().color(QPalette::WindowText), QColor::fromRgb(p.text));
    // Clearing cKB greys cP1, so its disabled text colour can be checked.
    click(window.checkBox("cKB"));
    QCheckBox& greyed = window.checkBox("cP1");
    QVERIFY(!greyed.isEnabled());
    QCOMPARE(greyed.palette().color(QPalette::Disabled, QPalette::WindowText),
             QColor::fromRgb(p.greyedText));
    // The darkest pixel of the label's text is the palette's text colour.
    const QImage label = window.label("Label6").grab().toImage();
    // Starting from white, the minimum grey over the whole grab finds the darkest pixel, which the
    // projector palette puts in the text, not the background.
    int darkest = 255;
    for (int y = 0; y < label.height(); ++y) {
        for (int x = 0; x < label.width(); ++x)
            darkest = std::min(darkest, qGray(label.pixel(x, y)));
    }
    QCOMPARE(darkest, qGray(QRgb(0xff000000u | p.text)));
}

void TestMainWindow::animationRunsOnTheRealTimer() {
    MainWindow window;
    show(window);
    Log log(window);
    // The only entry is Check1_Click: starting the animation redraws nothing by itself.
    click(window.checkBox("Check1"));
    QCOMPARE(log.entries, QStringList{"Check1_Click"});
    QVERIFY(window.form().Timer1.Enabled());
    // The real timer drives the time bar, one step per tick.
    QTRY_VERIFY(window.form().HScroll2.Value() >= 1200);
    // The value starts at 1000 and moves only in whole ticks, so it stays a multiple of 100.
    QCOMPARE(window.form().HScroll2.Value() % 100, 0);
    QCOMPARE(window.scrollBar("HScroll2").value(), window.form().HScroll2.Value());

    click(window.checkBox("Check1"));
    QVERIFY(!window.form().Timer1.Enabled());
    const int stopped = window.form().HScroll2.Value();
    log.entries.clear();
    // Events are processed for 100 ms; a timer still running would move the value or log
    // Timer1_Timer.
    QTest::qWait(100);
    QCOMPARE(window.form().HScroll2.Value(), stopped);
    QVERIFY(!log.entries.contains(QStringLiteral("Timer1_Timer")));
}

void TestMainWindow::resizeAndMinimise() {
    MainWindow window;
    show(window);
    Log log(window);
    // Minimising records Form_Resize with no redraw and sets the form's WindowState to 1.
    window.setWindowState(Qt::WindowMinimized);
    // The state change reaches the form only once its events are processed.
    QCoreApplication::processEvents();
    QCOMPARE(log.entries, QStringList{"Form_Resize"});
    QCOMPARE(window.form().WindowState, 1);

    log.entries.clear();
    // Restoring records Form_Resize followed by a redraw and sets WindowState back to 0.
    window.setWindowState(Qt::WindowNoState);
    QCoreApplication::processEvents();
    QCOMPARE(log.entries, (QStringList{"Form_Resize", "zeichnen"}));
    QCOMPARE(window.form().WindowState, 0);
}

// Both number texts follow the user's locale. Run once under LC_ALL=C.UTF-8 and once under
// LC_ALL=de_DE.UTF-8 (see CMakeLists.txt).
void TestMainWindow::userLocale() {
    // cleanup switches the default back to English after this test.
    QLocale::setDefault(QLocale::system());
    // An LC_ALL starting with de selects the German expectations, with commas as decimal
    // separators.
    const bool german = qgetenv("LC_ALL").startsWith("de");
    MainWindow window;
    show(window);
    // Reads the model captions, which keep CR LF between the readout lines, unlike the widget
    // text.
    QCOMPARE(caption(window.form().Label1),
             german ? QStringLiteral("e = 0,6") : QStringLiteral("e = 0.6"));
    QCOMPARE(caption(window.form().Label10),
             german ? QStringLiteral("M = 36,0°\r\nE = 67,8°\r\nv = 106,7°")
                    : QStringLiteral("M = 36.0°\r\nE = 67.8°\r\nv = 106.7°"));
}

void TestMainWindow::focusOrder_data() {
    QTest::addColumn<bool>("circle");
    QTest::addColumn<QStringList>("order");
    // The chain wraps, so HScroll1 stands at both ends and each later entry costs one Tab.
    QTest::newRow("all enabled") << true
                                 << QStringList{"HScroll1", "HScroll2", "Check1", "HScroll3",
                                                "cKB",      "cP1",      "cP2",    "cWM",
                                                "cWE",      "cWny",     "P",      "cP",
                                                "cPrj",     "HScroll1"};
    // With cKB off, its five greyed boxes drop out of the chain.
    QTest::newRow("circle off skips the greyed boxes")
        << false << QStringList{"HScroll1", "HScroll2", "Check1", "HScroll3", "cKB",
                                "cWny",     "P",        "cP",     "HScroll1"};
}

void TestMainWindow::focusOrder() {
    QFETCH(bool, circle);
    QFETCH(QStringList, order);
    MainWindow window;
    showActive(window);
    if (!circle)
        window.form().cKB.setValue(0);
    window.scrollBar("HScroll1").setFocus();
    QStringList seen{QApplication::focusWidget()->objectName()};
    for (qsizetype i = 1; i < order.size(); ++i) {
        // Each Tab is sent to whichever widget holds focus at that moment, so the walk follows the
        // real chain.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        seen << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(seen, order);
    // And back the other way.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    // One Backtab from the wrapped HScroll1 must reach the widget before it: cPrj when all are
    // enabled, cP with cKB off.
    QCOMPARE(QApplication::focusWidget()->objectName(), order.at(order.size() - 2));
}

void TestMainWindow::keysOnFocusedBars_data() {
    QTest::addColumn<QString>("bar");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("expected");
    QTest::addColumn<QStringList>("handlers");
    const QStringList e{"HScroll1_Change", "zeichnen"};
    const QStringList t{"HScroll2_Change", "zeichnen"};
    // From 6000, arrows step by 1 (Down like Right, Up like Left), pages step by 100, and Home and
    // End reach 0 and 9999.
    QTest::newRow("e, Right") << "HScroll1" << int(Qt::Key_Right) << 6001 << e;
    QTest::newRow("e, Left") << "HScroll1" << int(Qt::Key_Left) << 5999 << e;
    QTest::newRow("e, Down") << "HScroll1" << int(Qt::Key_Down) << 6001 << e;
    QTest::newRow("e, Up") << "HScroll1" << int(Qt::Key_Up) << 5999 << e;
    QTest::newRow("e, Page Down") << "HScroll1" << int(Qt::Key_PageDown) << 6100 << e;
    QTest::newRow("e, Page Up") << "HScroll1" << int(Qt::Key_PageUp) << 5900 << e;
    QTest::newRow("e, Home") << "HScroll1" << int(Qt::Key_Home) << 0 << e;
    QTest::newRow("e, End") << "HScroll1" << int(Qt::Key_End) << 9999 << e;
    QTest::newRow("time, Right") << "HScroll2" << int(Qt::Key_Right) << 1001 << t;
    QTest::newRow("time, Page Up") << "HScroll2" << int(Qt::Key_PageUp) << 900 << t;
    // The time bar's End reaches 10000, one more than the e bar's.
    QTest::newRow("time, End") << "HScroll2" << int(Qt::Key_End) << 10000 << t;
    // The speed bar enters no logged handler and redraws nothing; from 100 its page step gives
    // 101, like the arrow, and End reaches 250.
    QTest::newRow("speed, Right") << "HScroll3" << int(Qt::Key_Right) << 101 << QStringList{};
    QTest::newRow("speed, Page Down")
        << "HScroll3" << int(Qt::Key_PageDown) << 101 << QStringList{};
    QTest::newRow("speed, End") << "HScroll3" << int(Qt::Key_End) << 250 << QStringList{};
}

void TestMainWindow::keysOnFocusedBars() {
    QFETCH(QString, bar);
    QFETCH(int, key);
    QFETCH(int, expected);
    QFETCH(QStringList, handlers);
    MainWindow window;
    showActive(window);
    ScrollBarView& target = window.scrollBar(bar.toStdString());
    target.setFocus();
    QCOMPARE(QApplication::focusWidget(), &target);
    // Attached after setFocus, so only the key press is recorded.
    Log log(window);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    // Both the model and the widget must hold the new value.
    QCOMPARE(target.model().Value(), expected);
    QCOMPARE(target.value(), expected);
    QCOMPARE(log.entries, handlers);
}

void TestMainWindow::spaceOnFocusedBox() {
    MainWindow window;
    showActive(window);
    QCheckBox& box = window.checkBox("cPrj");
    box.setFocus();
    QCOMPARE(QApplication::focusWidget(), &box);
    Log log(window);
    // Space toggles the focused box from 0 to 1 through its click handler, with one redraw.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(window.form().cPrj.Value(), 1);
    QCOMPARE(log.entries, (QStringList{"cPrj_Click", "zeichnen"}));
}

void TestMainWindow::barClicks_data() {
    QTest::addColumn<int>("part");
    QTest::addColumn<int>("expected");
    QTest::newRow("right arrow") << int(QStyle::SC_ScrollBarAddLine) << 6001;
    QTest::newRow("left arrow") << int(QStyle::SC_ScrollBarSubLine) << 5999;
    QTest::newRow("right of the thumb") << int(QStyle::SC_ScrollBarAddPage) << 6100;
    QTest::newRow("left of the thumb") << int(QStyle::SC_ScrollBarSubPage) << 5900;
}

void TestMainWindow::barClicks() {
    QFETCH(int, part);
    QFETCH(int, expected);
    MainWindow window;
    show(window);
    ScrollBarView& bar = window.scrollBar("HScroll1");
    // scrollBarPart gives one sub-control's rectangle; it must not be empty, or there would be
    // nothing to click.
    const QRect target = scrollBarPart(bar, QStyle::SubControl(part));
    QVERIFY(!target.isEmpty());
    Log log(window);
    // Press and release at the same point give one step of 1 or a page of 100 from 6000.
    sendMouse(&bar, QEvent::MouseButtonPress, target.center());
    sendMouse(&bar, QEvent::MouseButtonRelease, target.center());
    QCOMPARE(window.form().HScroll1.Value(), expected);
    QCOMPARE(bar.value(), expected);
    QCOMPARE(log.entries, (QStringList{"HScroll1_Change", "zeichnen"}));
}

// Some styles make a left click beside the thumb jump there; the bars page by the large change
// whatever the style says.
void TestMainWindow::troughClickPagesWhateverTheStyle() {
    // The style lives on the stack for the whole test and is detached at the end.
    AbsoluteClickStyle style;
    MainWindow window;
    ScrollBarView& bar = window.scrollBar("HScroll2");
    // Set before show, so the bar is laid out with the proxy style from the start.
    bar.setStyle(&style);
    show(window);
    // Confirms the absolute-click hint is in force on this bar before the clicks.
    QVERIFY(bar.style()->styleHint(QStyle::SH_ScrollBar_LeftClickAbsolutePosition, nullptr, &bar));
    Log log(window);
    const QRect right = scrollBarPart(bar, QStyle::SC_ScrollBarAddPage);
    // A quarter of the trough's width to the right of its centre, where an absolute jump would
    // land somewhere other than a page step; the bar must still page from 1000 to 1100.
    const QPoint far = right.center() + QPoint(right.width() / 4, 0);
    sendMouse(&bar, QEvent::MouseButtonPress, far);
    sendMouse(&bar, QEvent::MouseButtonRelease, far);
    QCOMPARE(window.form().HScroll2.Value(), 1100);
    const QRect left = scrollBarPart(bar, QStyle::SC_ScrollBarSubPage);
    sendMouse(&bar, QEvent::MouseButtonPress, left.center());
    sendMouse(&bar, QEvent::MouseButtonRelease, left.center());
    QCOMPARE(window.form().HScroll2.Value(), 1000);
    QCOMPARE(bar.value(), 1000);
    QCOMPARE(log.entries,
             (QStringList{"HScroll2_Change", "zeichnen", "HScroll2_Change", "zeichnen"}));
    // The thumb itself still drags.
    const QPoint grip = thumbRect(bar).center();
    // A 60-pixel drag on the thumb must still raise the value past 1000.
    sendMouse(&bar, QEvent::MouseButtonPress, grip);
    sendMouse(&bar, QEvent::MouseMove, grip + QPoint(60, 0));
    sendMouse(&bar, QEvent::MouseButtonRelease, grip + QPoint(60, 0));
    QVERIFY(window.form().HScroll2.Value() > 1000);
    // Resets the bar to the application style, so it no longer refers to the local style object.
    bar.setStyle(nullptr);
}

void TestMainWindow::thumbDrag_data() {
    QTest::addColumn<QString>("bar");
    QTest::addColumn<QString>("scroll");
    QTest::addColumn<QString>("change");
    QTest::newRow("eccentricity") << "HScroll1"
                                  << "HScroll1_Scroll"
                                  << "HScroll1_Change";
    QTest::newRow("time") << "HScroll2"
                          << "HScroll2_Scroll"
                          << "HScroll2_Change";
}

void TestMainWindow::thumbDrag() {
    QFETCH(QString, bar);
    QFETCH(QString, scroll);
    QFETCH(QString, change);
    MainWindow window;
    show(window);
    ScrollBarView& target = window.scrollBar(bar.toStdString());
    const QPoint grip = thumbRect(target).center();
    Log log(window);

    // Pressed on the thumb's centre, so the moves that follow drag the thumb instead of paging.
    sendMouse(&target, QEvent::MouseButtonPress, grip);
    QList<int> values;
    // Two moves, 40 and 80 pixels from the grip, must give different values.
    for (int dx : {40, 80}) {
        sendMouse(&target, QEvent::MouseMove, grip + QPoint(dx, 0));
        values << target.model().Value();
        // The widget shows the thumb where the model is.
        QCOMPARE(target.value(), target.model().Value());
    }
    QVERIFY(values[0] != values[1]);
    // Each position is applied in full while the thumb moves, with no Change of its own.
    const QStringList step{scroll, change, QStringLiteral("zeichnen")};
    QCOMPARE(log.entries, step + step);
    sendMouse(&target, QEvent::MouseButtonRelease, grip + QPoint(80, 0));
    // The release adds a Change and a redraw of its own but no Scroll.
    const QStringList release{change, QStringLiteral("zeichnen")};
    QCOMPARE(log.entries, step + step + release);
    // Released where the last move ended, so the value stays where the drag left it.
    QCOMPARE(target.model().Value(), values[1]);
}

void TestMainWindow::labelAutoSize() {
    MainWindow window;
    show(window);
    LabelView& e = window.label("Label1");
    const int narrow = e.width();
    // 9999 / 10000 shows as 0.9999, a longer caption than 0.6.
    window.form().HScroll1.setValue(9999);
    QCOMPARE(e.text(), QStringLiteral("e = 0.9999"));
    // It grows to the right; its top, which sizes the figure, stays.
    QCOMPARE(e.pos(), QPoint(155, 502));
    QVERIFY(e.width() > narrow);
    QVERIFY(e.width() >= e.fontMetrics().horizontalAdvance(e.text()));
    // The readout keeps its designed box and shows three lines without the CR.
    LabelView& readout = window.label("Label10");
    // 93 by 41 is Label10's 1395 by 615 twips divided by 15.
    QCOMPARE(readout.size(), QSize(93, 41));
    QVERIFY(!readout.text().contains(QLatin1Char('\r')));
    QCOMPARE(readout.text().count(QLatin1Char('\n')), 2);
}

// Creates the QApplication that the widgets need and runs the slots in their declared order.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"

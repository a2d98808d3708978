/*
 * Drives the real program's windows through a WindowHost built from parsed set-up strings, opening
 * the diagram either by right-clicking the figure and choosing the menu entry or by "plot=1". Each
 * test checks the same state from several sides: whether the window is visible, the menu entry's
 * check mark, the form's diagramOpen flag and the set-up written back. Points are checked by
 * reading pixels. The readout's M, E and ν texts become radians, a PlotArea laid out like the
 * diagram's maps them to centimetres, and dotAt looks there for a solid disc of the expected
 * colour. Each test makes its own host; init resets the locale before every test function.
 */
#include "design.h"
#include "figureexport.h"
#include "diagram.h"
#include "diagramwindow.h"
#include "mainwindow.h"
#include "picturemenu.h"
#include "pixels.h"
#include "pi.h"
#include "setupapply.h"
#include "setupstate.h"
#include "spokentext.h"
#include "windowhost.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QScreen>
#include <QtTest>

using classroommenu::Entry;

// The diagram's own window on the real program's windows: opened by the picture's menu and by a
// set-up, beside the main window, its points where the diagram puts the readout's angles, closed
// by its own keys and with the main window, and read by assistive tools as an image.
class TestDiagramWindow : public QObject {
    Q_OBJECT

private slots:
    void init();
    void defaultStartHasNone();
    void openedAndClosedByTheMenu();
    void openedBySetup();
    void badValuesLeaveItClosed_data();
    void badValuesLeaveItClosed();
    void closedByItsKeys_data();
    void closedByItsKeys();
    void closedWithTheMainWindow();
    void keptAcrossAnotherLanguage();
    void pointsFollowTheTimeKeys();
    void placedBeside_data();
    void placedBeside();
    void describedAsAnImage();
};

namespace {

void shown(WindowHost& host) {
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host.window()));
}

// Every diagram window that is on the screen now.
QList<DiagramWindow*> diagramsShown() {
    // Only visible windows count, so a diagram that is merely hidden, not destroyed, makes the
    // list empty.
    QList<DiagramWindow*> all;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* d = dynamic_cast<DiagramWindow*>(w); d && d->isVisible())
            all << d;
    }
    return all;
}

// The picture's menu opened by a right click on the figure, and its diagram entry clicked.
void clickDiagramEntry(MainWindow& window) {
    // The click goes to the main window's handle, so the point (60, 70) inside the figure is
    // mapped to window coordinates first.
    QMenu& menu = window.pictureMenu().menu();
    QTest::mouseClick(window.windowHandle(), Qt::RightButton, {},
                      window.picture().mapTo(&window, QPoint(60, 70)));
    // The menu pops up through the event loop, so the test waits for it instead of checking at
    // once.
    QTRY_VERIFY(menu.isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    QAction& entry = window.pictureMenu().action(Entry::diagram);
    // actionGeometry is in the menu's own coordinates, matching the click sent to the menu's
    // window handle below.
    const QRect at = menu.actionGeometry(&entry);
    QVERIFY(!at.isEmpty());
    QTest::mouseClick(menu.windowHandle(), Qt::LeftButton, {}, at.center());
    // Waiting for the menu to close lets the entry's handler run before the caller looks at the
    // result.
    QTRY_VERIFY(!menu.isVisible());
}

// An angle of the readout, "67,8°" or "67.8°", in radians.
double radians(const std::string& shown) {
    QString text = QString::fromStdString(shown);
    // For "67,8°": the degree sign goes, the comma becomes a point, and 67.8 / 180 × π gives about
    // 1.1833; any text that does not parse gives NaN.
    text.remove(QChar(0x00B0)).replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double degrees = text.toDouble(&ok);
    return ok ? degrees / 180 * kPi : std::numeric_limits<double>::quiet_NaN();
}

// Whether the diagram's image has a dot of `colour` centred at (x, y) in centimetres: the
// pixels within 2 of it all that colour, which a one-pixel curve through it cannot make.
bool dotAt(const QImage& image, double x, double y, Rgb colour) {
    // The centre comes from centimetres via logical pixels to device pixels, so at a ratio of 2 a
    // point 1 cm in lands about twice as far into the image as at 1.
    const qreal dpr = image.devicePixelRatio();
    const int cx = qRound(px(float(x)) * dpr);
    const int cy = qRound(px(float(y)) * dpr);
    // The disc keeps a radius of 2 logical pixels: at ratio 1.5 reach is 3 device pixels and the
    // loop tests every pixel within that circle.
    const int reach = qRound(2 * dpr);
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            if (dx * dx + dy * dy > reach * reach)
                continue;
            // A pixel off the image counts as a miss; masking drops the alpha byte so the
            // comparison is with the bare RGB value.
            if (!image.rect().contains(cx + dx, cy + dy) ||
                (image.pixel(cx + dx, cy + dy) & 0xFFFFFF) != colour)
                return false;
        }
    }
    return true;
}

// Where the diagram's axes lie on its window's picture.
PlotArea plotArea() {
    // The Diagram is built on a throwaway surface at the designed size in centimetres only to ask
    // for its plot area, so the test places points the way the diagram does.
    ImageSurface unused;
    const design::Size size = design::diagramSize();
    return Diagram(unused, float(size.width / kPixelsPerCm), float(size.height / kPixelsPerCm))
        .plot();
}

// All three values are in centimetres: x from M, and the heights of E and ν on the same plot.
struct Dots {
    double x, yE, yNy;
};

Dots dotsOfReadout(const Form1& form) {
    const PlotArea area = plotArea();
    const Readout& r = form.readout();
    return {area.x(radians(r.M)), area.y(radians(r.E)), area.y(radians(r.ny))};
}

// A widget with no accessible interface ends the whole run here instead of dereferencing null.
QAccessibleInterface* accessible(QObject& object) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&object);
    if (!iface)
        qFatal("no accessible interface");
    return iface;
}

} // namespace

void TestDiagramWindow::init() {
    // Runs before each test function, so a language change in one test cannot carry its number
    // format into the next.
    QLocale::setDefault(QLocale::c());
}

void TestDiagramWindow::defaultStartHasNone() {
    // As the program starts without a set-up.
    WindowHost host(SetupState{}, false);
    shown(host);
    // The short wait gives an opening queued on the event loop a chance to appear before the test
    // asserts that none did.
    QTest::qWait(50);
    QVERIFY(!host.window().form().diagramOpen());
    QCOMPARE(diagramsShown(), QList<DiagramWindow*>());
    QAction& entry = host.window().pictureMenu().action(Entry::diagram);
    QVERIFY(entry.isCheckable());
    QVERIFY(!entry.isChecked());
    QVERIFY(!host.window().setup().plot);
}

void TestDiagramWindow::openedAndClosedByTheMenu() {
    WindowHost host(parseSetup("e=0.7&M=100").state);
    shown(host);
    MainWindow& window = host.window();
    // Size and image are taken before opening so the test can show the diagram leaves the main
    // window untouched.
    const QSize size = window.size();
    const QImage figure = window.picture().image();

    clickDiagramEntry(window);
    DiagramWindow& diagram = window.diagram();
    QTRY_VERIFY(diagram.isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(&diagram));
    QCOMPARE(diagramsShown(), QList<DiagramWindow*>{&diagram});
    QVERIFY(window.form().diagramOpen());
    QVERIFY(window.pictureMenu().action(Entry::diagram).isChecked());
    QCOMPARE(diagram.windowTitle(), QStringLiteral("Diagramm: E und ν über M"));
    const design::Size designed = design::diagramSize();
    QCOMPARE(diagram.size(), QSize(designed.width, designed.height));
    QCOMPARE(diagram.minimumSize(), diagram.maximumSize());
    QVERIFY(dotAt(diagram.picture().image(), dotsOfReadout(window.form()).x,
                  dotsOfReadout(window.form()).yE, window.form().colours().planet2));
    // The main window as designed, pixel for pixel.
    QCOMPARE(window.size(), size);
    QVERIFY(window.picture().image() == figure);
    QVERIFY(writeSetup(window.setup()).ends_with("&plot=1"));

    // A second click on the same checkable entry closes the diagram again.
    clickDiagramEntry(window);
    QTRY_VERIFY(!diagram.isVisible());
    QVERIFY(!window.form().diagramOpen());
    QVERIFY(!window.pictureMenu().action(Entry::diagram).isChecked());
    QCOMPARE(diagramsShown(), QList<DiagramWindow*>());
}

void TestDiagramWindow::openedBySetup() {
    WindowHost host(parseSetup("e=0.5&M=200&plot=1").state);
    shown(host);
    MainWindow& window = host.window();
    DiagramWindow& diagram = window.diagram();
    QTRY_VERIFY(diagram.isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(&diagram));
    QVERIFY(window.pictureMenu().action(Entry::diagram).isChecked());
    // Beside the main window, on its screen.
    const QRect available = window.screen()->availableGeometry();
    // besideWindow is given the frame sizes and the screen's free area, the same inputs the
    // program places the diagram by.
    QCOMPARE(diagram.pos(), besideWindow(window.frameGeometry(),
                                         diagram.frameGeometry().size(), available));
    // Only when there is room on the right is the exact spot checked: QRect::right is inclusive,
    // hence the + 1.
    if (window.frameGeometry().right() + diagram.frameGeometry().width() <= available.right()) {
        QCOMPARE(diagram.frameGeometry().left(), window.frameGeometry().right() + 1);
        QCOMPARE(diagram.frameGeometry().top(), window.frameGeometry().top());
    }
    const Dots dots = dotsOfReadout(window.form());
    const QImage image = diagram.picture().image();
    QVERIFY(dotAt(image, dots.x, dots.yE, window.form().colours().planet2));
    QVERIFY(dotAt(image, dots.x, dots.yNy, window.form().colours().nyMark));

    // Copied and saved, the picture holds the diagram beside the figure.
    const design::Size both = figureSize(window.setup());
    // figureSize holds both pictures side by side in logical pixels; the scale is the ratio
    // rounded up, so 1.25 gives images twice that size.
    const QSize wide = QSize(both.width, both.height) * qCeil(window.picture().devicePixelRatioF());
    window.pictureMenu().copyPicture().trigger();
    QCOMPARE(QGuiApplication::clipboard()->image().size(), wide);
    QTemporaryDir dir;
    QCOMPARE(window.pictureMenu().saveTo(dir.filePath("a.png")), QString());
    const QImage saved(dir.filePath("a.png"));
    QCOMPARE(saved.size(), wide);
    // Its right part is the diagram, the points where the window shows them.
    QImage right = saved.copy(saved.width() - image.width(), 0, image.width(), image.height());
    right.setDevicePixelRatio(image.devicePixelRatio());
    QVERIFY(dotAt(right, dots.x, dots.yE, window.form().colours().planet2));
    QVERIFY(dotAt(right, dots.x, dots.yNy, window.form().colours().nyMark));
}

void TestDiagramWindow::badValuesLeaveItClosed_data() {
    QTest::addColumn<QString>("setup");
    QTest::newRow("2") << "e=0.3&plot=2";
    QTest::newRow("yes") << "plot=yes&e=0.3";
    QTest::newRow("empty") << "e=0.3&plot=";
}

void TestDiagramWindow::badValuesLeaveItClosed() {
    // Said in one line, the diagram closed, the rest of the set-up applied.
    QFETCH(QString, setup);
    const ParsedSetup parsed = parseSetup(setup.toStdString());
    QVERIFY(QString::fromStdString(ignoredSummary(parsed.ignored)).contains("plot="));
    WindowHost host(parsed.state);
    shown(host);
    QTest::qWait(50);
    QCOMPARE(diagramsShown(), QList<DiagramWindow*>());
    // The written set-up drops plot yet keeps e and the default M, showing the rest was applied.
    QCOMPARE(writeSetup(host.window().setup()), std::string("e=0.3&M=36"));
}

void TestDiagramWindow::closedByItsKeys_data() {
    // An empty sequence stands for the close button, sent below as a close event.
    QTest::addColumn<QKeySequence>("keys"); // none: its close button
    QTest::newRow("close button") << QKeySequence();
    QTest::newRow("Escape") << QKeySequence(Qt::Key_Escape);
    QTest::newRow("Ctrl+W") << QKeySequence(QStringLiteral("Ctrl+W"));
}

void TestDiagramWindow::closedByItsKeys() {
    QFETCH(QKeySequence, keys);
    WindowHost host(parseSetup("plot=1").state);
    shown(host);
    MainWindow& window = host.window();
    DiagramWindow& diagram = window.diagram();
    QTRY_VERIFY(diagram.isVisible());
    if (keys.isEmpty()) {
        // What the window system sends for the close button.
        QCloseEvent close;
        QGuiApplication::sendEvent(diagram.windowHandle(), &close);
    } else {
        // The diagram must be active for the key sequence sent to its handle to act on it.
        diagram.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&diagram));
        QTest::keySequence(diagram.windowHandle(), keys);
    }
    QTRY_VERIFY(!diagram.isVisible());
    QVERIFY(!window.form().diagramOpen());
    QVERIFY(!window.pictureMenu().action(Entry::diagram).isChecked());
    QVERIFY(window.isVisible());
    QVERIFY(!window.setup().plot);
    if (!keys.isEmpty()) {
        // Closed while it had the keys, it hands them back to the window's controls.
        QTRY_COMPARE(QApplication::activeWindow(), &window);
        QVERIFY(window.isAncestorOf(QApplication::focusWidget()));
    }
}

void TestDiagramWindow::closedWithTheMainWindow() {
    WindowHost host(parseSetup("plot=1").state);
    shown(host);
    DiagramWindow& diagram = host.window().diagram();
    QTRY_VERIFY(diagram.isVisible());
    QVERIFY(host.window().close());
    QVERIFY(!diagram.isVisible());
    QCOMPARE(diagramsShown(), QList<DiagramWindow*>());
    // Shown again, the main window brings it back: the diagram is still open in its logic.
    host.show();
    QTRY_VERIFY(diagram.isVisible());
}

void TestDiagramWindow::keptAcrossAnotherLanguage() {
    WindowHost host(parseSetup("e=0.3&plot=1").state);
    shown(host);
    QTRY_VERIFY(host.window().diagram().isVisible());
    // Choosing another language makes the host build a new MainWindow, so the window is fetched
    // again afterwards, never held from before.
    host.window().pictureMenu().choices(Entry::language).at(1)->trigger();
    QTRY_COMPARE(host.windowsMade(), 2);
    MainWindow& window = host.window();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE(diagramsShown(), QList<DiagramWindow*>{&window.diagram()});
    QCOMPARE(window.diagram().windowTitle(), QStringLiteral("Diagram: E and ν against M"));
    QVERIFY(window.pictureMenu().action(Entry::diagram).isChecked());
}

void TestDiagramWindow::pointsFollowTheTimeKeys() {
    WindowHost host(parseSetup("e=0.6&M=36&plot=1").state);
    shown(host);
    MainWindow& window = host.window();
    DiagramWindow& diagram = window.diagram();
    QTRY_VERIFY(diagram.isVisible());
    const Palette& colours = window.form().colours();
    const Dots before = dotsOfReadout(window.form());
    QVERIFY(dotAt(diagram.picture().image(), before.x, before.yE, colours.planet2));

    // The time bar moved by keys, as the user does.
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    ScrollBarView& time = window.scrollBar("HScroll2");
    time.setFocus();
    QTRY_VERIFY(time.hasFocus());
    for (int i = 0; i < 8; ++i)
        QTest::keyClick(window.windowHandle(), Qt::Key_PageDown);
    QTest::keyClick(window.windowHandle(), Qt::Key_Right);
    // The set-up M=36 is position 1000, so eight pages and one step give the expected sum.
    QCOMPARE(window.form().HScroll2.Value(),
             1000 + 8 * window.form().HScroll2.LargeChange() + window.form().HScroll2.SmallChange());

    const Dots after = dotsOfReadout(window.form());
    // More than 20 logical pixels apart, the old and new dots cannot overlap, since each reaches
    // only 2.
    QVERIFY(after.x - before.x > 20 / kPixelsPerCm);
    // Grabbed from the window as it is on the screen.
    const QImage shot = diagram.picture().grab().toImage();
    QVERIFY(dotAt(shot, after.x, after.yE, colours.planet2));
    QVERIFY(dotAt(shot, after.x, after.yNy, colours.nyMark));
    QVERIFY(!dotAt(shot, before.x, before.yE, colours.planet2));
    QVERIFY(!dotAt(shot, before.x, before.yNy, colours.nyMark));
}

void TestDiagramWindow::placedBeside_data() {
    QTest::addColumn<QRect>("window");
    QTest::addColumn<QPoint>("expected");
    // A diagram 500 × 520 with its frame, on a screen whose room is 1920 × 1040 below a panel.
    QTest::newRow("room on the right") << QRect(100, 80, 600, 520) << QPoint(700, 80);
    QTest::newRow("just room on the right") << QRect(820, 80, 600, 520) << QPoint(1420, 80);
    QTest::newRow("room on the left only") << QRect(1300, 80, 600, 520) << QPoint(800, 80);
    QTest::newRow("room on neither side") << QRect(400, 80, 1200, 520) << QPoint(1420, 80);
    QTest::newRow("low on the screen") << QRect(100, 900, 600, 520) << QPoint(700, 560);
    QTest::newRow("above the room") << QRect(100, -50, 600, 520) << QPoint(700, 40);
}

void TestDiagramWindow::placedBeside() {
    QFETCH(QRect, window);
    QFETCH(QPoint, expected);
    QCOMPARE(besideWindow(window, QSize(500, 520), QRect(0, 40, 1920, 1040)), expected);
}

void TestDiagramWindow::describedAsAnImage() {
    WindowHost host(parseSetup("e=0.8&M=120&plot=1").state);
    shown(host);
    MainWindow& window = host.window();
    SurfaceWidget& picture = window.diagram().picture();
    QTRY_VERIFY(picture.isVisible());
    QCOMPARE(accessible(picture)->role(), QAccessible::Graphic);
    QCOMPARE(accessible(picture)->text(QAccessible::Name),
             QStringLiteral("Diagramm: E und ν über M"));
    const QString before = accessible(picture)->text(QAccessible::Description);
    QCOMPARE(before, QString::fromStdString(spoken::diagram(window.form())));
    QVERIFY(before.contains(QString::fromStdString(window.form().readout().E)));
    // The key is sent to the form's scroll bar directly, without window events, and the
    // description read right after must already follow.
    window.form().HScroll2.key(ScrollBar::Key::PageDown);
    const QString after = accessible(picture)->text(QAccessible::Description);
    QCOMPARE(after, QString::fromStdString(spoken::diagram(window.form())));
    QVERIFY(after != before);
}

QTEST_MAIN(TestDiagramWindow)
#include "tst_diagramwindow.moc"

#include "mainwindow.h"
#include "spokentext.h"

#include <QAccessible>
#include <QtTest>

#include <limits>
#include <memory>

// What assistive tools get from the window through Qt's accessibility interfaces: values read
// and written in the user's terms, actions that run the same handlers as the mouse, texts read
// afresh. Which events reach them is seen through AT-SPI: Qt sends none without a client.
class TestAccessibility : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void valueWrites_data();
    void valueWrites();
    void barActions_data();
    void barActions();
    void figureDescribedAsShown_data();
    void figureDescribedAsShown();
    void readAfreshWhileAnimating();
    void gateHandsBackTheHandler();
};

namespace {

// An update handler that stands for the platform.
void record(QAccessibleEvent*) {}

QAccessibleInterface* accessible(QObject& object) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&object);
    if (!iface)
        qFatal("no accessible interface");
    return iface;
}

QString name(QObject& object) {
    return accessible(object)->text(QAccessible::Name);
}

QString description(QObject& object) {
    return accessible(object)->text(QAccessible::Description);
}

QAccessibleValueInterface& value(ScrollBarView& bar) {
    QAccessibleValueInterface* v = accessible(bar)->valueInterface();
    if (!v)
        qFatal("no value interface");
    return *v;
}

void doAction(QObject& object, const QString& action) {
    QAccessibleActionInterface* a = accessible(object)->actionInterface();
    if (!a)
        qFatal("no action interface");
    a->doAction(action);
}

} // namespace

void TestAccessibility::initTestCase() {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}


// A value written through the interface is in the user's unit, lands on the model clamped and
// runs the bar's Change handler: the labels, the readout and the figure follow.
void TestAccessibility::valueWrites_data() {
    QTest::addColumn<QString>("bar");
    QTest::addColumn<QVariant>("written");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("valueText");
    QTest::addColumn<QString>("readout");
    const QString start = QStringLiteral("M = 36.0°, E = 67.8°, ν = 106.7°");
    QTest::newRow("time, a quarter") << "HScroll2" << QVariant(90.0) << 2500 << "M = 90.0°"
                                     << "M = 90.0°, E = 119.8°, ν = 147.7°";
    QTest::newRow("time, past the end") << "HScroll2" << QVariant(400) << 10000 << "M = 360.0°"
                                        << "M = 360.0°, E = 360.0°, ν = 360.0°";
    QTest::newRow("time, far past the end")
        << "HScroll2" << QVariant(std::numeric_limits<double>::max()) << 10000 << "M = 360.0°"
        << "M = 360.0°, E = 360.0°, ν = 360.0°";
    QTest::newRow("time, below the start")
        << "HScroll2" << QVariant(-1e12) << 0 << "M = 0.0°" << "M = 0.0°, E = 0.0°, ν = 0.0°";
    QTest::newRow("time, not a number") << "HScroll2" << QVariant(QStringLiteral("viel")) << 1000
                                        << "M = 36.0°" << start;
    QTest::newRow("time, NaN") << "HScroll2" << QVariant(std::numeric_limits<double>::quiet_NaN())
                               << 1000 << "M = 36.0°" << start;
    QTest::newRow("e, rounded to a position")
        << "HScroll1" << QVariant(0.30004) << 3000 << "e = 0.3"
        << "M = 36.0°, E = 49.0°, ν = 63.6°";
    QTest::newRow("speed, below the slowest")
        << "HScroll3" << QVariant(0) << 1 << "0.0° je Schritt" << start;
}

void TestAccessibility::valueWrites() {
    QFETCH(QString, bar);
    QFETCH(QVariant, written);
    QFETCH(int, position);
    QFETCH(QString, valueText);
    QFETCH(QString, readout);
    MainWindow window;
    window.show();
    ScrollBarView& view = window.scrollBar(bar.toStdString());
    const int redraws = window.form().redrawCount();
    const bool moves = position != view.model().Value();
    value(view).setCurrentValue(written);
    QCOMPARE(view.model().Value(), position);
    QCOMPARE(view.value(), position);
    QCOMPARE(description(view), valueText);
    QCOMPARE(name(window.label("Label10")), readout);
    // The speed bar has no handler; the other two redraw once when they move.
    QCOMPARE(window.form().redrawCount(), redraws + (moves && bar != "HScroll3" ? 1 : 0));
    if (bar == "HScroll1")
        QCOMPARE(name(window.label("Label1")), valueText);
}

void TestAccessibility::barActions_data() {
    QTest::addColumn<QString>("bar");
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("position");
    QTest::addColumn<double>("reads");
    QTest::newRow("e up") << "HScroll1" << 6000 << QAccessibleActionInterface::increaseAction()
                          << 6001 << 0.6001;
    QTest::newRow("time down") << "HScroll2" << 1000
                               << QAccessibleActionInterface::decreaseAction() << 999 << 35.964;
    QTest::newRow("speed down at the slowest")
        << "HScroll3" << 1 << QAccessibleActionInterface::decreaseAction() << 1 << 0.036;
    QTest::newRow("time up at the end") << "HScroll2" << 10000
                                        << QAccessibleActionInterface::increaseAction() << 10000
                                        << 360.0;
}

void TestAccessibility::barActions() {
    QFETCH(QString, bar);
    QFETCH(int, start);
    QFETCH(QString, action);
    QFETCH(int, position);
    QFETCH(double, reads);
    MainWindow window;
    window.show();
    ScrollBarView& view = window.scrollBar(bar.toStdString());
    view.model().setValue(start);
    doAction(view, action);
    QCOMPARE(view.model().Value(), position);
    QCOMPARE(value(view).currentValue().toDouble(), reads);
}

// Whatever the user does, the figure's description read afresh is what it shows now.
void TestAccessibility::figureDescribedAsShown_data() {
    QTest::addColumn<QString>("what");
    QTest::addColumn<bool>("changes");
    QTest::newRow("Planet off, which unchecks Winkel ν") << "cP" << true;
    QTest::newRow("Kreisbahn off, which greys five") << "cKB" << true;
    QTest::newRow("time moved") << "HScroll2" << true;
    QTest::newRow("e moved") << "HScroll1" << true;
    QTest::newRow("window redrawn as it was") << "resize" << false;
}

void TestAccessibility::figureDescribedAsShown() {
    QFETCH(QString, what);
    QFETCH(bool, changes);
    MainWindow window;
    window.show();
    Form1& form = window.form();
    SurfaceWidget& figure = window.picture();
    QCOMPARE(accessible(figure)->role(), QAccessible::Graphic);
    QCOMPARE(name(figure), QStringLiteral("Umlaufbahn"));
    const QString before = description(figure);
    QCOMPARE(before, QString::fromStdString(spoken::figure(form)));
    const std::string control = what.toStdString();
    if (what == "resize")
        form.Form_Resize();
    else if (design::control(control).kind == design::Kind::CheckBox)
        doAction(window.checkBox(control), QAccessibleActionInterface::toggleAction());
    else
        form.scrollBar(control).key(ScrollBar::Key::Right);
    QCOMPARE(description(figure), QString::fromStdString(spoken::figure(form)));
    QCOMPARE(description(figure) != before, changes);
}

// While the animation runs nothing is announced, but whatever is read is current.
void TestAccessibility::readAfreshWhileAnimating() {
    MainWindow window;
    window.show();
    Form1& form = window.form();
    doAction(window.checkBox("Check1"), QAccessibleActionInterface::toggleAction());
    QVERIFY(form.Timer1.Enabled());
    // Ticks from the test alone; the real timer cannot fire without the event loop.
    for (int i = 0; i < 5; ++i)
        form.Timer1.tick();
    QCOMPARE(form.HScroll2.Value(), 1500);
    QCOMPARE(name(window.label("Label10")).section(QStringLiteral(", "), 0, 0),
             QStringLiteral("M = 54.0°"));
    QCOMPARE(description(window.scrollBar("HScroll2")), QStringLiteral("M = 54.0°"));
    QCOMPARE(value(window.scrollBar("HScroll2")).currentValue().toDouble(), 54.0);
    QVERIFY(description(window.picture()).contains(name(window.label("Label10"))));
}

// Qt keeps one update handler: each window's gate goes in front of it, and after the last
// window the handler is the one there was before.
void TestAccessibility::gateHandsBackTheHandler() {
    QAccessible::installUpdateHandler(record);
    {
        auto first = std::make_unique<MainWindow>();
        MainWindow second;
        first.reset();
        const QAccessible::UpdateHandler gate = QAccessible::installUpdateHandler(record);
        QVERIFY(gate != &record);
        QAccessible::installUpdateHandler(gate);
    }
    QVERIFY(QAccessible::installUpdateHandler(nullptr) == &record);
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"

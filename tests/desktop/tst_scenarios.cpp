// The shared table of user actions (tests/scenarios/useractions.json) on the real desktop window:
// mouse and keys go through Qt's window system input, so that the widget under the pointer,
// the implicit grab while a button is held and the focus on click are Qt's own.
#include "classroommenu.h"
#include "design.h"
#include "diagramwindow.h"
#include "mainwindow.h"
#include "mousedrag.h"
#include "picturemenu.h"
#include "twips.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QtTest/qtestspontaneevent.h>
#include <QtTest>

#include <cmath>

// Each row of the scenario table becomes one data row of this test; initTestCase runs once before
// all rows, so every row sees the same default locale.
class TestScenarios : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void scenario_data();
    void scenario();
};

namespace {

// The check boxes whose ticked and greyed states are compared after each scenario; a box not in
// this list is never looked at.
const QStringList kBoxes{"cP", "cWny", "cKB", "cP1", "cWM", "cP2", "cWE", "cPrj", "Check1"};

// A file that cannot be opened stops the whole test program with qFatal instead of failing one
// row; text that is not JSON, or has no "scenarios" array, gives an empty array and so no rows.
QJsonArray scenarios() {
    QFile file(QStringLiteral(KEPLER_SCENARIOS));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", KEPLER_SCENARIOS);
    return QJsonDocument::fromJson(file.readAll()).object().value("scenarios").toArray();
}

QPoint twipsPoint(int x, int y) {
    return {twips::toPixels(x), twips::toPixels(y)};
}

QString germanNumber(double value) {
    return QLocale(QLocale::German, QLocale::Germany).toString(value, 'g', 15);
}

// Drives one window through the steps of a scenario.
class Runner {
public:
    // pressedAt and last live across steps: a press sets both, a move sets last, and a release
    // goes to last, so a release before any press or move lands at (0, 0).
    explicit Runner(MainWindow& window) : w(window), win(window.windowHandle()) {}

    // A step is matched by the first of these keys it holds, in this order, so a step holding both
    // "click" and "press" only clicks; a step with none of them fails the row.
    void run(const QJsonObject& step) {
        if (step.contains("click")) {
            QTest::mouseClick(win, Qt::LeftButton, {}, place(step["click"]));
        } else if (step.contains("press")) {
            pressedAt = last = place(step["press"]);
            QTest::mousePress(win, Qt::LeftButton, {}, last);
        } else if (step.contains("move")) {
            last = place(step["move"]);
            QTest::mouseMove(win, last);
        } else if (step.contains("release")) {
            QTest::mouseRelease(win, Qt::LeftButton, {}, last);
        } else if (step.contains("wait")) {
            QTest::qWait(step["wait"].toInt());
        } else if (step.contains("key")) {
            key(step["key"].toString());
        } else if (step.contains("wheel")) {
            wheel(place(step["wheel"]), step["notches"].toInt());
        } else if (step.contains("contextmenu")) {
            // Should a menu open, its first entry is chosen once it shows.
            QTimer::singleShot(300, [] {
                if (QWidget* menu = QApplication::activePopupWidget()) {
                    QTest::keyClick(menu, Qt::Key_Down);
                    QTest::keyClick(menu, Qt::Key_Return);
                }
            });
            QTest::mouseClick(win, Qt::RightButton, {}, place(step["contextmenu"]));
            QTest::qWait(400);
        } else if (step.contains("menu")) {
            menuEntry(step["menu"].toString());
        } else {
            QFAIL(qPrintable("unknown step " + QJsonDocument(step).toJson(QJsonDocument::Compact)));
        }
    }

private:
    // A place of the table in the window's coordinates.
    QPoint place(const QJsonValue& v) {
        // "pressed" means the place of the last press; any other string names a control, aimed at
        // its centre in twips, e.g. left 120 and width 240 give x = 240 twips.
        if (v.isString()) {
            if (v.toString() == "pressed")
                return pressedAt;
            const design::Control& c = design::control(v.toString().toStdString());
            return twipsPoint(c.left + c.width / 2, c.top + c.height / 2);
        }
        const QJsonObject o = v.toObject();
        if (o.contains("window")) {
            const QJsonArray at = o["window"].toArray();
            return twipsPoint(at[0].toInt(), at[1].toInt());
        }
        // The square part is aimed at 7 pixels in from the box's left edge, at half its height,
        // then mapped into the window's coordinates.
        if (o["part"] == "square") {
            const QWidget& box = w.checkBox(o["control"].toString().toStdString());
            return box.mapTo(&w, QPoint(7, box.height() / 2));
        }
        ScrollBarView& bar = w.scrollBar(o["control"].toString().toStdString());
        const QString part = o["part"].toString();
        // With no part, x is a share of the bar's width: x 0.5 on a bar at left 10 and 200 wide
        // gives 10 + 100 = 110, at the bar's vertical centre.
        if (part.isEmpty()) {
            const QRect r = bar.geometry();
            return {r.left() + int(std::lround(o["x"].toDouble() * r.width())), r.center().y()};
        }
        // Any part other than the two arrow names is taken as the slider.
        const QStyle::SubControl sub = part == "leftArrow"    ? QStyle::SC_ScrollBarSubLine
                                       : part == "rightArrow" ? QStyle::SC_ScrollBarAddLine
                                                              : QStyle::SC_ScrollBarSlider;
        return bar.mapTo(&w, scrollBarPart(bar, sub).center());
    }

    // The classroom menu opened as a user opens it, on the picture, and the entry of that
    // name clicked.
    void menuEntry(const QString& name) {
        // The last item with this name wins; the QVERIFY2 below fails the row if no item has the
        // name or the item is not offered on the desktop.
        const classroommenu::Item* item = nullptr;
        for (const classroommenu::Item& i : classroommenu::items()) {
            if (QString::fromUtf8(i.name.data(), qsizetype(i.name.size())) == name)
                item = &i;
        }
        QVERIFY2(item && classroommenu::offers(*item, classroommenu::kDesktop), qPrintable(name));
        QMenu& menu = w.pictureMenu().menu();
        // The menu is opened with a right click at the centre of the picture control "P", as a
        // user would open it.
        QTest::mouseClick(win, Qt::RightButton, {}, place(QJsonValue("P")));
        QTRY_VERIFY(menu.isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        // actionGeometry is in the menu's own coordinates, which is why the click below goes to
        // the menu's window and not to the main window.
        const QRect at = menu.actionGeometry(&w.pictureMenu().action(item->entry));
        QVERIFY(!at.isEmpty());
        QTest::mouseClick(menu.windowHandle(), Qt::LeftButton, {}, at.center());
        QTRY_VERIFY(!menu.isVisible());
        QTest::qWait(100);
    }

    void key(const QString& name) {
        // Only these key names are known; any other name fails the row instead of sending nothing.
        static const QHash<QString, Qt::Key> keys{{"Left", Qt::Key_Left},
                                                  {"Right", Qt::Key_Right},
                                                  {"Up", Qt::Key_Up},
                                                  {"Down", Qt::Key_Down},
                                                  {"PageUp", Qt::Key_PageUp},
                                                  {"PageDown", Qt::Key_PageDown},
                                                  {"Home", Qt::Key_Home},
                                                  {"End", Qt::Key_End},
                                                  {"Space", Qt::Key_Space},
                                                  {"Tab", Qt::Key_Tab},
                                                  {"a", Qt::Key_A}};
        QVERIFY2(keys.contains(name), qPrintable(name));
        QTest::keyClick(win, keys[name]);
    }

    // Qt Test has no wheel for a window; the event goes where the window system would send it,
    // to the widget under the pointer, and on to its parents if that one ignores it.
    void wheel(QPoint at, int notches) {
        // childAt gives the deepest widget under the point; over no child at all, the window
        // itself gets the event.
        QWidget* target = w.childAt(at);
        if (!target)
            target = &w;
        const QPoint local = target->mapFrom(&w, at);
        // Each notch is 120 units of angle delta on the y axis and no pixel delta, so notches -2
        // send -240.
        QWheelEvent event(QPointF(local), QPointF(target->mapToGlobal(local)), QPoint(),
                          QPoint(0, 120 * notches), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                          false);
        // Marking the event spontaneous makes the widgets treat it as input from the window
        // system; notify then passes an ignored wheel event on to the parents, and processEvents
        // runs what the handlers posted.
        QSpontaneKeyEvent::setSpontaneous(&event);
        QApplication::instance()->notify(target, &event);
        QApplication::processEvents();
    }

    MainWindow& w;
    QWindow* win;
    QPoint pressedAt;
    QPoint last;
};

// The name of the control that has the focus, or what else has it.
QString focusName(MainWindow& w) {
    // Only the picture, scroll bars and check boxes of design::kControls get a control name; any
    // other focus widget is named by its class, and no focus gives "nothing".
    QWidget* focus = QApplication::focusWidget();
    if (focus == &w.picture())
        return "P";
    for (const design::Control& c : design::kControls) {
        const std::string name(c.name);
        if (c.kind == design::Kind::ScrollBar && focus == &w.scrollBar(name))
            return QString::fromStdString(name);
        if (c.kind == design::Kind::CheckBox && focus == &w.checkBox(name))
            return QString::fromStdString(name);
    }
    return focus ? QString("a %1").arg(focus->metaObject()->className()) : QString("nothing");
}

// The widget must first show the model's value; then a number is compared exactly, while an object
// gives an inclusive range with an optional grid, e.g. min 900, max 1100, multipleOf 100 accepts
// 1000 but not 1050.
void verifyBar(MainWindow& w, const QString& name, const QJsonValue& expected) {
    ScrollBarView& bar = w.scrollBar(name.toStdString());
    const int value = bar.model().Value();
    QCOMPARE(bar.value(), value); // the widget shows what the model holds
    if (!expected.isObject()) {
        QCOMPARE(value, expected.toInt());
        return;
    }
    const QJsonObject range = expected.toObject();
    const int min = range["min"].toInt(), max = range["max"].toInt();
    QVERIFY2(
        value >= min && value <= max,
        qPrintable(QString("%1 = %2, expected %3 .. %4").arg(name).arg(value).arg(min).arg(max)));
    if (range.contains("multipleOf"))
        QVERIFY2(value % range["multipleOf"].toInt() == 0,
                 qPrintable(QString("%1 = %2 is off its grid").arg(name).arg(value)));
}

// The names are sorted so the table's order does not matter; a missing value gives an empty list,
// so a row without "greyed" expects no greyed box.
QStringList names(const QJsonValue& list) {
    QStringList out;
    for (const QJsonValue& v : list.toArray())
        out << v.toString();
    out.sort();
    return out;
}

} // namespace

void TestScenarios::initTestCase() {
    // The German default locale makes QLocale() below write decimal commas, e.g. "36,0".
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

void TestScenarios::scenario_data() {
    QTest::addColumn<QJsonObject>("row");
    for (const QJsonValue& v : scenarios())
        QTest::newRow(qPrintable(v["name"].toString())) << v.toObject();
}

// Each row gets a new window, active before the first step so keys reach its focus; steps stop at
// the first failure, since a failed check inside Runner returns only from Runner's method.
void TestScenarios::scenario() {
    QFETCH(QJsonObject, row);
    MainWindow w;
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    Runner runner(w);
    for (const QJsonValue& step : row["steps"].toArray()) {
        runner.run(step.toObject());
        if (QTest::currentTestFailed())
            return;
    }

    const QJsonObject expect = row["expect"].toObject();
    // Bars the row does not name must still hold these start values.
    const QJsonObject start{{"HScroll1", 6000}, {"HScroll2", 1000}, {"HScroll3", 100}};
    for (const QString bar : {"HScroll1", "HScroll2", "HScroll3"})
        verifyBar(w, bar, expect.contains(bar) ? expect[bar] : start[bar]);

    QStringList checked, greyed;
    for (const QString& name : kBoxes) {
        CheckBoxView& box = w.checkBox(name.toStdString());
        // The widget's ticked and enabled states must match its model before the model's values
        // are collected.
        QCOMPARE(box.isChecked(), box.model().Value() == 1);
        QCOMPARE(box.isEnabled(), box.model().Enabled());
        if (box.model().Value() == 1)
            checked << name;
        if (!box.model().Enabled())
            greyed << name;
    }
    checked.sort();
    greyed.sort();
    // At the start every box in kBoxes is ticked except cPrj and Check1.
    const QStringList startChecked{"cP", "cWny", "cKB", "cP1", "cWM", "cP2", "cWE"};
    QCOMPARE(
        checked, expect.contains("checked") ? names(expect["checked"]) : [&] {
            QStringList s = startChecked;
            s.sort();
            return s;
        }());
    QCOMPARE(greyed, names(expect["greyed"]));

    // The e label and the readout's M line follow the bars whatever the row says.
    const Form1& form = w.form();
    // e is HScroll1's value over 10000, e.g. 6000 gives "e = 0,6".
    QCOMPARE(w.label("Label1").text(), "e = " + germanNumber(form.HScroll1.Value() / 10000.0));
    const QStringList readout = w.label("Label10").text().split('\n');
    // M in degrees is HScroll2's value times 360 over 10000, e.g. 1000 gives 36, written "M =
    // 36,0°" with one decimal.
    const double m = form.HScroll2.Value() * 360.0 / 10000;
    QCOMPARE(readout.value(0), "M = " + QLocale().toString(m, 'f', 1) + "°");
    if (expect.contains("readout")) {
        QStringList lines;
        for (const QJsonValue& v : expect["readout"].toArray())
            lines << v.toString();
        QCOMPARE(readout, lines);
    } else if (!expect.contains("HScroll1") && !expect.contains("HScroll2")) {
        QCOMPARE(readout, (QStringList{"M = 36,0°", "E = 67,8°", "v = 106,7°"}));
    }

    // A missing "diagram" means closed; the form's flag and the diagram window's visibility must
    // both agree with it.
    const bool diagram = expect["diagram"].toBool(false);
    QCOMPARE(w.form().diagramOpen(), diagram);
    QCOMPARE(w.diagram().isVisible(), diagram);

    // Without "focus" in the row, the focus must be on HScroll1, and no popup menu may be left
    // open.
    QCOMPARE(focusName(w), expect.contains("focus") ? expect["focus"].toString() : "HScroll1");
    QVERIFY2(!QApplication::activePopupWidget(), "a menu is still open");
}

QTEST_MAIN(TestScenarios)
#include "tst_scenarios.moc"

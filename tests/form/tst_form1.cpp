#include "appid.h"
#include "design.h"
#include "form1.h"
#include "nullsurface.h"
#include "palette.h"
#include "twips.h"

#include <QtTest>

#include <cmath>
#include <csignal>
#include <deque>
#include <functional>
#include <memory>

#include <sys/wait.h>
#include <unistd.h>

// The window's behaviour without a display: handlers, cascades and redraw counts, interlocks,
// the timer, the scroll bars' keys and drags, DoEvents nesting, start-up.
class TestForm1 : public QObject {
    Q_OBJECT

private slots:
    void designState();
    void startUp();
    void designTable();
    void focusOrder();
    void everyRowHasItsModel();
    void namesOutsideTheDesignEndTheProgram_data();
    void namesOutsideTheDesignEndTheProgram();
    void designFacts();

    void cascade_data();
    void cascade();
    void interlocks();

    void timerTick_data();
    void timerTick();
    void animationSwitch();
    void speedTakesEffectAtNextTick();

    void eLabel_data();
    void eLabel();
    void readoutSeparator_data();
    void readoutSeparator();
    void resizeAndMinimise();

    void keys_data();
    void keys();
    void thumbDrag_data();
    void thumbDrag();

    void doEventsRunsWaitingHandlersInside();
    void doEventsFloodEndsWithNewestValue();
};

namespace {

// A window's logic on a surface that draws nothing, with a log of the handlers in the order
// they are entered and "zeichnen" for each finished redraw.
struct Fixture {
    NullSurface surface;
    Form1 form;
    QStringList log;

    explicit Fixture(const std::string& separator = ".") : form(surface, separator) {
        form.handlerEntered = [this](std::string_view name) {
            log << QString::fromUtf8(name.data(), qsizetype(name.size()));
        };
        form.redrawn = [this] { log << QStringLiteral("zeichnen"); };
    }

    // As a front end starts the window: Load, then the first Resize when it is shown.
    void start() {
        form.Form_Load();
        form.Form_Resize();
        log.clear();
    }
};

CheckBox& boxNamed(Form1& form, const QString& name) {
    return form.checkBox(name.toStdString());
}

QString caption(const Label& label) {
    return QString::fromStdString(label.Caption());
}

// Label1's top edge, 7530 twips, in centimetres as the window reports it.
const float T = static_cast<float>(7530 * 2.54 / 1440);

} // namespace

void TestForm1::designState() {
    Fixture f;
    Form1& form = f.form;
    QCOMPARE(form.redrawCount(), 0);
    QCOMPARE(caption(form.Label1), QStringLiteral("e = 0"));
    QCOMPARE(caption(form.Label10), QString());
    QVERIFY(form.readout().empty());
    QCOMPARE(form.HScroll1.Value(), 0);
    QCOMPARE(form.HScroll1.Max(), 9999);
    QCOMPARE(form.HScroll2.Value(), 0);
    QCOMPARE(form.HScroll2.Max(), 10000);
    QCOMPARE(form.HScroll3.Value(), 100);
    QCOMPARE(form.HScroll3.Min(), 1);
    QCOMPARE(form.HScroll3.Max(), 250);
    QCOMPARE(form.HScroll3.LargeChange(), 1);
    QCOMPARE(form.Check1.Value(), 0);
    QVERIFY(!form.Timer1.Enabled());
    QCOMPARE(form.Timer1.Interval(), 25);
    QCOMPARE(form.orbit().e, 0.0);
    QCOMPARE(form.orbit().a, 0.0);
    QCOMPARE(form.orbit().b, 0.0);
    QCOMPARE(f.surface.refreshes, 0);
}

void TestForm1::startUp() {
    Fixture f;
    Form1& form = f.form;
    form.Form_Load();
    form.Form_Resize();
    // Load sets e (redraw at time 0), then the time (redraw at 1000); showing resizes.
    QCOMPARE(f.log, (QStringList{"Form_Load", "HScroll1_Change", "zeichnen", "HScroll2_Change",
                                 "zeichnen", "Form_Resize", "zeichnen"}));
    QCOMPARE(form.redrawCount(), 3);
    QCOMPARE(f.surface.refreshes, 3);

    QCOMPARE(form.HScroll1.Value(), 6000);
    QCOMPARE(form.HScroll2.Value(), 1000);
    QCOMPARE(form.HScroll3.Value(), 100);
    QCOMPARE(caption(form.Label1), QStringLiteral("e = 0.6"));
    QCOMPARE(caption(form.Label10), QStringLiteral("M = 36.0°\r\nE = 67.8°\r\nv = 106.7°"));
    // The angles the label shows, as the spoken texts take them.
    QCOMPARE(QString::fromStdString(form.readout().ny), QStringLiteral("106.7°"));
    QCOMPARE(form.orbit().e, 0.6);
    QCOMPARE(form.Label1.Top(), T);
    QCOMPARE(form.orbit().a, static_cast<double>(T) * 0.45);
    QCOMPARE(form.orbit().my, static_cast<double>(T) * 0.5);
    QCOMPARE(form.orbit().mx, static_cast<double>(T) * 0.5 + 1);
    QVERIFY(std::abs(form.orbit().b - 4.78) < 0.005);
    QCOMPARE(form.Check1.Value(), 0);
    QVERIFY(!form.Timer1.Enabled());
    for (CheckBox* box : {&form.cP, &form.cWny, &form.cKB, &form.cP1, &form.cWM, &form.cP2,
                          &form.cWE, &form.cPrj}) {
        const QString name = QString::fromUtf8(box->design().name.data());
        QVERIFY2(box->Enabled(), qPrintable(name));
        QCOMPARE(box->Value(), box == &form.cPrj ? 0 : 1);
    }
}

void TestForm1::designTable() {
    const design::Window& w = design::kWindow;
    QCOMPARE(twips::toPixels(w.width), 775);
    QCOMPARE(twips::toPixels(w.height), 614);

    QSet<QString> names;
    int tab = 0;
    for (const design::Control& c : design::kControls) {
        const QString name = QString::fromUtf8(c.name.data(), qsizetype(c.name.size()));
        QVERIFY2(!names.contains(name), qPrintable(name));
        names.insert(name);
        if (c.kind == design::Kind::Timer)
            continue;
        // Listed in tab order, every control inside the window.
        QCOMPARE(c.tabIndex, tab++);
        QVERIFY2(c.left >= 0 && c.top >= 0 && c.left + c.width <= w.width &&
                     c.top + c.height <= w.height,
                 qPrintable(name));
        QVERIFY2(c.font.points > 0, qPrintable(name));
    }
    QCOMPARE(names.size(), 25);
    QCOMPARE(twips::toCm(design::control("Label1").top), T);
    // The picture box is 579 x 494 logical pixels.
    QCOMPARE(twips::toPixels(design::control("P").width), 579);
    QCOMPARE(twips::toPixels(design::control("P").height), 494);
}

void TestForm1::focusOrder() {
    QStringList order;
    for (const design::Control& c : design::kControls) {
        if (design::takesFocus(c))
            order << QString::fromUtf8(c.name.data(), qsizetype(c.name.size()));
    }
    QCOMPARE(order, (QStringList{"HScroll1", "HScroll2", "Check1", "HScroll3", "cKB", "cP1",
                                 "cP2", "cWM", "cWE", "cWny", "P", "cP", "cPrj"}));
    // Where both front ends put the focus when the window opens.
    const design::Control& first = design::firstFocus();
    QCOMPARE(QString::fromUtf8(first.name.data(), qsizetype(first.name.size())), order.front());
    QCOMPARE(&first, &design::control("HScroll1"));
}

// Both front ends build their views by walking the design and asking for each row's model.
void TestForm1::everyRowHasItsModel() {
    NullSurface surface;
    Form1 form(surface, ".");
    int found = 0;
    for (const design::Control& c : design::kControls) {
        const void* model = nullptr;
        switch (c.kind) {
        case design::Kind::ScrollBar:
            model = &form.scrollBar(c.name).design();
            break;
        case design::Kind::CheckBox:
            model = &form.checkBox(c.name).design();
            break;
        case design::Kind::Label:
            model = &form.label(c.name).design();
            break;
        case design::Kind::Timer:
            model = &form.Timer1.design();
            break;
        case design::Kind::PictureBox:
            QCOMPARE(&form.P, static_cast<Surface*>(&surface));
            model = &c;
            break;
        }
        // The model holds this very row, not a copy or another control's.
        QVERIFY2(model == &c, c.name.data());
        ++found;
    }
    QCOMPARE(found, 25);
}

void TestForm1::namesOutsideTheDesignEndTheProgram_data() {
    QTest::addColumn<QString>("asked"); // which lookup
    QTest::addColumn<QString>("name");
    QTest::newRow("unknown name") << "checkBox" << "cX";
    QTest::newRow("empty name") << "label" << "";
    QTest::newRow("case differs") << "checkBox" << "ckb";
    QTest::newRow("label as a box") << "checkBox" << "Label1";
    QTest::newRow("box as a bar") << "scrollBar" << "cKB";
    QTest::newRow("bar as a label") << "label" << "HScroll1";
    QTest::newRow("picture box") << "label" << "P";
    QTest::newRow("timer") << "scrollBar" << "Timer1";
}

// A front end that asks for a control the design does not have must not go on with a null
// model: the program ends at once, as it does for an unknown design row.
void TestForm1::namesOutsideTheDesignEndTheProgram() {
    QFETCH(QString, asked);
    QFETCH(QString, name);
    const std::string n = name.toStdString();
    NullSurface surface;
    Form1 form(surface, ".");
    int said[2];
    QCOMPARE(pipe(said), 0);
    const pid_t child = fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        dup2(said[1], STDERR_FILENO);
        if (asked == "checkBox")
            form.checkBox(n);
        else if (asked == "scrollBar")
            form.scrollBar(n);
        else
            form.label(n);
        _exit(0);
    }
    close(said[1]);
    std::string message;
    char buffer[256];
    for (ssize_t got; (got = read(said[0], buffer, sizeof buffer)) > 0;)
        message.append(buffer, std::size_t(got));
    close(said[0]);
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    QVERIFY(WIFSIGNALED(status));
    QCOMPARE(WTERMSIG(status), SIGABRT);
    // The line names what was asked for, so that the mistake is found without a debugger.
    QVERIFY2(message.find("\"" + n + "\"") != std::string::npos, message.c_str());
}

// What both front ends read from the design instead of stating it themselves.
void TestForm1::designFacts() {
    // Window, text and option fonts in whole pixels, as the window shows them.
    QCOMPARE(design::pixelSize(design::kWindow.font), 13);
    QCOMPARE(design::pixelSize(design::control("Label7").font), 12);
    QCOMPARE(design::pixelSize(design::control("cKB").font), 11);
    QCOMPARE(design::pictureSize().width, 579);
    QCOMPARE(design::pictureSize().height, 494);
    QCOMPARE(design::windowSize().width, 775);
    QCOMPARE(design::windowSize().height, 614);
    // The installed app's colour, written by the build, is the window's.
    QCOMPARE(design::kThemeColour, palette::kStandard.background);
    // The e bar's ends and start, to the bit as the orbit tests compute them.
    QCOMPARE(design::eccentricity(0), 0.0);
    QCOMPARE(design::eccentricity(6000), 6000 / 10000.0);
    QCOMPARE(design::eccentricity(9999), 9999 / 10000.0);
    QVERIFY(design::eccentricity(design::control("HScroll1").max) < 1);
}

void TestForm1::cascade_data() {
    QTest::addColumn<QString>("clicked");
    QTest::addColumn<QStringList>("uncheckedBefore"); // written to 0 before the click
    QTest::addColumn<QStringList>("handlers");
    const QString z = QStringLiteral("zeichnen");
    QTest::newRow("cKB") << "cKB" << QStringList{} << QStringList{"cKB_Click", z};
    QTest::newRow("cP, cWny differs")
        << "cP" << QStringList{} << QStringList{"cP_Click", "cWny_Click", z, z};
    QTest::newRow("cP, cWny already equal")
        << "cP" << QStringList{"cWny"} << QStringList{"cP_Click", z};
    QTest::newRow("cP checked again, cWny follows")
        << "cP" << QStringList{"cP"} << QStringList{"cP_Click", "cWny_Click", z, z};
    QTest::newRow("cP1, cWM differs")
        << "cP1" << QStringList{} << QStringList{"cP1_Click", "cWM_Click", z, z};
    QTest::newRow("cP1, cWM already equal")
        << "cP1" << QStringList{"cWM"} << QStringList{"cP1_Click", z};
    QTest::newRow("cP2, cWE differs")
        << "cP2" << QStringList{} << QStringList{"cP2_Click", "cWE_Click", z, z};
    QTest::newRow("cP2, cWE already equal")
        << "cP2" << QStringList{"cWE"} << QStringList{"cP2_Click", z};
    QTest::newRow("cWny") << "cWny" << QStringList{} << QStringList{"cWny_Click", z};
    QTest::newRow("cWM") << "cWM" << QStringList{} << QStringList{"cWM_Click", z};
    QTest::newRow("cWE") << "cWE" << QStringList{} << QStringList{"cWE_Click", z};
    QTest::newRow("cPrj") << "cPrj" << QStringList{} << QStringList{"cPrj_Click", z};
    QTest::newRow("Check1 does not redraw") << "Check1" << QStringList{}
                                            << QStringList{"Check1_Click"};
}

void TestForm1::cascade() {
    QFETCH(QString, clicked);
    QFETCH(QStringList, uncheckedBefore);
    QFETCH(QStringList, handlers);
    Fixture f;
    f.start();
    for (const QString& name : uncheckedBefore)
        boxNamed(f.form, name).setValue(0);
    f.log.clear();
    const int redrawsBefore = f.form.redrawCount();
    CheckBox& box = boxNamed(f.form, clicked);
    const int before = box.Value();
    QVERIFY(box.toggle());
    QCOMPARE(box.Value(), 1 - before);
    QCOMPARE(f.log, handlers);
    QCOMPARE(f.form.redrawCount() - redrawsBefore, int(handlers.count(QStringLiteral("zeichnen"))));
    // A planet box hands its value on to its angle box, never the other way.
    const std::pair<const char*, const char*> copies[] = {
        {"cP", "cWny"}, {"cP1", "cWM"}, {"cP2", "cWE"}};
    for (const auto& [planet, angle] : copies) {
        if (clicked == QLatin1String(planet))
            QCOMPARE(boxNamed(f.form, angle).Value(), box.Value());
        if (clicked == QLatin1String(angle))
            QCOMPARE(boxNamed(f.form, planet).Value(), 1);
    }
}

void TestForm1::interlocks() {
    Fixture f;
    f.start();
    Form1& form = f.form;
    CheckBox* const governed[] = {&form.cP1, &form.cP2, &form.cWE, &form.cWM, &form.cPrj};
    QVERIFY(form.cKB.toggle());
    QCOMPARE(f.log, (QStringList{"cKB_Click", "zeichnen"}));
    for (CheckBox* box : governed) {
        QVERIFY(!box->Enabled());
        // Greyed, but the check mark stays; the redraw sees both.
        QCOMPARE(box->Value(), box == &form.cPrj ? 0 : 1);
    }
    const DisplayOptions options = form.displayOptions();
    QCOMPARE(options.planet1.value, 1);
    QVERIFY(!options.planet1.enabled);
    QVERIFY(!options.projection.enabled);
    QVERIFY(options.planet.enabled);
    QVERIFY(form.cP.Enabled());
    QVERIFY(form.cWny.Enabled());
    QVERIFY(form.cKB.Enabled());

    // A greyed box takes no clicks.
    f.log.clear();
    QVERIFY(!form.cP1.toggle());
    QVERIFY(!form.cPrj.toggle());
    QCOMPARE(f.log, QStringList{});
    QCOMPARE(form.cP1.Value(), 1);
    QCOMPARE(form.cPrj.Value(), 0);

    // The planet still hands its value to cWny, which is never greyed.
    QVERIFY(form.cP.toggle());
    QCOMPARE(form.cWny.Value(), 0);

    f.log.clear();
    QVERIFY(form.cKB.toggle());
    QCOMPARE(f.log, (QStringList{"cKB_Click", "zeichnen"}));
    for (CheckBox* box : governed) {
        QVERIFY(box->Enabled());
        QCOMPARE(box->Value(), box == &form.cPrj ? 0 : 1);
    }
}

void TestForm1::timerTick_data() {
    QTest::addColumn<int>("time");
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("next");
    QTest::newRow("start speed") << 1000 << 100 << 1100;
    QTest::newRow("9900 + 100 wraps to 0") << 9900 << 100 << 0;
    QTest::newRow("9999 + 1 wraps to 0") << 9999 << 1 << 0;
    QTest::newRow("9950 + 100 wraps to 50") << 9950 << 100 << 50;
    QTest::newRow("10000 + 100 gives 100") << 10000 << 100 << 100;
    QTest::newRow("0 + 250") << 0 << 250 << 250;
    QTest::newRow("9999 + 250 wraps to 249") << 9999 << 250 << 249;
}

void TestForm1::timerTick() {
    QFETCH(int, time);
    QFETCH(int, speed);
    QFETCH(int, next);
    Fixture f;
    f.start();
    f.form.HScroll2.setValue(time);
    f.form.HScroll3.setValue(speed);
    f.form.Check1.setValue(1);
    f.log.clear();
    f.form.Timer1.tick();
    QCOMPARE(f.form.HScroll2.Value(), next);
    // Exactly one redraw per tick, from the Change that the write runs.
    QCOMPARE(f.log, (QStringList{"Timer1_Timer", "HScroll2_Change", "zeichnen"}));
}

void TestForm1::animationSwitch() {
    Fixture f;
    f.start();
    Form1& form = f.form;
    QVERIFY(form.Check1.toggle());
    QCOMPARE(f.log, QStringList{"Check1_Click"});
    QVERIFY(form.Timer1.Enabled());
    form.Timer1.tick();
    form.Timer1.tick();
    QCOMPARE(form.HScroll2.Value(), 1200);

    QVERIFY(form.Check1.toggle());
    QVERIFY(!form.Timer1.Enabled());
    f.log.clear();
    // A tick that was already on its way when the box was unchecked changes nothing.
    form.Timer1.tick();
    QCOMPARE(form.HScroll2.Value(), 1200);
    QCOMPARE(f.log, QStringList{});

    // Checked again, the animation goes on from where it stopped.
    QVERIFY(form.Check1.toggle());
    form.Timer1.tick();
    QCOMPARE(form.HScroll2.Value(), 1300);
}

void TestForm1::speedTakesEffectAtNextTick() {
    Fixture f;
    f.start();
    f.form.HScroll3.setValue(7);
    // The speed bar has no handler: nothing is redrawn.
    QCOMPARE(f.log, QStringList{});
    f.form.Check1.setValue(1);
    f.form.Timer1.tick();
    QCOMPARE(f.form.HScroll2.Value(), 1007);
}

void TestForm1::eLabel_data() {
    QTest::addColumn<QString>("separator");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("caption");
    QTest::newRow("point, 0") << "." << 0 << "e = 0";
    QTest::newRow("point, start") << "." << 6000 << "e = 0.6";
    QTest::newRow("point, smallest step") << "." << 1 << "e = 0.0001";
    QTest::newRow("point, largest") << "." << 9999 << "e = 0.9999";
    QTest::newRow("point, 0.1234") << "." << 1234 << "e = 0.1234";
    QTest::newRow("point, 0.05") << "." << 500 << "e = 0.05";
    QTest::newRow("comma, 0") << "," << 0 << "e = 0";
    QTest::newRow("comma, start") << "," << 6000 << "e = 0,6";
    QTest::newRow("comma, smallest step") << "," << 1 << "e = 0,0001";
    QTest::newRow("comma, largest") << "," << 9999 << "e = 0,9999";
}

void TestForm1::eLabel() {
    QFETCH(QString, separator);
    QFETCH(int, value);
    QFETCH(QString, caption);
    Fixture f(separator.toStdString());
    f.start();
    if (value == f.form.HScroll1.Value())
        f.form.HScroll1.setValue(value + 1);
    f.log.clear();
    f.form.HScroll1.setValue(value);
    QCOMPARE(f.log, (QStringList{"HScroll1_Change", "zeichnen"}));
    QCOMPARE(::caption(f.form.Label1), caption);
    QCOMPARE(f.form.orbit().e, value / 10000.0);
    QCOMPARE(f.form.orbit().b, f.form.orbit().a * std::sqrt(1 - std::pow(value / 10000.0, 2)));
}

void TestForm1::readoutSeparator_data() {
    QTest::addColumn<QString>("separator");
    QTest::addColumn<int>("time");
    QTest::addColumn<QString>("readout");
    QTest::newRow("point, start") << "." << 1000 << "M = 36.0°\r\nE = 67.8°\r\nv = 106.7°";
    QTest::newRow("comma, start") << "," << 1000 << "M = 36,0°\r\nE = 67,8°\r\nv = 106,7°";
    QTest::newRow("comma, quarter") << "," << 2500 << "M = 90,0°\r\nE = 119,8°\r\nv = 147,7°";
    QTest::newRow("point, time 0") << "." << 0 << "M = 0.0°\r\nE = 0.0°\r\nv = 0.0°";
    QTest::newRow("point, end of the scale")
        << "." << 10000 << "M = 360.0°\r\nE = 360.0°\r\nv = 360.0°";
}

void TestForm1::readoutSeparator() {
    QFETCH(QString, separator);
    QFETCH(int, time);
    QFETCH(QString, readout);
    Fixture f(separator.toStdString());
    f.start();
    f.form.HScroll2.setValue(time);
    QCOMPARE(caption(f.form.Label10), readout);
}

void TestForm1::resizeAndMinimise() {
    Fixture f;
    f.start();
    const OrbitState before = f.form.orbit();
    f.form.WindowState = 1;
    f.form.Form_Resize();
    QCOMPARE(f.log, QStringList{"Form_Resize"});

    f.log.clear();
    f.form.WindowState = 0;
    f.form.Form_Resize();
    QCOMPARE(f.log, (QStringList{"Form_Resize", "zeichnen"}));
    QCOMPARE(f.form.orbit().a, before.a);
    QCOMPARE(f.form.orbit().b, before.b);
    QCOMPARE(f.form.orbit().mx, before.mx);
    QCOMPARE(f.form.orbit().my, before.my);
}

void TestForm1::keys_data() {
    using Key = ScrollBar::Key;
    QTest::addColumn<QString>("bar");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("expected");
    QTest::addColumn<QStringList>("handlers");
    const QStringList e{"HScroll1_Change", "zeichnen"};
    const QStringList t{"HScroll2_Change", "zeichnen"};
    QTest::newRow("e, Right") << "HScroll1" << int(Key::Right) << 6001 << e;
    QTest::newRow("e, Page Up") << "HScroll1" << int(Key::PageUp) << 5900 << e;
    QTest::newRow("e, Home") << "HScroll1" << int(Key::Home) << 0 << e;
    QTest::newRow("e, End") << "HScroll1" << int(Key::End) << 9999 << e;
    QTest::newRow("time, Right") << "HScroll2" << int(Key::Right) << 1001 << t;
    QTest::newRow("time, Page Up") << "HScroll2" << int(Key::PageUp) << 900 << t;
    QTest::newRow("time, End") << "HScroll2" << int(Key::End) << 10000 << t;
    QTest::newRow("speed, Right") << "HScroll3" << int(Key::Right) << 101 << QStringList{};
    QTest::newRow("speed, Page Down") << "HScroll3" << int(Key::PageDown) << 101 << QStringList{};
    QTest::newRow("speed, End") << "HScroll3" << int(Key::End) << 250 << QStringList{};
}

void TestForm1::keys() {
    QFETCH(QString, bar);
    QFETCH(int, key);
    QFETCH(int, expected);
    QFETCH(QStringList, handlers);
    Fixture f;
    f.start();
    ScrollBar& target = f.form.scrollBar(bar.toStdString());
    QVERIFY(target.key(ScrollBar::Key(key)));
    QCOMPARE(target.Value(), expected);
    QCOMPARE(f.log, handlers);
}

void TestForm1::thumbDrag_data() {
    QTest::addColumn<QString>("bar");
    QTest::addColumn<QString>("scroll");
    QTest::addColumn<QString>("change");
    QTest::newRow("eccentricity") << "HScroll1" << "HScroll1_Scroll" << "HScroll1_Change";
    QTest::newRow("time") << "HScroll2" << "HScroll2_Scroll" << "HScroll2_Change";
}

void TestForm1::thumbDrag() {
    QFETCH(QString, bar);
    QFETCH(QString, scroll);
    QFETCH(QString, change);
    Fixture f;
    f.start();
    ScrollBar& target = f.form.scrollBar(bar.toStdString());
    QStringList labels;
    QStringList readouts;
    f.form.redrawn = [&] {
        f.log << QStringLiteral("zeichnen");
        labels << caption(f.form.Label1);
        readouts << caption(f.form.Label10).section(QStringLiteral("\r\n"), 0, 0);
    };
    const int start = target.Value();
    target.beginDrag();
    target.dragTo(start + 321);
    target.dragTo(start + 1234);
    // Each position is applied in full while the thumb moves, with no Change of its own.
    const QStringList step{scroll, change, QStringLiteral("zeichnen")};
    QCOMPARE(f.log, step + step);
    target.endDrag();
    const QStringList release{change, QStringLiteral("zeichnen")};
    QCOMPARE(f.log, step + step + release);
    QCOMPARE(target.Value(), start + 1234);

    if (bar == QLatin1String("HScroll1")) {
        // The label followed the thumb: Value was already there when Scroll ran.
        QCOMPARE(labels, (QStringList{"e = 0.6321", "e = 0.7234", "e = 0.7234"}));
    } else {
        // The readout followed the time: M = 360° * Value / 10000.
        QCOMPARE(readouts, (QStringList{"M = 47.6°", "M = 80.4°", "M = 80.4°"}));
    }
}

// DoEvents runs the handlers of waiting events inside HScroll1_Change: a tick and a click that
// waited are handled before the change returns.
void TestForm1::doEventsRunsWaitingHandlersInside() {
    Fixture f;
    f.start();
    Form1& form = f.form;
    std::deque<std::function<void()>> waiting;
    form.DoEvents = [&] {
        while (!waiting.empty()) {
            auto event = std::move(waiting.front());
            waiting.pop_front();
            event();
        }
    };
    form.Check1.setValue(1);
    waiting.push_back([&] { form.Timer1.tick(); });
    waiting.push_back([&] { form.cPrj.toggle(); });
    f.log.clear();
    form.HScroll1.setValue(5000);
    QCOMPARE(f.log, (QStringList{"HScroll1_Change", "zeichnen", "Timer1_Timer",
                                 "HScroll2_Change", "zeichnen", "cPrj_Click", "zeichnen"}));
    QCOMPARE(form.HScroll2.Value(), 1100);
    QCOMPARE(form.cPrj.Value(), 1);
}

// A flood of thumb positions, each of which nests one more HScroll1_Change inside the last
// one's DoEvents, as an event loop that hands out one event per call does. The nesting stays
// bounded, every position is applied in order, and the window ends on the newest one.
void TestForm1::doEventsFloodEndsWithNewestValue() {
    Fixture f;
    f.start();
    Form1& form = f.form;
    std::deque<int> positions;
    for (int i = 1; i <= 1000; ++i)
        positions.push_back(6000 + i);
    int depth = 0;
    int deepest = 0;
    QList<int> applied;
    form.handlerEntered = [&](std::string_view name) {
        if (name == "HScroll1_Change")
            applied << form.HScroll1.Value();
    };
    form.DoEvents = [&] {
        ++depth;
        deepest = std::max(deepest, depth);
        // One waiting event per call.
        if (!positions.empty()) {
            const int next = positions.front();
            positions.pop_front();
            form.HScroll1.dragTo(next);
        }
        --depth;
    };
    form.HScroll1.beginDrag();
    form.HScroll1.dragTo(7001); // the first position starts the chain
    // Whatever the bound left waiting, the event loop hands out afterwards.
    while (!positions.empty())
        form.DoEvents();
    form.HScroll1.endDrag();

    QVERIFY2(deepest <= 17, qPrintable(QString::number(deepest)));
    QCOMPARE(applied.size(), 1 + 1000 + 1); // the first, the flood, the release
    for (int i = 1; i <= 1000; ++i)
        QCOMPARE(applied.at(i), 6000 + i);
    QCOMPARE(form.HScroll1.Value(), 7000);
    QCOMPARE(form.orbit().e, 0.7);
    QCOMPARE(caption(form.Label1), QStringLiteral("e = 0.7"));
}

QTEST_APPLESS_MAIN(TestForm1)
#include "tst_form1.moc"

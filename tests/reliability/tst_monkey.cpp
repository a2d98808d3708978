// A seeded random student: at least 50,000 actions on the window's widgets through Qt Test
// (clicks on every check box, enabled or not; keys on whatever has the focus, mostly the
// scroll bars; Tab and Shift+Tab; clicks on the bars' arrows and beside their thumbs; thumb
// drags; timer ticks, also while the animation is stopped; minimise and restore), with the
// invariants of invariants.h checked after each one.
//
// The run depends on the seed alone: the window's timer runs while the animation is on, but
// its ticks are held back and ticks come from the monkey. A failure, a crash or a sanitizer
// report prints the seed and the action number; KEPLER_MONKEY_SEED=<seed> replays it,
// KEPLER_MONKEY_ACTIONS=<n> changes the count.

#include "../desktop/mousedrag.h"
#include "crashnote.h"
#include "heldtimer.h"
#include "invariants.h"
#include "mainwindow.h"

#include <QtTest>

#include <cstdio>
#include <iterator>
#include <random>
#include <string_view>
#include <utility>

class TestMonkey : public QObject {
    Q_OBJECT

private slots:
    void randomStudent();
};

namespace {

constexpr unsigned kDefaultSeed = 20240613;
constexpr long kDefaultActions = 50000;

long environmentNumber(const char* name, long fallback) {
    bool ok = false;
    const long value = qEnvironmentVariable(name).toLong(&ok);
    return ok ? value : fallback;
}

class Monkey {
public:
    Monkey(MainWindow& mainWindow, unsigned startSeed)
        : window(mainWindow), form(mainWindow.form()), seed(startSeed), random(startSeed) {}

    // Does action number `n` and returns what it was.
    QString act(long n);
    // What the last action itself broke, beyond the invariants: empty when nothing.
    QString broken;

private:
    int below(int n) { return int(random() % unsigned(n)); }
    // Tells a crash what is about to happen.
    const QString& announce(const QString& what);
    CheckBoxView& anyBox();
    ScrollBarView& anyBar();
    QWidget* focused();

    QString clickBox();
    QString key();
    QString focusBar();
    QString tab();
    QString clickBar();
    QString drag();
    QString tick();
    QString minimise();
    QString restore();

    MainWindow& window;
    Form1& form;
    const unsigned seed;
    long action = 0;
    std::mt19937 random;
    bool minimised = false;
};

CheckBoxView& Monkey::anyBox() {
    return window.checkBox(invariants::kBoxes[below(int(std::size(invariants::kBoxes)))]);
}

ScrollBarView& Monkey::anyBar() {
    return window.scrollBar(invariants::kBars[below(int(std::size(invariants::kBars)))]);
}

QWidget* Monkey::focused() {
    if (QWidget* widget = QApplication::focusWidget())
        return widget;
    return window.focusWidget() ? window.focusWidget() : &window;
}

const QString& Monkey::announce(const QString& what) {
    char note[512];
    std::snprintf(note, sizeof note,
                  "monkey: crashed in action %ld (%s); KEPLER_MONKEY_SEED=%u replays it\n", action,
                  qPrintable(what), seed);
    setCrashNote(note);
    return what;
}

QString Monkey::act(long n) {
    action = n;
    broken.clear();
    if (minimised) {
        // Nothing of the window can be clicked; only the timer goes on.
        return below(10) == 0 ? restore() : tick();
    }
    const int roll = below(100);
    if (roll < 20)
        return clickBox();
    if (roll < 45)
        return key();
    if (roll < 52)
        return focusBar();
    if (roll < 60)
        return tab();
    if (roll < 66)
        return clickBar();
    if (roll < 76)
        return drag();
    if (roll < 99)
        return tick();
    return minimise();
}

QString Monkey::clickBox() {
    CheckBoxView& box = anyBox();
    const QString what = QStringLiteral("click %1 (%2, %3)")
                             .arg(box.objectName(), box.isEnabled() ? "enabled" : "disabled")
                             .arg(box.model().Value());
    announce(what);
    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(7, box.height() / 2));
    return what;
}

QString Monkey::key() {
    static const std::pair<Qt::Key, const char*> keys[] = {
        {Qt::Key_Left, "Left"}, {Qt::Key_Right, "Right"},    {Qt::Key_Up, "Up"},
        {Qt::Key_Down, "Down"}, {Qt::Key_PageUp, "Page Up"}, {Qt::Key_PageDown, "Page Down"},
        {Qt::Key_Home, "Home"}, {Qt::Key_End, "End"},        {Qt::Key_Space, "Space"}};
    const auto& [key, name] = keys[below(int(std::size(keys)))];
    QWidget* target = focused();
    const QString what = QStringLiteral("key %1 on %2").arg(name, target->objectName());
    announce(what);
    QTest::keyClick(target, key);
    return what;
}

QString Monkey::focusBar() {
    ScrollBarView& bar = anyBar();
    const QString what = announce(QStringLiteral("focus %1").arg(bar.objectName()));
    bar.setFocus(Qt::TabFocusReason);
    return what;
}

QString Monkey::tab() {
    const bool back = below(2) == 0;
    QWidget* target = focused();
    const QString what =
        QStringLiteral("%1 on %2").arg(back ? "Shift+Tab" : "Tab", target->objectName());
    announce(what);
    QTest::keyClick(target, back ? Qt::Key_Backtab : Qt::Key_Tab,
                    back ? Qt::ShiftModifier : Qt::NoModifier);
    return what;
}

QString Monkey::clickBar() {
    static const std::pair<QStyle::SubControl, const char*> parts[] = {
        {QStyle::SC_ScrollBarSubLine, "left arrow"},
        {QStyle::SC_ScrollBarAddLine, "right arrow"},
        {QStyle::SC_ScrollBarSubPage, "left of the thumb"},
        {QStyle::SC_ScrollBarAddPage, "right of the thumb"}};
    ScrollBarView& bar = anyBar();
    const auto& [part, name] = parts[below(int(std::size(parts)))];
    const QRect target = scrollBarPart(bar, part);
    const QString what =
        QStringLiteral("click %1 of %2 at %3").arg(name, bar.objectName()).arg(bar.model().Value());
    announce(what);
    // With the thumb at an end, the page area on that side has no room.
    if (!target.isEmpty())
        QTest::mouseClick(&bar, Qt::LeftButton, {}, target.center());
    return what;
}

QString Monkey::drag() {
    ScrollBarView& bar = anyBar();
    const QPoint grip = thumbRect(bar).center();
    QString what =
        QStringLiteral("drag %1 from %2 by").arg(bar.objectName()).arg(bar.model().Value());
    QList<QPoint> moves;
    for (int i = 1 + below(4); i > 0; --i) {
        // Anywhere along the bar and a little beyond, off its line now and then.
        moves << QPoint(below(2 * bar.width() + 1) - bar.width(), below(5) == 0 ? 30 : 0);
        what += QStringLiteral(" (%1, %2)").arg(moves.last().x()).arg(moves.last().y());
    }
    announce(what);
    QTest::mousePress(&bar, Qt::LeftButton, {}, grip);
    for (QPoint move : moves)
        QTest::mouseMove(&bar, grip + move);
    QTest::mouseRelease(&bar, Qt::LeftButton, {}, grip + moves.last());
    return what;
}

QString Monkey::tick() {
    const bool running = form.Timer1.Enabled();
    const int before = form.HScroll2.Value();
    const int redraws = form.redrawCount();
    const QString what = announce(QStringLiteral("tick at time %1, speed %2%3")
                                      .arg(before)
                                      .arg(form.HScroll3.Value())
                                      .arg(running ? "" : ", animation stopped"));
    form.Timer1.tick();
    // A tick that was already waiting when the animation stopped does nothing.
    const int expected = running ? (before + form.HScroll3.Value()) % 10000 : before;
    if (form.HScroll2.Value() != expected)
        broken = QStringLiteral("the tick took the time to %1").arg(form.HScroll2.Value());
    else if (form.redrawCount() != redraws + (running ? 1 : 0))
        broken = QStringLiteral("the tick redrew %1 times").arg(form.redrawCount() - redraws);
    return what;
}

QString Monkey::minimise() {
    const int redraws = form.redrawCount();
    const OrbitState orbit = form.orbit();
    int resizes = 0;
    form.handlerEntered = [&](std::string_view name) {
        if (name == "Form_Resize")
            ++resizes;
    };
    announce(QStringLiteral("minimise"));
    window.setWindowState(window.windowState() | Qt::WindowMinimized);
    QCoreApplication::processEvents();
    form.handlerEntered = nullptr;
    minimised = true;
    if (resizes == 0)
        broken = QStringLiteral("no Form_Resize on minimising");
    else if (form.redrawCount() != redraws)
        broken = QStringLiteral("Form_Resize redrew while minimised");
    else if (form.orbit().a != orbit.a || form.orbit().b != orbit.b ||
             form.orbit().mx != orbit.mx || form.orbit().my != orbit.my)
        broken = QStringLiteral("Form_Resize changed the ellipse while minimised");
    return QStringLiteral("minimise");
}

QString Monkey::restore() {
    const int redraws = form.redrawCount();
    announce(QStringLiteral("restore"));
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.activateWindow();
    QCoreApplication::processEvents();
    minimised = false;
    if (form.redrawCount() == redraws)
        broken = QStringLiteral("no redraw on restoring");
    return QStringLiteral("restore");
}

} // namespace

void TestMonkey::randomStudent() {
    const unsigned seed = unsigned(environmentNumber("KEPLER_MONKEY_SEED", kDefaultSeed));
    const long actions = environmentNumber("KEPLER_MONKEY_ACTIONS", kDefaultActions);
    qInfo("seed %u, %ld actions; KEPLER_MONKEY_SEED=%u replays this run", seed, actions, seed);
    installCrashNote();

    MainWindow window;
    HeldTimer hold(window);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    const QSize size = window.size();
    // Ticks come from the monkey only. The animation is switched on and off again through its
    // box, so that the window's timer is known to be held before the first action; the window
    // starts the monkey as it was.
    QWidget* const startFocus = QApplication::focusWidget();
    QVERIFY(startFocus);
    CheckBoxView& animation = window.checkBox("Check1");
    QTest::mouseClick(&animation, Qt::LeftButton, {}, QPoint(7, animation.height() / 2));
    const QString unheld = verifyHeld(window, hold);
    QVERIFY2(unheld.isEmpty(), qPrintable(unheld));
    QTest::mouseClick(&animation, Qt::LeftButton, {}, QPoint(7, animation.height() / 2));
    QVERIFY(!window.form().Timer1.Enabled());
    startFocus->setFocus(Qt::OtherFocusReason);

    Monkey monkey(window, seed);
    QString broken = brokenInvariant(window, size, hold.timer());
    QVERIFY2(broken.isEmpty(), qPrintable(QStringLiteral("at start: ") + broken));
    for (long n = 1; n <= actions; ++n) {
        const QString what = monkey.act(n);
        QCoreApplication::processEvents();
        broken =
            monkey.broken.isEmpty() ? brokenInvariant(window, size, hold.timer()) : monkey.broken;
        if (!broken.isEmpty())
            QFAIL(qPrintable(
                QStringLiteral("seed %1, action %2 (%3): %4").arg(seed).arg(n).arg(what, broken)));
    }
}

QTEST_MAIN(TestMonkey)
#include "tst_monkey.moc"

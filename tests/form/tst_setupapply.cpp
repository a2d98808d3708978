#include "form1.h"
#include "recordingsurface.h"
#include "setupapply.h"

#include <QtTest>

#include <random>

// A set-up brought into the window: through the handlers, with the interlocks holding, for the
// price of one redraw; and read back from the controls.
class TestSetupApply : public QObject {
    Q_OBJECT

private slots:
    void everyBoxCombination_data();
    void everyBoxCombination();
    void barsAndAnimation();
    void samePictureAsClicks();
    void greyedBoxesStayGreyed();
    void noDoEventsWhileApplying();
    void randomSetups();
};

namespace {

struct Fixture {
    RecordingSurface surface;
    Form1 form{surface, "."};
    QStringList handlers;

    Fixture() {
        form.handlerEntered = [this](std::string_view name) {
            handlers << QString::fromUtf8(name.data(), qsizetype(name.size()));
        };
        form.Form_Load();
        form.Form_Resize();
        handlers.clear();
    }

    // What the last redraw drew, from its Cls on.
    Primitives lastPicture() const {
        qsizetype from = surface.drawn.size();
        while (from > 0 && surface.drawn[from - 1].kind != Primitive::Cls)
            --from;
        return surface.drawn.mid(from > 0 ? from - 1 : 0);
    }
};

SetupState boxes(int bits) {
    SetupState s;
    bool* flags[] = {&s.cP, &s.cWny, &s.cKB, &s.cP1, &s.cWM, &s.cP2, &s.cWE, &s.cPrj};
    for (int i = 0; i < 8; ++i)
        *flags[i] = (bits >> i & 1) != 0;
    return s;
}

// The rule the circle box enforces on the five it governs.
bool greyingHolds(const Form1& form) {
    for (const CheckBox* box : {&form.cP1, &form.cP2, &form.cWE, &form.cWM, &form.cPrj}) {
        if (box->Enabled() != (form.cKB.Value() == 1))
            return false;
    }
    return form.cP.Enabled() && form.cWny.Enabled() && form.cKB.Enabled();
}

} // namespace

void TestSetupApply::everyBoxCombination_data() {
    QTest::addColumn<bool>("fromCircleOff");
    QTest::newRow("from the start") << false;
    QTest::newRow("from a window with the circle off") << true;
}

void TestSetupApply::everyBoxCombination() {
    // Every one of the 256 combinations of check marks can be reached by clicks, so every one
    // is applied exactly, whatever the window showed before.
    QFETCH(bool, fromCircleOff);
    for (int bits = 0; bits < 256; ++bits) {
        Fixture f;
        if (fromCircleOff) {
            f.form.cP1.toggle();
            f.form.cKB.toggle();
        }
        const int before = f.form.redrawCount();
        const SetupState wanted = boxes(bits);
        applySetup(f.form, wanted);
        QVERIFY2(currentSetup(f.form) == wanted, qPrintable(QString::number(bits)));
        QVERIFY2(greyingHolds(f.form), qPrintable(QString::number(bits)));
        QCOMPARE(f.form.redrawCount() - before, 1);
    }
}

void TestSetupApply::barsAndAnimation() {
    Fixture f;
    SetupState s;
    s.eccentricity = 9000;
    s.time = 2500;
    s.speed = 7;
    s.running = true;
    const int before = f.form.redrawCount();
    applySetup(f.form, s);
    QCOMPARE(f.form.redrawCount() - before, 1);
    // The handlers ran as for the user's moves, each once; the redraw waited for the last.
    QCOMPARE(f.handlers, (QStringList{"HScroll1_Change", "HScroll2_Change", "Check1_Click"}));
    QCOMPARE(QString::fromStdString(f.form.Label1.Caption()), QStringLiteral("e = 0.9"));
    QCOMPARE(f.form.orbit().e, 0.9);
    QVERIFY(f.form.Timer1.Enabled());
    QVERIFY(f.form.Label10.Caption().rfind("M = 90.0°", 0) == 0);
    QVERIFY(currentSetup(f.form) == s);

    // The same set-up once more changes nothing, and still draws once.
    f.handlers.clear();
    applySetup(f.form, s);
    QVERIFY(f.handlers.isEmpty());
    QCOMPARE(f.form.redrawCount() - before, 2);

    // Stopping the animation through a set-up stops the timer.
    s.running = false;
    applySetup(f.form, s);
    QVERIFY(!f.form.Timer1.Enabled());

    // Palette and language are the ones the window was made in.
    QCOMPARE(currentSetup(f.form).palette, &palette::kStandard);
    QCOMPARE(currentSetup(f.form).language, &texts::kGerman);
    RecordingSurface surface;
    const Form1 chosen(surface, ".", texts::kEnglish, palette::kProjector);
    QCOMPARE(currentSetup(chosen).palette, &palette::kProjector);
    QCOMPARE(currentSetup(chosen).language, &texts::kEnglish);
}

void TestSetupApply::samePictureAsClicks() {
    // "circle off, ν without its planet, projection on, e 0.95 at 180°", set up by hand and
    // through a set-up: the same picture and readout.
    Fixture byHand;
    Form1& form = byHand.form;
    form.cPrj.toggle();
    form.cP.toggle();
    form.cWny.toggle();
    form.cKB.toggle();
    form.HScroll1.beginDrag();
    form.HScroll1.dragTo(9500);
    form.HScroll1.endDrag();
    form.HScroll2.setValue(5000);

    Fixture applied;
    applySetup(applied.form, currentSetup(form));
    QVERIFY(currentSetup(applied.form) == currentSetup(form));
    const QString differences = compare(applied.lastPicture(), byHand.lastPicture(), 0);
    QVERIFY2(differences.isEmpty(), qPrintable(differences));
    QCOMPARE(applied.form.Label10.Caption(), form.Label10.Caption());
}

void TestSetupApply::greyedBoxesStayGreyed() {
    // With the circle off the string cannot make a governed box clickable; its own mark is
    // what the string says, as a user could have left it before unchecking the circle.
    Fixture f;
    // Each box is set as named: a planet box does not take its angle box along.
    const std::string text = "e=0.6&M=36&circle=0&planet2=0&angleE=0&projection=1";
    SetupState s = parseSetup("circle=0&planet2=0&projection=1").state;
    applySetup(f.form, s);
    QCOMPARE(f.form.cWE.Value(), 1);
    s = parseSetup(text).state;
    applySetup(f.form, s);
    QVERIFY(greyingHolds(f.form));
    QVERIFY(!f.form.cP2.Enabled());
    QCOMPARE(f.form.cP2.Value(), 0);
    QCOMPARE(f.form.cWE.Value(), 0);
    QCOMPARE(f.form.cPrj.Value(), 1);
    QVERIFY(!f.form.cPrj.toggle());
    QCOMPARE(writeSetup(currentSetup(f.form)), text);
}

void TestSetupApply::noDoEventsWhileApplying() {
    // Waiting events must not run in the middle of a half-applied set-up.
    Fixture f;
    int doEvents = 0;
    f.form.DoEvents = [&] { ++doEvents; };
    SetupState s;
    s.eccentricity = 1234;
    applySetup(f.form, s);
    QCOMPARE(doEvents, 0);
    // A user's move afterwards lets them through again.
    f.form.HScroll1.smallStep(1);
    QCOMPARE(doEvents, 1);
}

void TestSetupApply::randomSetups() {
    std::mt19937 random(1213);
    Fixture f;
    for (int i = 0; i < 2000; ++i) {
        SetupState s;
        s.eccentricity = std::uniform_int_distribution<int>(0, 9999)(random);
        s.time = std::uniform_int_distribution<int>(0, 10000)(random);
        s.speed = std::uniform_int_distribution<int>(1, 250)(random);
        const SetupState b = boxes(std::uniform_int_distribution<int>(0, 255)(random));
        s.cP = b.cP, s.cWny = b.cWny, s.cKB = b.cKB, s.cP1 = b.cP1, s.cWM = b.cWM, s.cP2 = b.cP2,
        s.cWE = b.cWE, s.cPrj = b.cPrj;
        s.running = std::uniform_int_distribution<int>(0, 1)(random) == 1;
        const int before = f.form.redrawCount();
        applySetup(f.form, s);
        if (!(currentSetup(f.form) == s) || !greyingHolds(f.form) ||
            f.form.redrawCount() - before != 1)
            QFAIL(qPrintable(QString::fromStdString(writeSetup(s))));
    }
}

QTEST_APPLESS_MAIN(TestSetupApply)
#include "tst_setupapply.moc"

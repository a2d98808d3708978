/*
 * Builds the animation window and wires its controls to handlers that keep the orbit state and the
 * figure current. design places each control at its design position, converted from twips, and
 * sets ranges, fonts, tab order and accessible names. connectHandlers then links the boxes, the
 * bars and the timer to their handlers. The first show runs Form_Load, whose bar values set the
 * eccentricity and draw the start figure. After that, resizing, the option boxes and the bars
 * redraw through zeichnen, while the timer advances the time bar.
 */
#include "form1.h"

#include "doevents.h"
#include "generalnumber.h"
#include "keplericon.h"

#include <QEvent>

#include <iterator>
#include <utility>

namespace {

// The design is measured in twips; at 96 logical pixels per inch a pixel is 15 twips.
QRect twips(int left, int top, int width, int height) {
    // Integer division truncates: the window's 11625 by 9210 twips become 775 by 614 pixels, and a
    // height of 240 twips becomes 16 pixels.
    constexpr int perPixel = 15;
    return {left / perPixel, top / perPixel, width / perPixel, height / perPixel};
}

// Verdana where installed, else the close DejaVu Sans. Sizes in pixels (a point is 96/72 of
// a pixel) so that the layout does not depend on the screen's DPI setting.
QFont verdana(int pixels) {
    QFont font(QStringList{QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixels);
    return font;
}

// Each pixel size is the point size times 96/72; for example, 9.75 pt gives 13 px.
constexpr int windowFontPixels = 13; // 9.75 pt
constexpr int textFontPixels = 12;   // 9 pt
constexpr int optionFontPixels = 11; // 8.25 pt

} // namespace

Form1::Form1(QWidget* parent) : QWidget(parent) {
    // design runs before connectHandlers. The check states it sets toggle boxes while no Form1
    // handler is connected yet, so nothing draws before Form_Load.
    design();
    connectHandlers();
}

Form1::~Form1() = default;

void Form1::design() {
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Animation zur Keplerschen Gleichung"));
    setWindowIcon(kepler::applicationIcon());
    setFixedSize(twips(0, 0, 11625, 9210).size());

    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(64, 0, 0));
    colours.setColor(QPalette::WindowText, Qt::white);
    colours.setColor(QPalette::Disabled, QPalette::WindowText, QColor(150, 150, 150));
    setPalette(colours);
    setAutoFillBackground(true);
    setFont(verdana(windowFontPixels));

    // The design's names, for accessibility tools and for finding the controls by name.
    setObjectName(QStringLiteral("Form1"));
    const std::pair<QObject*, const char*> names[] = {{&HScroll1, "HScroll1"},
                                                      {&Label1, "Label1"},
                                                      {&HScroll2, "HScroll2"},
                                                      {&Check1, "Check1"},
                                                      {&HScroll3, "HScroll3"},
                                                      {&Label2, "Label2"},
                                                      {&Label3, "Label3"},
                                                      {&Label4, "Label4"},
                                                      {&cKB, "cKB"},
                                                      {&cP1, "cP1"},
                                                      {&cP2, "cP2"},
                                                      {&cWM, "cWM"},
                                                      {&cWE, "cWE"},
                                                      {&cWny, "cWny"},
                                                      {&Label5, "Label5"},
                                                      {&Label6, "Label6"},
                                                      {&P, "P"},
                                                      {&Label7, "Label7"},
                                                      {&Label8, "Label8"},
                                                      {&Label9, "Label9"},
                                                      {&Label10, "Label10"},
                                                      {&Label11, "Label11"},
                                                      {&cP, "cP"},
                                                      {&cPrj, "cPrj"},
                                                      {&Timer1, "Timer1"}};
    for (const auto& [object, name] : names)
        object->setObjectName(QLatin1String(name));

    HScroll1.setGeometry(twips(2310, 7875, 8475, 240));
    // With this maximum, e = value / (max + 1) runs from 0 to 0.9999 and never reaches 1.
    HScroll1.setRange(0, 9999);
    HScroll1.setSingleStep(1);
    HScroll1.setPageStep(100);

    HScroll2.setGeometry(twips(2310, 8175, 8475, 240));
    HScroll2.setRange(0, 10000);
    HScroll2.setSingleStep(1);
    HScroll2.setPageStep(100);

    HScroll3.setGeometry(twips(6105, 8685, 2625, 255));
    // The speed bar's value is the step the timer adds to the time bar on each tick.
    HScroll3.setRange(1, 250);
    HScroll3.setSingleStep(1);
    HScroll3.setPageStep(1);
    HScroll3.setValue(100);

    Check1.setGeometry(twips(2355, 8670, 1515, 285));

    // Label1's top edge sizes the figure, so it must stay where it is.
    Label1.setGeometry(twips(2325, 7530, 525, 240));
    Label2.setGeometry(twips(225, 7875, 1875, 240));
    Label3.setGeometry(twips(1065, 8160, 1035, 240));
    Label4.setGeometry(twips(4260, 8685, 1665, 240));
    Label6.setGeometry(twips(8790, 4590, 975, 240));
    for (Label* label : {&Label1, &Label2, &Label3, &Label4, &Label6})
        label->setAutoSize(true);

    struct Place {
        CheckBox& box;
        QRect place;
    };
    for (const Place& option :
         {Place{cP, twips(9165, 4935, 885, 285)}, Place{cWny, twips(9390, 5235, 885, 285)},
          Place{cKB, twips(9150, 5595, 1260, 285)}, Place{cP1, twips(9375, 5895, 1440, 285)},
          Place{cWM, twips(9585, 6165, 1125, 285)}, Place{cP2, twips(9375, 6615, 1425, 285)},
          Place{cWE, twips(9600, 6870, 1095, 285)}, Place{cPrj, twips(9375, 7230, 1350, 285)}}) {
        option.box.setGeometry(option.place);
        option.box.setFont(verdana(optionFontPixels));
        // Every option box starts checked except cPrj.
        option.box.setChecked(&option.box != &cPrj);
    }

    Label5.setGeometry(twips(10320, 5265, 90, 195));
    Label5.setFont(verdana(optionFontPixels));
    Label5.setAutoSize(true);

    P.setGeometry(twips(45, 30, 8685, 7410));
    // The surface is a tab stop, as a picture box is.
    P.setFocusPolicy(Qt::StrongFocus);

    Label7.setGeometry(twips(8730, 120, 2625, 840));
    Label8.setGeometry(twips(8730, 1245, 2580, 1095));
    Label9.setGeometry(twips(8730, 2130, 2655, 1395));
    Label10.setGeometry(twips(8730, 3540, 1395, 615));
    for (Label* label : {&Label7, &Label8, &Label9, &Label10}) {
        label->setFont(verdana(textFontPixels));
        label->setWordWrap(true);
    }
    Label7.setAutoSize(true);
    Label10.setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    Label11.setGeometry(twips(9525, 8970, 2055, 195));
    Label11.setFont(verdana(optionFontPixels));
    Label11.setAutoSize(true);

    // While Check1 is checked, the timer ticks every 25 ms.
    Timer1.setInterval(25);

    // Labels take no focus; a disabled box drops out of the chain by itself.
    QWidget* chain[] = {&HScroll1, &HScroll2, &Check1, &HScroll3, &cKB, &cP1, &cP2,
                        &cWM,      &cWE,      &cWny,   &P,        &cP,  &cPrj};
    // Each setTabOrder call links one control to the next, so focus moves through the chain in
    // array order.
    for (std::size_t i = 1; i < std::size(chain); ++i)
        setTabOrder(chain[i - 1], chain[i]);
    HScroll1.setFocus();

    // What a screen reader announces; the bars take their names from the labels beside them.
    Label2.setBuddy(&HScroll1);
    Label3.setBuddy(&HScroll2);
    Label4.setBuddy(&HScroll3);
    Label5.setBuddy(&cWny);
    HScroll1.setAccessibleName(QStringLiteral("num. Exzentrizität"));
    HScroll2.setAccessibleName(QStringLiteral("Zeitpunkt"));
    HScroll3.setAccessibleName(QStringLiteral("Geschwindigkeit"));
    cWny.setAccessibleName(QStringLiteral("Winkel ν"));
    P.setAccessibleName(QStringLiteral("Umlaufbahn"));
    Label1.setAccessibleName(QStringLiteral("num. Exzentrizität"));
    Label10.setAccessibleName(QStringLiteral("Winkel in Grad"));
    for (CheckBox* box : {&Check1, &cKB, &cP1, &cP2, &cWM, &cWE, &cP, &cPrj})
        box->setAccessibleName(box->text());
}

void Form1::connectHandlers() {
    connect(&cP, &CheckBox::Click, this, &Form1::cP_Click);
    connect(&cWny, &CheckBox::Click, this, &Form1::cWny_Click);
    connect(&cKB, &CheckBox::Click, this, &Form1::cKB_Click);
    connect(&cP1, &CheckBox::Click, this, &Form1::cP1_Click);
    connect(&cWM, &CheckBox::Click, this, &Form1::cWM_Click);
    connect(&cP2, &CheckBox::Click, this, &Form1::cP2_Click);
    connect(&cWE, &CheckBox::Click, this, &Form1::cWE_Click);
    connect(&cPrj, &CheckBox::Click, this, &Form1::cPrj_Click);
    connect(&Check1, &CheckBox::Click, this, &Form1::Check1_Click);
    connect(&HScroll1, &ScrollBar::Change, this, &Form1::HScroll1_Change);
    connect(&HScroll1, &ScrollBar::Scroll, this, &Form1::HScroll1_Scroll);
    connect(&HScroll2, &ScrollBar::Change, this, &Form1::HScroll2_Change);
    connect(&HScroll2, &ScrollBar::Scroll, this, &Form1::HScroll2_Scroll);
    connect(&Timer1, &QTimer::timeout, this, &Form1::Timer1_Timer);
}

void Form1::setVisible(bool visible) {
    // The loaded flag makes Form_Load run only on the first show, before the widget becomes
    // visible.
    if (visible && !loaded) {
        loaded = true;
        Form_Load();
    }
    QWidget::setVisible(visible);
}

void Form1::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Form_Resize();
}

void Form1::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // A change of window state, such as restoring from minimized, redraws the figure, since
    // Form_Resize skips the minimized state.
    if (event->type() == QEvent::WindowStateChange)
        Form_Resize();
}

void Form1::zeichnen() {
    // redraws counts every drawing, and redrawn is emitted once redraw.zeichnen has returned.
    ++redraws;
    redraw.zeichnen();
    emit redrawn();
}

void Form1::neueEllipse() {
    // The figure's size follows Label1's top edge.
    orbitState.neueEllipse(Label1.Top());
}

void Form1::Form_Load() {
    emit handlerEntered("Form_Load");
    // These values take effect through the bars' Change handlers: 6000 gives e = 0.6, and 1000 is
    // the start time.
    HScroll1.setValue(6000);
    HScroll2.setValue(1000);
}

void Form1::Form_Resize() {
    emit handlerEntered("Form_Resize");
    if (windowState() & Qt::WindowMinimized)
        return;
    neueEllipse();
    zeichnen();
}

void Form1::cP_Click() {
    emit handlerEntered("cP_Click");
    // cWny follows cP. If the value changes, cWny's Click fires synchronously, so cWny_Click draws
    // and then this handler draws again. If the value is unchanged, only this handler draws.
    cWny.setValue(cP.Value());
    zeichnen();
}

void Form1::cWny_Click() {
    emit handlerEntered("cWny_Click");
    zeichnen();
}

void Form1::cKB_Click() {
    emit handlerEntered("cKB_Click");
    for (CheckBox* box : {&cP1, &cP2, &cWE, &cWM, &cPrj})
        box->setEnabled(cKB.Value() == 1);
    zeichnen();
}

void Form1::cP1_Click() {
    emit handlerEntered("cP1_Click");
    // cWM follows cP1 in the same way cWny follows cP, including the extra nested draw when the
    // value changes.
    cWM.setValue(cP1.Value());
    zeichnen();
}

void Form1::cWM_Click() {
    emit handlerEntered("cWM_Click");
    zeichnen();
}

void Form1::cP2_Click() {
    emit handlerEntered("cP2_Click");
    // cWE follows cP2 in the same way, including the extra nested draw when the value changes.
    cWE.setValue(cP2.Value());
    zeichnen();
}

void Form1::cWE_Click() {
    emit handlerEntered("cWE_Click");
    zeichnen();
}

void Form1::cPrj_Click() {
    emit handlerEntered("cPrj_Click");
    zeichnen();
}

void Form1::Check1_Click() {
    emit handlerEntered("Check1_Click");
    // Only this handler starts or stops the animation timer.
    Timer1.setEnabled(Check1.Value() == 1);
}

void Form1::HScroll1_Change() {
    emit handlerEntered("HScroll1_Change");
    // The bar's value divided by its maximum plus one: 6000 / 10000 = 0.6, and 9999 gives 0.9999.
    orbitState.e =
        static_cast<double>(HScroll1.Value()) / (static_cast<double>(HScroll1.Max()) + 1);
    Label1.setCaption(QStringLiteral("e = ") + generalNumber(orbitState.e));
    neueEllipse();
    zeichnen();
    // Lets the next positions of a dragged thumb through at once. With Qt's own event
    // dispatcher every waiting scroll event nests one more handler inside this call, and a
    // flood of them overflowed the stack. Past the bound the enclosing DoEvents handles the
    // rest, in order, so the newest value still ends up applied.
    if (doEventsDepth < kMaxDoEventsDepth) {
        ++doEventsDepth;
        DoEvents();
        --doEventsDepth;
    }
}

void Form1::HScroll1_Scroll() {
    emit handlerEntered("HScroll1_Scroll");
    // Each position of a dragged thumb is handled like a completed change, so the figure follows
    // the drag.
    HScroll1_Change();
}

void Form1::HScroll2_Change() {
    emit handlerEntered("HScroll2_Change");
    // The time value is not stored here; the drawing reads it through timeValue.
    zeichnen();
}

void Form1::HScroll2_Scroll() {
    emit handlerEntered("HScroll2_Scroll");
    HScroll2_Change();
}

void Form1::Timer1_Timer() {
    emit handlerEntered("Timer1_Timer");
    const int v = HScroll2.Value();
    const int s = HScroll3.Value();
    const int m = HScroll2.Max();
    // The modulo wraps the time back to the start: v = 9950, s = 100, m = 10000 gives 50. As a
    // result, the timer never sets the bar to its maximum itself.
    HScroll2.setValue((v + s) % m);
}

// The cPrj case breaks out of the switch, so the return after the switch covers cPrj and any other
// value.
const CheckBox& Form1::box(Option option) const {
    switch (option) {
    case Option::cP:
        return cP;
    case Option::cWny:
        return cWny;
    case Option::cKB:
        return cKB;
    case Option::cP1:
        return cP1;
    case Option::cWM:
        return cWM;
    case Option::cP2:
        return cP2;
    case Option::cWE:
        return cWE;
    case Option::cPrj:
        break;
    }
    return cPrj;
}

// value and enabled give read access to an option box's state, selected through box.
int Form1::value(Option option) const {
    return box(option).Value();
}

bool Form1::enabled(Option option) const {
    return box(option).isEnabled();
}

// timeValue and timeMax report the time bar's current value and its upper limit.
int Form1::timeValue() const {
    return HScroll2.Value();
}

int Form1::timeMax() const {
    return HScroll2.Max();
}

// The readout text goes to Label10; refreshReadout passes on to that label's Refresh.
void Form1::setReadout(const QString& text) {
    Label10.setCaption(text);
}

void Form1::refreshReadout() {
    Label10.Refresh();
}

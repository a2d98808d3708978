#pragma once

#include "checkbox.h"
#include "label.h"
#include "orbitstate.h"
#include "redraw.h"
#include "redrawhost.h"
#include "scrollbar.h"
#include "surfacewidget.h"
#include "timer.h"

#include <QWidget>

// The program's one window: the drawing surface, the explanations, the readout, the display
// options and the eccentricity, time and speed controls. It owns the orbit state and the
// redraw, and it is the redraw's host.
class Form1 : public QWidget, public RedrawHost {
    Q_OBJECT
public:
    explicit Form1(QWidget* parent = nullptr);
    ~Form1() override;

    // Runs Form_Load before the window is shown for the first time.
    void setVisible(bool visible) override;

    const OrbitState& orbit() const { return orbitState; }
    // How many redraws have run since the window was created.
    int redrawCount() const { return redraws; }

    void zeichnen();
    void neueEllipse();

    // The handlers, run by the controls' events; public so that tests can run them as the
    // platform does.
    void Form_Load();
    void Form_Resize();
    void cP_Click();
    void cWny_Click();
    void cKB_Click();
    void cP1_Click();
    void cWM_Click();
    void cP2_Click();
    void cWE_Click();
    void cPrj_Click();
    void Check1_Click();
    void HScroll1_Change();
    void HScroll1_Scroll();
    void HScroll2_Change();
    void HScroll2_Scroll();
    void Timer1_Timer();

    // RedrawHost
    int value(Option option) const override;
    bool enabled(Option option) const override;
    int timeValue() const override;
    int timeMax() const override;
    void setReadout(const QString& text) override;
    void refreshReadout() override;

    // The controls, in tab order; the creation order also decides which lies on top.
    ScrollBar HScroll1{this};
    Label Label1{QStringLiteral("e = 0"), this};
    ScrollBar HScroll2{this};
    CheckBox Check1{QStringLiteral("Animation"), this};
    ScrollBar HScroll3{this};
    Label Label2{QStringLiteral("num. Exzentrizität:"), this};
    Label Label3{QStringLiteral("Zeitpunkt:"), this};
    Label Label4{QStringLiteral("Geschwindigkeit:"), this};
    CheckBox cKB{QStringLiteral("Kreisbahn"), this};
    CheckBox cP1{QStringLiteral("virt. Planet 1"), this};
    CheckBox cP2{QStringLiteral("virt. Planet 2"), this};
    CheckBox cWM{QStringLiteral("Winkel M"), this};
    CheckBox cWE{QStringLiteral("Winkel E"), this};
    CheckBox cWny{QStringLiteral("Winkel"), this};
    Label Label5{QStringLiteral("ν"), this};
    Label Label6{QStringLiteral("Anzeigen:"), this};
    SurfaceWidget P{this};
    Label Label7{QStringLiteral("Der Winkel M nimmt proportional zur Zeit zu, d.h. der graue "
                                "Planet bewegt sich gleichmäßig."),
                 this};
    Label Label8{QStringLiteral("Der Winkel E ist die Lösung der Keplerschen Gleichung  "
                                "E = M + e · sin(E)."),
                 this};
    Label Label9{QStringLiteral("Die Position des echten Planeten ergibt sich aus der "
                                "senkrechten Projektion des hellblauen Planeten auf die "
                                "Ellipse."),
                 this};
    Label Label10{QString(), this};
    Label Label11{QStringLiteral("Lehrmittel Astronomie"), this};
    CheckBox cP{QStringLiteral("Planet"), this};
    CheckBox cPrj{QStringLiteral("Projektion"), this};
    Timer Timer1{this};

signals:
    // Emitted on entry to each handler, with its name.
    void handlerEntered(const char* name);
    // Emitted after each redraw.
    void redrawn();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void design();
    void connectHandlers();
    const CheckBox& box(Option option) const;

    OrbitState orbitState;
    Redraw redraw{P.surface(), *this, orbitState};
    int redraws = 0;
    bool loaded = false;
    // How many DoEvents of HScroll1_Change are running, one inside the other.
    int doEventsDepth = 0;
    static constexpr int kMaxDoEventsDepth = 16;
};

#include "setupapply.h"

namespace {
int checked(bool on) {
    return on ? 1 : 0;
}
} // namespace

void applySetup(Form1& form, const SetupState& state) {
    form.withOneRedraw([&] {
        form.HScroll1.setValue(state.eccentricity);
        form.HScroll2.setValue(state.time);
        form.HScroll3.setValue(state.speed);
        // A greyed box takes no clicks, so the circle box goes on before the boxes it
        // governs and off only after them.
        form.cKB.setValue(1);
        // A planet box copies its mark to its angle box: planets first, then the angles.
        form.cP.setValue(checked(state.cP));
        form.cP1.setValue(checked(state.cP1));
        form.cP2.setValue(checked(state.cP2));
        form.cWny.setValue(checked(state.cWny));
        form.cWM.setValue(checked(state.cWM));
        form.cWE.setValue(checked(state.cWE));
        form.cPrj.setValue(checked(state.cPrj));
        form.cKB.setValue(checked(state.cKB));
        form.Check1.setValue(checked(state.running));
        form.showDiagram(state.plot);
    });
}

SetupState currentSetup(const Form1& form) {
    SetupState state;
    state.eccentricity = form.HScroll1.Value();
    state.time = form.HScroll2.Value();
    state.speed = form.HScroll3.Value();
    state.running = form.Check1.Value() == 1;
    state.plot = form.diagramOpen();
    state.cP = form.cP.Value() == 1;
    state.cWny = form.cWny.Value() == 1;
    state.cKB = form.cKB.Value() == 1;
    state.cP1 = form.cP1.Value() == 1;
    state.cWM = form.cWM.Value() == 1;
    state.cP2 = form.cP2.Value() == 1;
    state.cWE = form.cWE.Value() == 1;
    state.cPrj = form.cPrj.Value() == 1;
    state.palette = &form.colours();
    state.language = &form.texts();
    return state;
}

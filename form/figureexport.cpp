#include "figureexport.h"

#include "design.h"
#include "form1.h"
#include "setupapply.h"
#include "svgsurface.h"

void drawFigure(Surface& surface, const SetupState& state) {
    // The readout is not part of the figure, so the decimal separator does not matter.
    Form1 form(surface, ".", texts::kGerman, paletteFor(state.palette));
    form.withOneRedraw([&] {
        form.Form_Load();
        applySetup(form, state);
    });
}

std::string figureSvg(const SetupState& state, Surface& measure) {
    const design::Size picture = design::pictureSize();
    SvgSurface svg(picture.width, picture.height, measure, paletteFor(state.palette).background);
    drawFigure(svg, state);
    return svg.document();
}

/*
 * Draws a set-up's figure off screen: the picture, plus the diagram to its right when state.plot
 * is set, on one surface sized by figureSize. figureSvg renders it as an SVG document, and
 * figureFileName makes a file name from the set-up.
 */
#include "figureexport.h"

#include "form1.h"
#include "pixels.h"
#include "setupapply.h"
#include "shiftedsurface.h"
#include "svgsurface.h"

#include <algorithm>

design::Size figureSize(const SetupState& state) {
    const design::Size picture = design::pictureSize();
    if (!state.plot)
        return picture;
    const design::Size diagram = design::diagramSize();
    return {picture.width + diagram.width, std::max(picture.height, diagram.height)};
}

void drawFigure(Surface& surface, const SetupState& state) {
    // Shifted right by the picture's width divided by kPixelsPerCm, so the diagram lands beside
    // the picture.
    ShiftedSurface beside(surface, static_cast<float>(design::pictureSize().width / kPixelsPerCm),
                          0);
    // The readout is not part of the figure, so the decimal separator does not matter.
    Form1 form(surface, ".", texts::kGerman, *state.palette);
    form.attachDiagram(beside);
    form.withOneRedraw([&] {
        form.Form_Load();
        applySetup(form, state);
    });
}

std::string figureSvg(const SetupState& state, Surface& measure) {
    const design::Size picture = figureSize(state);
    SvgSurface svg(picture.width, picture.height, measure, state.palette->background);
    drawFigure(svg, state);
    return svg.document();
}

std::string figureFileName(const SetupState& state, std::string_view base) {
    // The set-up's text starts with e and M; a name keeps no "=" or "&".
    std::string setup = writeSetup(state);
    // Cuts at the second '&': "e=0.9&M=36&lang=de" with base "fig" gives "fig_e0.9_M36", and with
    // fewer than two '&' the whole text stays.
    setup = setup.substr(0, setup.find('&', setup.find('&') + 1));
    std::string name(base);
    name += '_';
    for (char c : setup) {
        if (c == '&')
            name += '_';
        else if (c != '=')
            name += c;
    }
    return name;
}

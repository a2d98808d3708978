#pragma once

#include <QIcon>

namespace kepler {

// The program's own icon (the one installed for the applications menu) at every size the
// build renders, for QWidget::setWindowIcon. Plain PNGs: no SVG plugin is needed at run time.
QIcon applicationIcon();

} // namespace kepler

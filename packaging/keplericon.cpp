#include "keplericon.h"

#include <QString>

#include <initializer_list>

namespace kepler {

QIcon applicationIcon() {
    QIcon icon;
    // Separate sizes keep the small title-bar and task-bar icons crisp instead of scaled down.
    for (const int size : {KEPLER_ICON_SIZES})
        icon.addFile(QStringLiteral(":/icons/kepler-animation-%1.png").arg(size),
                     QSize(size, size));
    return icon;
}

} // namespace kepler

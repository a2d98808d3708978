#include "visibility.h"

namespace {
bool shown(const Toggle& t) {
    return t.value == 1 && t.enabled;
}
} // namespace

Visibility visibleElements(const DisplayOptions& o, const FrameValues& f) {
    Visibility v;
    v.projection = shown(o.projection);
    // The circle's own box is tested without its Enabled state.
    v.circle = o.circle.value == 1;
    v.baseline = o.mAngle.value + o.eAngle.value > 0 && (o.mAngle.enabled || o.eAngle.enabled);
    // The radial line of M needs no angle; its arc and letter do. An angle that is not a
    // number fails the strict tests, as 0 does.
    v.mRadial = o.mAngle.value > 0 && o.mAngle.enabled;
    v.mArc = v.mRadial && f.M > 0;
    v.eMark = o.eAngle.value > 0 && o.eAngle.enabled && f.E > 0;
    v.nyMark = o.nyAngle.value > 0 && f.ny > 0;
    // The ellipse comes with the planet, its angle, or the projection, enabled or not.
    v.ellipse = o.planet.value + o.nyAngle.value > 0 || o.projection.value != 0;
    v.planet1 = shown(o.planet1);
    v.planet2 = shown(o.planet2);
    v.planet = o.planet.value == 1;
    return v;
}

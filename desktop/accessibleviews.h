#pragma once

#include <QString>

#include <functional>

class QLabel;
class QObject;
class QWidget;
class ScrollBarView;

// What assistive tools see of a widget where Qt's own view of it is not enough: texts computed
// when asked, so that they are current without an event per change. A view lasts as long as its
// widget; showing a widget again replaces its earlier view.
namespace accessibleviews {

using Text = std::function<QString()>;

// A label read by `name` rather than the text it shows; its description, if empty.
void showText(QLabel& label, Text name);

// A scroll bar whose value assistive tools read and write in the user's unit, `positions` of the
// bar making `units` of it (10000 positions are 360 degrees). Writes and the increase and
// decrease actions go to its model, as the mouse's do; `valueText`, the value in words, is the
// bar's description.
void showValue(ScrollBarView& bar, double units, double positions, Text valueText);

// A picture: `description` says what it shows now.
void showPicture(QWidget& widget, Text description);

// Tells assistive tools that `object`'s description has changed.
void descriptionChanged(QObject& object);

} // namespace accessibleviews
